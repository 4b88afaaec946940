#include "controls/combos.h"

#include "controls/listaregistros.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

namespace tessavar {

// ---------------------------------------------------------------------------
// Combos

namespace {

// Runs a change of the list with the combo's text and current item put back.
template <typename F>
void semMudarEscolha(QComboBox *combo, F &&mudanca)
{
    const QSignalBlocker b(combo);
    std::optional<QSignalBlocker> be;
    if (combo->lineEdit())
        be.emplace(combo->lineEdit());
    const QString texto = combo->currentText();
    const int indice = combo->currentIndex();
    const QString itemAtual = indice >= 0 ? combo->itemText(indice) : QString();
    mudanca();
    if (indice < 0) {
        if (combo->currentIndex() != -1)
            combo->setCurrentIndex(-1);
    } else if (combo->currentIndex() < 0 || combo->itemText(combo->currentIndex()) != itemAtual) {
        // The current item moved; follow it.
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i) == itemAtual) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
    if (combo->isEditable() && combo->currentText() != texto) {
        const int cursor = combo->lineEdit()->cursorPosition();
        combo->setEditText(texto);
        combo->lineEdit()->setCursorPosition(std::min(cursor, int(texto.length())));
    }
}

} // namespace

void adicionaItens(QComboBox *combo, const QStringList &itens)
{
    if (itens.isEmpty())
        return;
    semMudarEscolha(combo, [&] {
        // Every entry in one insertion: the combo and its list react once.
        if (auto *modelo = qobject_cast<ModeloEntradas *>(combo->model()))
            modelo->acrescenta(itens);
        else
            combo->addItems(itens);
    });
}

void adicionaItem(QComboBox *combo, const QString &item)
{
    semMudarEscolha(combo, [&] { combo->addItem(item); });
}

