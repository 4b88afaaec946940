#include "church/seletordata.h"

#include "base/clock.h"
#include "shell/conventions.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolButton>
#include <QWheelEvent>

namespace tessavar {

namespace {

constexpr int largura[] = {2, 2, 4};
constexpr int inicio[] = {0, 3, 6};
const QDate ultimaData(9999, 12, 31);

// The part a caret position of "dd/MM/yyyy" lies in.
SeletorData::Parte parteNaPosicao(int posicao)
{
    if (posicao <= inicio[SeletorData::Mes] - 1)
        return SeletorData::Dia;
    if (posicao <= inicio[SeletorData::Ano] - 1)
        return SeletorData::Mes;
    return SeletorData::Ano;
}

// A two-digit year in four: up to this year's last two digits this
// century's, above them the last one's.
QString anoCompleto(const QString &dois)
{
    const int ano = hoje().year();
    const int seculo = ano - ano % 100;
    const int yy = dois.toInt();
    return QString::number(yy <= ano % 100 ? seculo + yy : seculo - 100 + yy);
}

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool ehSeparador(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

} // namespace

// The text part of the box. The box itself keeps the focus and takes every
// key; the text only shows the parts and tells the box where it was clicked,
// so nothing edits it behind the box's back.
class SeletorData::Texto : public QLineEdit {
public:
    explicit Texto(SeletorData *dono) : QLineEdit(dono), dono_(dono)
    {
        setFocusPolicy(Qt::NoFocus);
        setFocusProxy(dono);
        setDragEnabled(false);
        setAcceptDrops(false);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            dono_->clicaNoTexto(e->position().toPoint());
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override { mousePressEvent(e); }
    // No drag selection, and a release that leaves the part selected.
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (dono_->tecla(e))
            e->accept();
        else
            e->ignore();
    }
    void inputMethodEvent(QInputMethodEvent *e) override { e->ignore(); }
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        // Copy and paste go through the box, as their keys do; Qt's own
        // words, in the program's language.
        QMenu menu;
        QAction *copiar = menu.addAction(QLineEdit::tr("&Copy"));
        QAction *colar = menu.addAction(QLineEdit::tr("&Paste"));
        colar->setEnabled(dono_->isEnabled() && !QGuiApplication::clipboard()->text().isEmpty());
        QAction *escolhida = menu.exec(e->globalPos());
        if (escolhida == copiar)
            dono_->copia();
        else if (escolhida == colar)
            dono_->cola(QGuiApplication::clipboard()->text());
    }

private:
    SeletorData *dono_;
};

SeletorData::SeletorData(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::WheelFocus);
    texto_ = new Texto(this);
    seta_ = new QToolButton(this);
    seta_->setArrowType(Qt::DownArrow);
    seta_->setFocusPolicy(Qt::NoFocus);
    connect(seta_, &QToolButton::clicked, this, [this] { abreCalendario(); });
    mostra();
}

SeletorData::~SeletorData() = default;

QLineEdit *SeletorData::lineEdit() const
{
    return texto_;
}

QString SeletorData::text() const
{
    return texto_->text();
}

QDate SeletorData::date() const
{
    for (const QString &p : partes_) {
        if (p.isEmpty())
            return QDate();
    }
    const QString &ano = partes_[Ano];
    if (ano.size() != 2 && ano.size() != 4)
        return QDate();
    const QDate d(ano.size() == 2 ? anoCompleto(ano).toInt() : ano.toInt(), partes_[Mes].toInt(), partes_[Dia].toInt());
    if (!d.isValid() || d < primeiraData() || d > ultimaData)
        return QDate();
    return d;
}

QString SeletorData::texto() const
{
    return date().toString(formato());
}

bool SeletorData::vazia() const
{
    return partes_[Dia].isEmpty() && partes_[Mes].isEmpty() && partes_[Ano].isEmpty();
}

bool SeletorData::invalida() const
{
    return !vazia() && !date().isValid();
}

QDate SeletorData::leTexto(const QString &texto)
{
    // Day, month and year in this order; a time after the date is dropped.
    static const QRegularExpression forma(
        QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})(?:[\\sT]+\\d{1,2}:\\d{2}(?::\\d{2})?)?\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
}

void SeletorData::defineTexto(const QString &texto)
{
    defineData(leTexto(texto));
}

