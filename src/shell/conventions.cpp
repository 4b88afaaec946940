#include "shell/conventions.h"

#include "base/titulo.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <exception>
#include <memory>

namespace tessavar {

namespace {

std::function<void()> &acaoMostraFrame()
{
    static std::function<void()> acao;
    return acao;
}

void fundoBranco(QWidget *w)
{
    if (w->palette().color(QPalette::Base) == QColor(Qt::white))
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

// Resets a flag however the scope is left.
struct Reentrada {
    explicit Reentrada(bool &flag) : flag_(flag) { flag_ = true; }
    ~Reentrada() { flag_ = false; }
    Reentrada(const Reentrada &) = delete;
    Reentrada &operator=(const Reentrada &) = delete;
    bool &flag_;
};

// The further step of a window's handler runs inside a Qt signal: nothing it
// throws may travel on into the event loop.
void executaDepois(const std::function<void()> &depois)
{
    if (!depois)
        return;
    try {
        depois();
    } catch (const std::exception &e) {
        qWarning("ForcaCaixa: falha no tratamento da alteração: %s", e.what());
    } catch (...) {
        qWarning("ForcaCaixa: falha no tratamento da alteração");
    }
}

// Rewrites the edit's text in its case and puts the caret back. The rewrite
// raises the change signal once more; `emCurso` makes that nested run a no-op.
void reescreve(QLineEdit *edit, Caixa caixa, bool &emCurso)
{
    if (!edit || caixa == Caixa::Nenhuma)
        return;
    const QString atual = edit->text();
    const QString novo = aplicaCaixa(atual, caixa);
    if (novo == atual)
        return;
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const bool modificado = edit->isModified();
    {
        Reentrada guarda(emCurso);
        edit->setText(novo); // moves the caret to the end and resets "modified"
    }
    edit->setCursorPosition(qBound(0, caret, edit->text().size()));
    edit->setModified(modificado);
}

} // namespace

MsgAnswer MsgPadrao(const QString &texto, MsgIcon icone, MsgButtons botoes)
{
    return ui().messageBox(tituloAplicacao(), texto, icone, botoes);
}

bool CampoObrigatorio(const QString &texto, const QString &mensagem, MsgIcon icone, QWidget *foco)
{
    // Only a truly empty text is missing: a blank is something the user typed.
    if (!texto.isEmpty())
        return true;
    MsgPadrao(mensagem, icone);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
    return false;
}

bool ConfirmaExclusao(const QString &artigo, const QString &tipo)
{
    const QString pergunta = QStringLiteral("Tem certeza que deseja excluir ") + artigo
                             + QLatin1Char(' ') + tipo + QLatin1Char('?');
    return MsgPadrao(pergunta, MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes;
}

QString aplicaCaixa(const QString &texto, Caixa caixa)
{
    switch (caixa) {
    case Caixa::Alta: return texto.toUpper();
    case Caixa::Baixa: return texto.toLower();
    case Caixa::Nenhuma: break;
    }
    return texto;
}

void ForcaCaixa(QLineEdit *box, Caixa caixa, std::function<void()> depois, Fundo fundo)
{
    if (!box)
        return;
    auto emCurso = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, caixa, depois, emCurso, fundo]() {
        if (*emCurso)
            return;
        if (fundo == Fundo::Branco)
            fundoBranco(box);
        reescreve(box, caixa, *emCurso);
        executaDepois(depois);
    });
}

void ForcaCaixa(QComboBox *box, Caixa caixa, std::function<void()> depois, Fundo fundo)
{
    if (!box)
        return;
    auto emCurso = std::make_shared<bool>(false);
    // The edit text only: the current index stays as it is.
    QObject::connect(box, &QComboBox::editTextChanged, box, [box, caixa, depois, emCurso, fundo]() {
        if (*emCurso)
            return;
        if (fundo == Fundo::Branco)
            fundoBranco(box);
        reescreve(box->lineEdit(), caixa, *emCurso);
        executaDepois(depois);
    });
}

int twips(int valor)
{
    qreal dpi = 96.0;
    if (qGuiApp) {
        if (const QScreen *tela = QGuiApplication::primaryScreen())
            dpi = tela->logicalDotsPerInchX();
    }
    return qRound(valor * dpi / 1440.0);
}

void posicionaTwips(QWidget *w, int left, int top, int width, int height)
{
    if (!w)
        return;
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void Centraliza(QWidget *janela, bool tambemVertical)
{
    if (!janela || !qGuiApp)
        return;
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->geometry();
    // The outer size, frame included, as the window is placed by its frame.
    const QSize tamanho = janela->frameGeometry().size();
    const int left = area.x() + (area.width() - tamanho.width()) / 2;
    const int top = tambemVertical ? area.y() + (area.height() - tamanho.height()) / 2
                                   : janela->pos().y();
    // A window larger than the screen goes to a negative edge, as computed.
    janela->move(left, top);
}

void HabilitaBotoes(QAbstractButton *cadastrar, QAbstractButton *alterar, QAbstractButton *excluir,
                    bool edicao)
{
    if (cadastrar)
        cadastrar->setEnabled(!edicao);
    if (alterar)
        alterar->setEnabled(edicao);
    if (excluir)
        excluir->setEnabled(edicao);
}

void defineMostraFramePrincipal(std::function<void()> mostrar)
{
    acaoMostraFrame() = std::move(mostrar);
}

void mostraFramePrincipal()
{
    if (acaoMostraFrame())
        acaoMostraFrame()();
}

} // namespace tessavar
