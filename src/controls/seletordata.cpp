#include "controls/seletordata.h"

#include "base/clock.h"
#include "controls/acessodata.h"
#include "shell/conventions.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

namespace tessavar {

// The text part of the box. The box itself keeps the focus and takes every
// key; the text only shows the parts and tells the box where it was clicked.
// What an accessibility tool writes into it reaches the box through its
// accessible interface (AcessoData), any other change of its text as a
// change of its text (textoMudou).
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
    // Before the box or its line edit has an interface of Qt's.
    AcessoData::instala();
    texto_ = new Texto(this);
    seta_ = new QToolButton(this);
    seta_->setArrowType(Qt::DownArrow);
    seta_->setFocusPolicy(Qt::NoFocus);
    // A reader finds the box as its text: what its line edit shows is the
    // box's, and the arrow is the box's drop-down.
    escondeDosLeitores(texto_);
    escondeDosLeitores(seta_);
    connect(seta_, &QToolButton::clicked, this, [this] { abreCalendario(); });
    connect(texto_, &QLineEdit::textChanged, this, [this](const QString &t) { textoMudou(t); });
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
    return edicao_.date();
}

QString SeletorData::texto() const
{
    return edicao_.texto();
}

QDate SeletorData::leTexto(const QString &texto)
{
    return EdicaoData::leGuardada(texto);
}

void SeletorData::defineTexto(const QString &texto)
{
    defineData(leTexto(texto));
}

void SeletorData::defineData(const QDate &d)
{
    edicao_.define(d);
    mostra();
    sinaliza();
}

void SeletorData::limpa()
{
    defineData(QDate());
}

namespace {

// A caption as a message names it: without its row of dots, its blanks single.
QString legendaNaMensagem(const QString &legenda)
{
    QString l = legenda.simplified();
    while (l.endsWith(QLatin1Char('.')) || l.endsWith(QLatin1Char(' ')))
        l.chop(1);
    return l;
}

} // namespace

QString SeletorData::mensagemInvalida(const QString &legenda)
{
    return QStringLiteral("A data informada em \"") + legendaNaMensagem(legenda)
           + QStringLiteral("\" não é uma data válida.");
}

QString SeletorData::mensagemAntiga(const QString &legenda)
{
    return QStringLiteral("A data informada em \"") + legendaNaMensagem(legenda)
           + QStringLiteral("\" é anterior a ") + primeiraData().toString(formato())
           + QStringLiteral(", a primeira data aceita.");
}

bool SeletorData::confere(const QString &legenda, Vazia seVazia)
{
    // What is read is what the box shows: a part left half typed is shown finished first.
    edicao_.terminaAtual();
    mostra();
    if (!invalida() && !(seVazia == Vazia::Recusa && vazia()))
        return true;
    MsgPadrao(edicao_.antesDoInicio() ? mensagemAntiga(legenda) : mensagemInvalida(legenda), MsgIcon::Exclamation);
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
    edicao_.entra(parte);
    mostra();
}

// ---------------------------------------------------------------------------
// Editing

template <typename F>
void SeletorData::edita(F &&acao)
{
    acao();
    mostra();
    sinaliza();
}

void SeletorData::cola(const QString &texto)
{
    edita([&] { edicao_.cola(texto); });
}

void SeletorData::copia() const
{
    QGuiApplication::clipboard()->setText(texto_->hasSelectedText() ? texto_->selectedText() : texto_->text());
}

void SeletorData::textoMudou(const QString &texto)
{
    // A text written into the line edit by other means than its keys and
    // its accessible interface (a program setting it) is taken as the rules
    // take such a text; the box then shows what it holds.
    if (mostrando_)
        return;
    pelaFerramenta([&](EdicaoData &e) { e.escritaDeFora(texto); });
}

void SeletorData::pelaFerramenta(const std::function<void(EdicaoData &)> &acao)
{
    // A box the user cannot edit takes nothing written either.
    if (!isEnabled()) {
        mostra();
        return;
    }
    edita([&] { acao(edicao_); });
}

bool SeletorData::tecla(QKeyEvent *e)
{
    if (!isEnabled())
        return false;
    // The keypad's arrows, Home, End and pages with NumLock off are a screen
    // reader's review keys, which it may hand on when it answers late: they
    // neither step the date nor move in it. Its digits with NumLock on type.
    if (e->modifiers() & Qt::KeypadModifier) {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true;
        default: break;
        }
    }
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
        edita([this] { edicao_.apaga(false); });
        return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        edicao_.selecionaTudo();
        mostra();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Backspace: edita([this] { edicao_.apaga(true); }); return true;
    case Qt::Key_Delete: edita([this] { edicao_.apaga(false); }); return true;
    case Qt::Key_Left: edita([this] { edicao_.esquerda(); }); return true;
    case Qt::Key_Right: edita([this] { edicao_.direita(); }); return true;
    case Qt::Key_Home: edita([this] { edicao_.entra(Dia); }); return true;
    case Qt::Key_End: edita([this] { edicao_.entra(Ano); }); return true;
    case Qt::Key_Up: edita([this] { edicao_.passo(1); }); return true;
    case Qt::Key_Down: edita([this] { edicao_.passo(-1); }); return true;
    case Qt::Key_PageUp: edita([this] { edicao_.passo(10); }); return true;
    case Qt::Key_PageDown: edita([this] { edicao_.passo(-10); }); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The date typed is finished; the key goes on to the window.
        edicao_.terminaAtual();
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
    edita([&] { edicao_.digita(t); });
    return true;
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
    mostrando_ = true;
    texto_->setText(edicao_.exibicao());
    mostrando_ = false;
    if (!hasFocus())
        texto_->setCursorPosition(0);
    else if (edicao_.tamanhoSelecao() == 0)
        texto_->setCursorPosition(edicao_.inicioSelecao());
    else
        texto_->setSelection(edicao_.inicioSelecao(), edicao_.tamanhoSelecao());
    avisaLeitores();
}

