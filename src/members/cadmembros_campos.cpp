// The member register's field table: each TBMembros column with the member
// list's column that carries it, how a shown member's value reaches the form,
// and the value the registration and the alteration store.

#include "members/cadmembros.h"

#include "church/controles.h"
#include "members/regrasmembro.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace tessavar {

namespace {

const QString formatoData = QStringLiteral("dd/MM/yyyy");

// A box's text, stored and shown.
CampoMembro texto(const QString &coluna, int lista, QLineEdit *caixa)
{
    return {coluna, lista, true, true, [caixa] { return QVariant(caixa->text()); },
            [caixa](const QString &v) { caixa->setText(v); }, {}};
}

CampoMembro texto(const QString &coluna, int lista, QComboBox *combo)
{
    return {coluna, lista, true, true, [combo] { return QVariant(combo->currentText()); },
            [combo](const QString &v) { combo->setEditText(v); }, {}};
}

// A column the registration writes with a fixed value and nothing else touches.
CampoMembro fixo(const QString &coluna, const QString &valor)
{
    return {coluna, -1, true, false, [valor] { return QVariant(valor); }, {}, {}};
}

// The word of the chosen option, or, for an option tied to a box, the box's
// text; with none chosen the column is left as it is.
using Palavra = QPair<QRadioButton *, std::function<QString()>>;
std::function<QVariant()> palavraEscolhida(GrupoOpcoes *grupo, const QList<Palavra> &palavras)
{
    return [grupo, palavras]() -> QVariant {
        const QRadioButton *escolhida = grupo->escolhida();
        for (const Palavra &p : palavras) {
            if (p.first == escolhida)
                return p.second();
        }
        return QVariant();
    };
}

std::function<QString()> palavra(const QString &p)
{
    return [p] { return p; };
}

// Shows a stored word as its option; a word no option stands for, the empty
// one included, is shown as no option chosen, so that an alteration leaves
// it as stored.
std::function<void(const QString &)> mostraPalavra(GrupoOpcoes *grupo, const QList<Palavra> &palavras)
{
    return [grupo, palavras](const QString &v) {
        for (const Palavra &p : palavras) {
            if (p.second() == v) {
                grupo->escolhe(p.first);
                return;
            }
        }
        grupo->limpa();
    };
}

} // namespace

