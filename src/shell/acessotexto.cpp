#include "shell/acessotexto.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

namespace tessavar {

namespace {

// A point a reader asks about that lies this far off has no character
// under it; nearer ones are mapped without overflow.
constexpr int pontoLonge = 1 << 24;

const char *const marcaEscondido = "tessavarEscondidoDosLeitores";

bool escondido(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(marcaEscondido).toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// The interface of a control that is never shown: not valid, so Qt hands
// none of its events on, and a reader asking for it gets nothing.
class AcessoEscondido : public QAccessibleWidget {
public:
    explicit AcessoEscondido(QWidget *w) : QAccessibleWidget(w) {}
    bool isValid() const override { return false; }
};

// Qt's own naming of a widget (its accessible name, or the caption whose
// buddy it is), whatever interface it has.
class NomeDoWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~NomeDoWidget() override = default;
};

} // namespace

QAccessibleInterface *AcessoTexto::fabrica(const QString &, QObject *objeto)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return nullptr;
    if (escondido(w))
        return new AcessoEscondido(w);
    if (auto *linha = qobject_cast<QLineEdit *>(w))
        return new AcessoTexto(linha, linha);
    return nullptr;
}

void AcessoTexto::poeAdiante(QAccessible::InterfaceFactory fabrica)
{
    // Qt asks the factory installed last first. The application installs its
    // own for widgets while it is made, after anything that ran at its
    // start-up: so ours go back to the end each time a box is made, and are
    // asked before Qt's whatever ran first.
    Q_ASSERT(qApp);
    QAccessible::removeFactory(fabrica);
    QAccessible::installFactory(fabrica);
}

void AcessoTexto::instala()
{
    poeAdiante(&AcessoTexto::fabrica);
}

void escondeDosLeitores(QWidget *controle)
{
    AcessoTexto::instala();
    controle->setProperty(marcaEscondido, true);
    // An interface made before the mark would go on speaking for it: the
    // next question makes the silent one.
    QList<QWidget *> todos = controle->findChildren<QWidget *>();
    todos.prepend(controle);
    for (QWidget *w : todos) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (a && !dynamic_cast<AcessoEscondido *>(a))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
    }
}

void escondeCarregador(QWidget *controle)
{
    controle->hide();
    escondeDosLeitores(controle);
}

AcessoTexto::AcessoTexto(QWidget *caixa, QLineEdit *linha, QAccessible::Role papel)
    : QAccessibleWidget(caixa, papel), linha_(linha)
{
    // A line edit read as itself is tied to the same signals as in Qt's interface.
    if (caixa == linha) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }
}

void *AcessoTexto::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

bool AcessoTexto::legivel() const
{
    return linha() && linha()->echoMode() == QLineEdit::Normal;
}

int AcessoTexto::noTexto(int lugar) const
{
    return qBound(0, lugar, characterCount());
}

// ---------------------------------------------------------------------------
// What is read

QString AcessoTexto::text(QAccessible::Text t) const
{
    QString s;
    if (t == QAccessible::Value && linha()) {
        if (legivel())
            s = linha()->text();
        else if (linha()->echoMode() != QLineEdit::NoEcho)
            s = QString(linha()->text().size(), QLatin1Char('*'));
    }
    if (s.isEmpty())
        s = QAccessibleWidget::text(t);
    // The text of an editable combo has the combo's caption: Qt names a
    // widget by the label whose buddy it is, and the combo is that buddy.
    // (Qt's interface for the combo itself gives its text as its name here,
    // and its caption as its label.)
    if (s.isEmpty() && t == QAccessible::Name) {
        auto *combo = qobject_cast<QComboBox *>(widget()->parentWidget());
        if (combo && combo->lineEdit() == widget())
            s = NomeDoWidget(combo).text(QAccessible::Name);
    }
    if (s.isEmpty() && t == QAccessible::Description && linha())
        s = linha()->placeholderText();
    return s;
}

QAccessible::State AcessoTexto::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = linha() && linha()->isReadOnly();
    s.passwordEdit = linha() && linha()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

QString AcessoTexto::attributes(int, int *inicio, int *fim) const
{
    // A line edit has no text attributes: one run without any spans its
    // whole text. Qt's interface answers a run of no characters at each
    // place, and a reader that walks the runs to gather a line then stops
    // one short of the end: the box's last character is never said.
    *inicio = 0;
    *fim = characterCount();
    return QString();
}

int AcessoTexto::characterCount() const
{
    return linha() ? int(linha()->text().size()) : 0;
}

int AcessoTexto::cursorPosition() const
{
    return linha() ? linha()->cursorPosition() : 0;
}

int AcessoTexto::selectionCount() const
{
    return linha() && linha()->hasSelectedText() ? 1 : 0;
}

void AcessoTexto::selection(int indice, int *inicio, int *fim) const
{
    *inicio = *fim = 0;
    if (indice != 0 || !linha())
        return;
    *inicio = linha()->selectionStart();
    *fim = *inicio + int(linha()->selectedText().size());
}

QString AcessoTexto::text(int inicio, int fim) const
{
    // Qt's own answer, with the places kept within the text first.
    if (inicio > fim || !legivel())
        return QString();
    const int de = noTexto(inicio);
    const int ate = noTexto(fim);
    return linha()->text().mid(de, ate - de);
}