void SeletorData::defineData(const QDate &d)
{
    if (d.isValid() && d >= primeiraData() && d <= ultimaData)
        poePartes(d);
    else
        poePartes(QDate());
    digitando_ = false;
    tudo_ = false;
    intocada_ = true;
    mostra();
    sinaliza();
}

void SeletorData::limpa()
{
    defineData(QDate());
}

QString SeletorData::mensagemInvalida(const QString &legenda)
{
    QString l = legenda;
    while (l.endsWith(QLatin1Char('.')) || l.endsWith(QLatin1Char(' ')))
        l.chop(1);
    return QStringLiteral("A data informada em \"") + l + QStringLiteral("\" não é uma data válida.");
}

bool SeletorData::confere(const QString &legenda, const QString &mensagem)
{
    // What is read is what the box shows: a part left half typed is shown finished first.
    terminaAtual();
    mostra();
    if (!invalida())
        return true;
    MsgPadrao(mensagem.isEmpty() ? mensagemInvalida(legenda) : mensagem, MsgIcon::Exclamation);
    if (isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
    return false;
}

bool SeletorData::conferem(const QList<QPair<SeletorData *, QString>> &caixas)
{
    for (const auto &c : caixas) {
        if (!c.first->confere(c.second))
            return false;
    }
    return true;
}

void SeletorData::selecionaParte(Parte parte)
{
    entra(parte);
}

// ---------------------------------------------------------------------------
// Editing

void SeletorData::poePartes(const QDate &d)
{
    if (d.isValid()) {
        partes_[Dia] = doisDigitos(d.day());
        partes_[Mes] = doisDigitos(d.month());
        partes_[Ano] = QString::number(d.year());
    } else {
        for (QString &p : partes_)
            p.clear();
    }
}

void SeletorData::termina(Parte parte)
{
    QString &p = partes_[parte];
    if (parte != Ano && p.size() == 1)
        p.prepend(QLatin1Char('0'));
    else if (parte == Ano && p.size() == 2)
        p = anoCompleto(p);
}

void SeletorData::entra(Parte parte)
{
    terminaAtual();
    atual_ = parte;
    tudo_ = false;
    mostra();
}

void SeletorData::esvaziaTudo()
{
    poePartes(QDate());
    atual_ = Dia;
    tudo_ = false;
    digitando_ = false;
}

void SeletorData::terminaAtual()
{
    termina(atual_);
    digitando_ = false;
}

void SeletorData::digito(QChar c)
{
    // Typed over the whole text: a new date.
    if (tudo_)
        esvaziaTudo();
    // An empty box typed into starts from today: the other parts are today's.
    if (vazia())
        poePartes(hoje());
    QString &p = partes_[atual_];
    // A part typed whole and typed into again starts again.
    if (!digitando_ || p.size() >= largura[atual_]) {
        p.clear();
        digitando_ = true;
    }
    p += c;
    // A part is whole at its width, or at one digit that no second one could
    // follow: a day from 4, a month from 2.
    const bool inteira = p.size() == largura[atual_] || (atual_ == Dia && c > QLatin1Char('3'))
                         || (atual_ == Mes && c > QLatin1Char('1'));
    if (inteira) {
        if (atual_ < Ano) {
            entra(static_cast<Parte>(atual_ + 1));
        } else {
            digitando_ = false;
        }
    }
    mudou();
}

void SeletorData::separador()
{
    // It ends the part being typed; after a part that moved on by itself it
    // is the separator already passed.
    if (digitando_ && !partes_[atual_].isEmpty() && atual_ < Ano)
        entra(static_cast<Parte>(atual_ + 1));
}

void SeletorData::apaga(bool paraTras)
{
    if (tudo_) {
        esvaziaTudo();
    } else if (paraTras && digitando_ && !partes_[atual_].isEmpty()) {
        partes_[atual_].chop(1);
    } else if (!partes_[atual_].isEmpty()) {
        partes_[atual_].clear();
        digitando_ = true;
    } else if (paraTras && atual_ > Dia) {
        // An empty part: back into the part before.
        entra(static_cast<Parte>(atual_ - 1));
        return;
    }
    mudou();
}

void SeletorData::passo(int passos)
{
    tudo_ = false;
    if (vazia()) {
        // An empty box steps from today, as typing does: its first step shows today.
        poePartes(hoje());
    } else {
        terminaAtual();
        const QDate d = date();
        // A text that makes no date has none to step from.
        if (!d.isValid()) {
            mostra();
            return;
        }
        QDate novo = atual_ == Dia ? d.addDays(passos) : atual_ == Mes ? d.addMonths(passos) : d.addYears(passos);
        if (!novo.isValid() || novo < primeiraData())
            novo = primeiraData();
        else if (novo > ultimaData)
            novo = ultimaData;
        poePartes(novo);
    }
    mudou();
}

void SeletorData::cola(const QString &texto)
{
    // A whole date pasted, with its separators or as its digits alone,
    // takes the whole box; anything else is typed in, its letters dropped.
    static const QRegularExpression separada(QStringLiteral(
        "^\\s*(\\d{1,2})[/.\\- ](\\d{1,2})[/.\\- ](\\d{4}|\\d{2})(?:[\\sT]+\\d{1,2}:\\d{2}(?::\\d{2})?)?\\s*$"));
    static const QRegularExpression junta(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4}|\\d{2})\\s*$"));
    QRegularExpressionMatch m = separada.match(texto);
    if (!m.hasMatch())
        m = junta.match(texto);
    if (m.hasMatch()) {
        partes_[Dia] = m.captured(1);
        partes_[Mes] = m.captured(2);
        partes_[Ano] = m.captured(3);
        for (Parte p : {Dia, Mes, Ano})
            termina(p);
        atual_ = Dia;
        digitando_ = false;
        tudo_ = false;
        mudou();
        return;
    }
    for (const QChar c : texto) {
        if (c.isDigit() && c.unicode() < 128)
            digito(c);
        else if (ehSeparador(c))
            separador();
    }
}