void UsrCadMembros::montaCampos()
{
    const QList<Palavra> instrucao = {{Option5, palavra(QStringLiteral("ALFABETIZADO"))},
                                      {Option4, palavra(QStringLiteral("NÃO ALFABETIZADO"))}};
    const QList<Palavra> professo = {{Opt1professo, palavra(QStringLiteral("SIM"))},
                                     {Opt2professo, palavra(QStringLiteral("NÃO"))}};
    const QList<Palavra> sexo = {{OptionM, palavra(QStringLiteral("M"))}, {OptionF, palavra(QStringLiteral("F"))}};
    const QList<Palavra> civil = {{Option1, palavra(QStringLiteral("CASADO"))},
                                  {Option2, palavra(QStringLiteral("SOLTEIRO"))},
                                  {Option3, [this] { return Text2->text(); }}};
    const QList<Palavra> congrega = {{Optsede, palavra(QStringLiteral("SEDE"))},
                                     {Optcongregacao, [this] { return CBCongregacao->currentText(); }}};

    CampoMembro codigo{QStringLiteral("codigo"), 0, false, false, {},
                       [this](const QString &v) { CBcodmembro->setEditText(v); }, {}};

    CampoMembro ecivil{QStringLiteral("Ecivil"), 7, true, true, palavraEscolhida(civil_, civil),
                       [this](const QString &v) {
                           // The word goes into the free-text box first; the option follows it.
                           Text2->setText(v);
                           switch (estadoCivilDe(Text2->text())) {
                           case EstadoCivil::Casado:
                               civil_->escolhe(Option1);
                               Option1_Click();
                               break;
                           case EstadoCivil::Solteiro:
                               civil_->escolhe(Option2);
                               Option2_Click();
                               break;
                           case EstadoCivil::Outro:
                               civil_->escolhe(Option3);
                               Option3_Click();
                               break;
                           }
                       },
                       {}};

    CampoMembro instrucaoCampo{QStringLiteral("alfabetizacao"), 15, true, true,
                               palavraEscolhida(instrucao_, instrucao), mostraPalavra(instrucao_, instrucao), {}};

    const auto mostraProfesso = mostraPalavra(professo_, professo);
    CampoMembro professoCampo{QStringLiteral("Professo"), 17, true, true, palavraEscolhida(professo_, professo),
                              [this, mostraProfesso](const QString &v) {
                                  txtprofesso->setText(v);
                                  mostraProfesso(txtprofesso->text());
                              },
                              {}};

    CampoMembro congregaCampo{QStringLiteral("OndeCongrega"), 18, true, true, palavraEscolhida(congrega_, congrega),
                              [this](const QString &v) {
                                  CBCongregacao->setEditText(v);
                                  if (v == QLatin1String("SEDE")) {
                                      congrega_->escolhe(Optsede);
                                      Optsede_Click();
                                  } else {
                                      congrega_->escolhe(Optcongregacao);
                                      Optcongregacao_Click();
                                      CBCongregacao->setEditText(v);
                                  }
                              },
                              {}};

    CampoMembro dataCadastro{QStringLiteral("dataCadastro"), 19, true, true,
                             [this] { return QVariant(DTPCadastro->date().toString(formatoData)); },
                             [this](const QString &v) {
                                 const QDate d = QDate::fromString(v, formatoData);
                                 if (d.isValid())
                                     defineData(DTPCadastro, d);
                             },
                             {}};

    const auto mostraSexo = mostraPalavra(sexo_, sexo);
    CampoMembro sexoCampo{QStringLiteral("Sexo"), 23, true, true, palavraEscolhida(sexo_, sexo),
                          [this, mostraSexo](const QString &v) {
                              txtsexo->setText(v);
                              mostraSexo(txtsexo->text());
                          },
                          {}};

    CampoMembro telefone = texto(QStringLiteral("Telefone"), 11, txttelefone);
    telefone.mostra = mostraTelefone;
    CampoMembro celular = texto(QStringLiteral("Celular"), 12, txtcelular);
    celular.mostra = mostraTelefone;

    // In the order a member is shown.
    campos_ = {
        codigo,
        texto(QStringLiteral("Membro"), 1, CbMembro),
        texto(QStringLiteral("Mes1"), 3, CBMes1),
        texto(QStringLiteral("Ano1"), 4, CBAno1),
        texto(QStringLiteral("Dia1"), 2, Cbdia1),
        texto(QStringLiteral("Pai"), 5, txtpai),
        texto(QStringLiteral("Mae"), 6, txtmae),
        ecivil,
        texto(QStringLiteral("Rua"), 8, txtrua),
        texto(QStringLiteral("bairro"), 9, txtbairro),
        texto(QStringLiteral("CIDADE"), 10, txtcidade),
        telefone,
        celular,
        texto(QStringLiteral("Email"), 13, txtemail),
        texto(QStringLiteral("profissão"), 14, txtprofissao),
        instrucaoCampo,
        texto(QStringLiteral("Nacionalidade"), 16, txtNacionalidade),
        professoCampo,
        congregaCampo,
        dataCadastro,
        texto(QStringLiteral("registro"), 20, txtregistro),
        texto(QStringLiteral("Naturalidade"), 21, txtnaturalidade),
        texto(QStringLiteral("AtaArrolamento"), 22, txtataarrolamento),
        sexoCampo,
        texto(QStringLiteral("Conjuge"), 26, txtconjuge),
        texto(QStringLiteral("Dia2"), 27, CBDia2),
        texto(QStringLiteral("Mes2"), 28, CBMes2),
        texto(QStringLiteral("Ano2"), 29, CBAno2),
        texto(QStringLiteral("nd"), -1, TXTND),
        texto(QStringLiteral("nd2"), -1, TXTND2),
        fixo(QStringLiteral("Transferido"), QStringLiteral("NÃO")),
        fixo(QStringLiteral("excluido"), QStringLiteral("NÃO")),
        fixo(QStringLiteral("Ativo"), QStringLiteral("SIM")),
        fixo(QStringLiteral("contagem"), QStringLiteral("1")),
        fixo(QStringLiteral("falecido"), QStringLiteral("0")),
        fixo(QStringLiteral("disciplina"), QStringLiteral("0")),
    };
}

QList<QPair<QString, QVariant>> UsrCadMembros::valoresGravados(bool cadastro) const
{
    QList<QPair<QString, QVariant>> valores;
    for (const CampoMembro &c : campos_) {
        if (!(cadastro ? c.cadastro : c.alteracao) || !c.valor)
            continue;
        const QVariant v = c.valor();
        if (v.isValid())
            valores << qMakePair(c.coluna, v);
    }
    return valores;
}

} // namespace tessavar