QRect AcessoTexto::characterRect(int lugar) const
{
    if (!legivel() || lugar < 0 || lugar >= characterCount())
        return QRect();
    // Where the line edit lays the character out, on the screen, measured
    // as Qt's interface measures it.
    const QString c = linha()->text().mid(lugar, 1);
    QTextLayout leiaute(linha()->text(), linha()->font());
    QTextOption opcao;
    opcao.setFlags(QTextOption::IncludeTrailingSpaces);
    leiaute.setTextOption(opcao);
    leiaute.beginLayout();
    const QTextLine l = leiaute.createLine();
    leiaute.endLayout();
    const int x = static_cast<int>(l.cursorToX(lugar));
    const int y = linha()->textMargins().top();
    const QFontMetrics fm(linha()->font());
    QRect r(x, y, fm.horizontalAdvance(c), fm.height());
    r.moveTo(linha()->mapToGlobal(r.topLeft()));
    return r;
}

int AcessoTexto::offsetAtPoint(const QPoint &ponto) const
{
    if (!linha() || qAbs(qint64(ponto.x())) > pontoLonge || qAbs(qint64(ponto.y())) > pontoLonge)
        return -1;
    return linha()->cursorPositionAt(linha()->mapFromGlobal(ponto));
}

QString AcessoTexto::itemNoLugar(const QString &txt, int lugar, QAccessible::TextBoundaryType tipo, int *inicio,
                                 int *fim)
{
    const QTextBoundaryFinder::BoundaryType tipoQt =
        tipo == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder limite(tipoQt, txt);
    limite.setPosition(lugar);
    const auto marca = [&] {
        return limite.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    };
    // Back to where an item starts or ends, as Qt's reading goes.
    do {
        if (marca())
            break;
    } while (limite.toPreviousBoundary() > 0);
    const qsizetype comeco = limite.position();
    if (comeco < 0) {
        // No item starts or ends at the very start: Qt's reading would go on for ever.
        *inicio = *fim = lugar;
        return QString();
    }
    if (comeco == txt.size()) {
        // The end of the last item: that item, which Qt's reading never reaches.
        return itemNoLugar(txt, int(txt.size()) - 1, tipo, inicio, fim);
    }
    while (limite.toNextBoundary() < txt.size()) {
        if (marca())
            break;
    }
    *inicio = int(comeco);
    *fim = int(limite.position());
    return txt.mid(*inicio, *fim - *inicio);
}

// An offset of -2 stands for the caret, as in Qt's interface for a line edit.
QString AcessoTexto::textBeforeOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    if (!legivel()) {
        *inicio = *fim = -1;
        return QString();
    }
    return QAccessibleTextInterface::textBeforeOffset(lugar == -2 ? cursorPosition() : lugar, tipo, inicio, fim);
}

QString AcessoTexto::textAfterOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    if (!legivel()) {
        *inicio = *fim = -1;
        return QString();
    }
    return QAccessibleTextInterface::textAfterOffset(lugar == -2 ? cursorPosition() : lugar, tipo, inicio, fim);
}

QString AcessoTexto::textAtOffset(int lugar, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    *inicio = *fim = -1;
    if (!legivel())
        return QString();
    if (lugar == -2)
        lugar = cursorPosition();
    const QString txt = linha()->text();
    // -1 is AT-SPI's end of the text.
    if (lugar == -1)
        lugar = int(txt.size());
    if (txt.isEmpty() || lugar < 0 || lugar > txt.size())
        return QString();
    // Words and sentences as Qt reads them, answered where Qt's reading
    // never returns; characters, lines and the whole text are Qt's own.
    if (tipo == QAccessible::WordBoundary || tipo == QAccessible::SentenceBoundary)
        return itemNoLugar(txt, lugar, tipo, inicio, fim);
    return QAccessibleTextInterface::textAtOffset(lugar, tipo, inicio, fim);
}

// ---------------------------------------------------------------------------
// What is written: the whole new text set, as Qt's interface sets it; the
// places kept within the text

void AcessoTexto::setText(QAccessible::Text t, const QString &texto)
{
    if (t != QAccessible::Value || !linha()) {
        QAccessibleWidget::setText(t, texto);
        return;
    }
    QString novo = texto;
    if (const QValidator *v = linha()->validator()) {
        int lugar = 0;
        if (v->validate(novo, lugar) != QValidator::Acceptable)
            return;
    }
    linha()->setText(novo);
}

void AcessoTexto::insertText(int lugar, const QString &texto)
{
    if (linha())
        linha()->setText(linha()->text().insert(noTexto(lugar), texto));
}

void AcessoTexto::deleteText(int inicio, int fim)
{
    replaceText(inicio, fim, QString());
}

void AcessoTexto::replaceText(int inicio, int fim, const QString &texto)
{
    if (!linha())
        return;
    const int de = noTexto(inicio);
    const int ate = qMax(de, noTexto(fim));
    linha()->setText(linha()->text().replace(de, ate - de, texto));
}

void AcessoTexto::setCursorPosition(int lugar)
{
    if (linha())
        linha()->setCursorPosition(noTexto(lugar));
}

void AcessoTexto::setSelection(int indice, int inicio, int fim)
{
    if (indice != 0 || !linha())
        return;
    const int de = noTexto(inicio);
    linha()->setSelection(de, noTexto(fim) - de);
}

void AcessoTexto::addSelection(int inicio, int fim)
{
    setSelection(0, inicio, fim);
}

void AcessoTexto::removeSelection(int indice)
{
    if (indice == 0 && linha())
        linha()->deselect();
}

void AcessoTexto::scrollToSubstring(int inicio, int fim)
{
    if (!linha())
        return;
    linha()->setCursorPosition(noTexto(fim));
    linha()->setCursorPosition(noTexto(inicio));
}

} // namespace tessavar