void SeletorData::copia() const
{
    QGuiApplication::clipboard()->setText(texto_->hasSelectedText() ? texto_->selectedText() : texto_->text());
}

bool SeletorData::tecla(QKeyEvent *e)
{
    if (!isEnabled())
        return false;
    if (e->matches(QKeySequence::Paste)) {
        cola(QGuiApplication::clipboard()->text());
        return true;
    }
    if (e->matches(QKeySequence::Copy)) {
        copia();
        return true;
    }
    if (e->matches(QKeySequence::Cut)) {
        copia();
        apaga(false);
        return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        terminaAtual();
        tudo_ = true;
        mostra();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Backspace: apaga(true); return true;
    case Qt::Key_Delete: apaga(false); return true;
    case Qt::Key_Left:
        entra(static_cast<Parte>(qMax<int>(Dia, atual_ - 1)));
        return true;
    case Qt::Key_Right:
        entra(static_cast<Parte>(qMin<int>(Ano, atual_ + 1)));
        return true;
    case Qt::Key_Home: entra(Dia); return true;
    case Qt::Key_End: entra(Ano); return true;
    case Qt::Key_Up: passo(1); return true;
    case Qt::Key_Down: passo(-1); return true;
    case Qt::Key_PageUp: passo(10); return true;
    case Qt::Key_PageDown: passo(-10); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The date typed is finished; the key goes on to the window.
        terminaAtual();
        mostra();
        return false;
    default: break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return false;
    // Digits and separators edit the date; any other character is dropped.
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128)
            digito(c);
        else if (ehSeparador(c))
            separador();
    }
    return true;
}

void SeletorData::mudou()
{
    intocada_ = false;
    mostra();
    sinaliza();
}

void SeletorData::sinaliza()
{
    const QDate d = date();
    if (d == sinalizada_)
        return;
    sinalizada_ = d;
    emit dateChanged(d);
}

void SeletorData::mostra()
{
    QString t;
    for (int p = Dia; p <= Ano; ++p) {
        if (p != Dia)
            t += QLatin1Char('/');
        t += partes_[p].leftJustified(largura[p], QLatin1Char('_'));
    }
    texto_->setText(t);
    if (!hasFocus()) {
        texto_->setCursorPosition(0);
        return;
    }
    if (tudo_)
        texto_->selectAll();
    else if (digitando_)
        texto_->setCursorPosition(inicio[atual_] + partes_[atual_].size());
    else
        texto_->setSelection(inicio[atual_], largura[atual_]);
}

// ---------------------------------------------------------------------------
// Events