namespace {

bool soLugaresVazios(const QString &trecho)
{
    for (const QChar c : trecho) {
        if (c != QLatin1Char('_'))
            return false;
    }
    return true;
}

} // namespace

void SeletorData::avisaLeitores()
{
    const Mostrado antes = mostrado_;
    mostrado_.texto = texto_->text();
    mostrado_.caret = texto_->cursorPosition();
    mostrado_.inicio = texto_->selectionStart();
    mostrado_.fim = texto_->selectionEnd();
    // A box that does not show tells nothing; shown again, it is read anew.
    if (!isVisible())
        return;
    // Every event carries the caret where it now stands.
    const auto avisa = [this](QAccessibleTextCursorEvent &&e) {
        e.setCursorPosition(mostrado_.caret);
        QAccessible::updateAccessibility(&e);
    };
    // Only the stretch that changed, as a masked box tells it: digits put
    // into empty places are put in, digits emptied are taken out; never the
    // whole text deleted and written again, which a reader would speak.
    const QString &velho = antes.texto;
    const QString &novo = mostrado_.texto;
    if (novo != velho) {
        int de = 0;
        while (de < velho.size() && de < novo.size() && velho.at(de) == novo.at(de))
            ++de;
        int fimVelho = int(velho.size());
        int fimNovo = int(novo.size());
        while (fimVelho > de && fimNovo > de && velho.at(fimVelho - 1) == novo.at(fimNovo - 1)) {
            --fimVelho;
            --fimNovo;
        }
        const QString tirado = velho.mid(de, fimVelho - de);
        const QString posto = novo.mid(de, fimNovo - de);
        if (soLugaresVazios(tirado))
            avisa(QAccessibleTextInsertEvent(this, de, posto));
        else if (soLugaresVazios(posto))
            avisa(QAccessibleTextRemoveEvent(this, de, tirado));
        else
            avisa(QAccessibleTextUpdateEvent(this, de, tirado, posto));
    }
    // The caret and the part selected, in the box the user is in: a move to
    // another part is a caret move within the text. Not as the focus
    // arrives: the reader reads the box whole when Qt tells the focus, just
    // after, and a caret told before it has the reader take the box as
    // already read, caption and date unsaid.
    if (!hasFocus() || entrando_)
        return;
    if (mostrado_.inicio != antes.inicio || mostrado_.fim != antes.fim)
        avisa(QAccessibleTextSelectionEvent(this, mostrado_.inicio, mostrado_.fim));
    if (mostrado_.caret != antes.caret)
        avisa(QAccessibleTextCursorEvent(this, mostrado_.caret));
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
        edita([&] { edicao_.passo(passos); });
    e->accept();
}

void SeletorData::focusInEvent(QFocusEvent *e)
{
    // The text draws its caret and selection as the box's.
    QApplication::sendEvent(texto_, e);
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        edicao_.chegaPorTab(e->reason() == Qt::TabFocusReason);
    edicao_.terminaAtual();
    entrando_ = true;
    mostra();
    entrando_ = false;
    QWidget::focusInEvent(e);
}

void SeletorData::focusOutEvent(QFocusEvent *e)
{
    // Leaving the box finishes the part being typed; not while its calendar is open.
    if (e->reason() != Qt::PopupFocusReason)
        edicao_.entra(edicao_.atual());
    QApplication::sendEvent(texto_, e);
    mostra();
    QWidget::focusOutEvent(e);
}

bool SeletorData::focusNextPrevChild(bool proximo)
{
    // Tab goes through the parts before it leaves the box.
    if (hasFocus()) {
        bool fica = false;
        edita([&] { fica = edicao_.tab(proximo); });
        if (fica)
            return true;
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
    edicao_.entra(EdicaoData::parteNaPosicao(texto_->cursorPositionAt(ponto)));
    mostra();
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
        calendario_->setDateRange(primeiraData(), EdicaoData::ultimaData());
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
    edita([&] { edicao_.escolhe(d); });
    setFocus(Qt::PopupFocusReason);
}

} // namespace tessavar