void semEscolha(QComboBox *combo)
{
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

ComboEditavel::ComboEditavel(QWidget *parent) : ComboListaLarga(parent)
{
    AcessoTexto::instala();
    // Qt reports the end of an edit (Enter, or the focus leaving) whose text
    // matches an entry as `activated`, as if that entry had been picked. Our
    // own line edit lets two slots bracket the combo's reaction to it, so that
    // `clique` can tell a pick from typed text.
    auto *editor = new QLineEdit(this);
    connect(editor, &QLineEdit::editingFinished, this, [this] { terminandoEdicao_ = true; });
    setLineEdit(editor);
    connect(editor, &QLineEdit::editingFinished, this, [this] { terminandoEdicao_ = false; });
    // Typing over a pick makes the text a typed one.
    connect(editor, &QLineEdit::textEdited, this, [this] { escolha_ = -1; });
    connect(editor, &QLineEdit::textChanged, this, [this](const QString &texto) {
        if (!escrevendo_)
            emit mudadoDeFora(texto);
    });
    connect(this, &QComboBox::activated, this, [this, editor](int indice) {
        if (!terminandoEdicao_ && indice >= 0) {
            escolha_ = indice;
            textoEscolha_ = currentText();
            const QPointer<QLineEdit> caixa(editor);
            emit clique(indice);
            // The entry picked, and whatever the pick's rule wrote, shows from
            // its start: two long names that end alike must not look alike.
            if (caixa)
                caixa->setCursorPosition(0);
        }
    });
    setInsertPolicy(QComboBox::NoInsert);
    // After setLineEdit: it installs a completer of its own.
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    setCurrentIndex(-1);
}

void ComboEditavel::adiciona(const QStringList &itens)
{
    adicionaItens(this, itens);
}

void ComboEditavel::limpa()
{
    const QScopedValueRollback<bool> proprio(escrevendo_, true);
    escolha_ = -1;
    semEscolha(this);
}

void ComboEditavel::escreve(const QString &texto)
{
    const QScopedValueRollback<bool> proprio(escrevendo_, true);
    escolha_ = -1;
    setEditText(texto);
}

int ComboEditavel::escolhida() const
{
    if (escolha_ < 0 || escolha_ >= count() || itemText(escolha_) != textoEscolha_
        || currentText() != textoEscolha_)
        return -1;
    return escolha_;
}

ComboNomes::ComboNomes(QWidget *parent) : ComboEditavel(parent) {}

void ComboNomes::adiciona(const QString &item)
{
    adiciona(item, QVariant());
}

void ComboNomes::adiciona(const QString &item, const QVariant &dado)
{
    int baixo = 0;
    int alto = count();
    while (baixo < alto) {
        const int meio = (baixo + alto) / 2;
        if (ListaRegistros::vemAntes(item, itemText(meio)))
            alto = meio;
        else
            baixo = meio + 1;
    }
    semMudarEscolha(this, [&] { insertItem(baixo, item, dado); });
}

void ComboNomes::adiciona(const QStringList &itens)
{
    adiciona(itens, QVariantList());
}

void ComboNomes::adiciona(const QStringList &itens, const QVariantList &dadosItens)
{
    if (itens.isEmpty())
        return;
    QStringList textos;
    QVariantList dados;
    textos.reserve(count() + itens.size());
    dados.reserve(count() + itens.size());
    for (int i = 0; i < count(); ++i) {
        textos << itemText(i);
        dados << itemData(i);
    }
    textos << itens;
    for (int i = 0; i < itens.size(); ++i)
        dados << dadosItens.value(i);
    const QVector<int> ordem = ListaRegistros::ordemDe(textos);
    semMudarEscolha(this, [&] {
        clear();
        auto *modelo = qobject_cast<ModeloEntradas *>(model());
        if (!modelo) {
            for (int i : ordem)
                addItem(textos.at(i), dados.at(i));
            return;
        }
        // Every entry in one insertion: the combo and its list react once.
        QStringList emOrdem;
        QVariantList valores;
        emOrdem.reserve(ordem.size());
        valores.reserve(ordem.size());
        for (int i : ordem) {
            emOrdem << textos.at(i);
            valores << dados.at(i);
        }
        modelo->acrescenta(emOrdem, valores);
    });
}

// ---------------------------------------------------------------------------
// Option groups

GrupoOpcoes::GrupoOpcoes(QObject *parent) : QObject(parent)
{
    grupo_.setExclusive(true);
}

void GrupoOpcoes::adiciona(QRadioButton *opcao, const QString &valor)
{
    grupo_.addButton(opcao);
    opcoes_ << opcao;
    valores_ << valor;
    connect(opcao, &QAbstractButton::clicked, this, [this, opcao] { emit clicada(opcao); });
}

QRadioButton *GrupoOpcoes::escolhida() const
{
    return qobject_cast<QRadioButton *>(grupo_.checkedButton());
}

void GrupoOpcoes::escolhe(QRadioButton *opcao)
{
    // An exclusive group refuses to uncheck its last checked button.
    grupo_.setExclusive(false);
    for (QRadioButton *o : opcoes_) {
        if (o != opcao && o->isChecked())
            o->setChecked(false);
    }
    if (opcao && !opcao->isChecked())
        opcao->setChecked(true);
    grupo_.setExclusive(true);
}

QString GrupoOpcoes::valor() const
{
    const int i = opcoes_.indexOf(escolhida());
    return i >= 0 ? valores_.at(i) : QString();
}

void GrupoOpcoes::escolheValor(const QString &valor)
{
    QRadioButton *opcao = nullptr;
    if (!valor.isEmpty()) {
        for (int i = 0; i < opcoes_.size() && !opcao; ++i) {
            if (valores_.at(i).compare(valor, Qt::CaseInsensitive) == 0)
                opcao = opcoes_.at(i);
        }
    }
    escolhe(opcao);
}

// ---------------------------------------------------------------------------
// Buttons

namespace {

// The picture of a register button, by its caption.
QIcon iconeBotao(const QString &legenda)
{
    static const QList<QPair<QString, QString>> imagens = {
        {QStringLiteral("Cadastrar"), QStringLiteral("cadastrar")},
        {QStringLiteral("Alterar"), QStringLiteral("alterar")},
        {QStringLiteral("Excluir"), QStringLiteral("excluir")},
        {QStringLiteral("Limpar"), QStringLiteral("limpar")},
    };
    for (const auto &par : imagens) {
        if (par.first == legenda)
            return iconeShell(par.second);
    }
    return QIcon();
}

} // namespace

BotaoImagem::BotaoImagem(const QString &legenda, QWidget *parent)
    : ChameleonBtn(legenda, iconeBotao(legenda), parent)
{
    setAutoDefault(false);
    setDefault(false);
}

QVariant chaveRegistro(const QString &codigo)
{
    bool ok = false;
    const qlonglong n = codigo.trimmed().toLongLong(&ok);
    if (ok)
        return QVariant(n);
    return QVariant(codigo);
}

QLabel *criaRotulo(QWidget *pai, const QString &texto, int left, int top, int width, int height, QWidget *caixa)
{
    auto *r = caixa ? criaLegenda(texto, caixa) : new QLabel(texto, pai);
    posicionaTwips(r, left, top, width, height);
    return r;
}

} // namespace tessavar