bool SeletorData::event(QEvent *e)
{
    // The keys the box edits with are its own, not the window's shortcuts.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)
            || k->matches(QKeySequence::SelectAll)) {
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void SeletorData::keyPressEvent(QKeyEvent *e)
{
    if (tecla(e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void SeletorData::wheelEvent(QWheelEvent *e)
{
    if (!isEnabled()) {
        e->ignore();
        return;
    }
    // A wheel notch is one step; finer wheels add up to one.
    rodaGuardada_ += e->angleDelta().y();
    const int passos = rodaGuardada_ / 120;
    rodaGuardada_ -= passos * 120;
    if (passos != 0)
        passo(passos);
    e->accept();
}

void SeletorData::focusInEvent(QFocusEvent *e)
{
    // The text draws its caret and selection as the box's.
    QApplication::sendEvent(texto_, e);
    if (e->reason() == Qt::TabFocusReason)
        atual_ = Dia;
    else if (e->reason() == Qt::BacktabFocusReason)
        atual_ = Ano;
    terminaAtual();
    mostra();
    QWidget::focusInEvent(e);
}

void SeletorData::focusOutEvent(QFocusEvent *e)
{
    // Leaving the box finishes the part being typed; not while its calendar is open.
    if (e->reason() != Qt::PopupFocusReason) {
        terminaAtual();
        tudo_ = false;
    }
    QApplication::sendEvent(texto_, e);
    mostra();
    QWidget::focusOutEvent(e);
}

bool SeletorData::focusNextPrevChild(bool proximo)
{
    // Tab goes through the parts before it leaves the box.
    if (hasFocus()) {
        if (proximo && atual_ < Ano) {
            entra(static_cast<Parte>(atual_ + 1));
            return true;
        }
        if (!proximo && atual_ > Dia) {
            entra(static_cast<Parte>(atual_ - 1));
            return true;
        }
    }
    return QWidget::focusNextPrevChild(proximo);
}

void SeletorData::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && seta_->geometry().contains(e->position().toPoint())) {
        abreCalendario();
    } else {
        emit clicada();
    }
    e->accept();
}

void SeletorData::clicaNoTexto(const QPoint &ponto)
{
    emit clicada();
    entra(parteNaPosicao(texto_->cursorPositionAt(ponto)));
}

void SeletorData::resizeEvent(QResizeEvent *e)
{
    const int seta = qMin(height(), qMax(16, fontMetrics().height()));
    texto_->setGeometry(0, 0, qMax(0, width() - seta), height());
    seta_->setGeometry(width() - seta, 0, seta, height());
    QWidget::resizeEvent(e);
}

QSize SeletorData::sizeHint() const
{
    const QSize t = texto_->sizeHint();
    const int largo = texto_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 2 * t.height();
    return {largo, t.height()};
}

QSize SeletorData::minimumSizeHint() const
{
    return sizeHint();
}

// ---------------------------------------------------------------------------
// Calendar

QCalendarWidget *SeletorData::calendarWidget()
{
    if (!calendario_) {
        // Made when first asked for: a window of its own, shown under the box.
        calendario_ = new QCalendarWidget(this);
        calendario_->setWindowFlags(Qt::Popup);
        calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendario_->setDateRange(primeiraData(), ultimaData);
        connect(calendario_, &QCalendarWidget::clicked, this,
                [this](const QDate &d) { escolhidaNoCalendario(d); });
        connect(calendario_, &QCalendarWidget::activated, this,
                [this](const QDate &d) { escolhidaNoCalendario(d); });
    }
    return calendario_;
}

void SeletorData::abreCalendario()
{
    emit clicada();
    if (!isEnabled())
        return;
    QCalendarWidget *c = calendarWidget();
    // An empty box, or one showing no whole date, opens on today's month.
    const QDate d = date().isValid() ? date() : hoje();
    c->setSelectedDate(d);
    c->setCurrentPage(d.year(), d.month());
    c->adjustSize();
    c->move(mapToGlobal(QPoint(0, height())));
    c->show();
    c->setFocus(Qt::PopupFocusReason);
}

void SeletorData::escolhidaNoCalendario(const QDate &d)
{
    calendario_->hide();
    poePartes(d);
    digitando_ = false;
    tudo_ = false;
    mudou();
    setFocus(Qt::PopupFocusReason);
}

} // namespace tessavar
