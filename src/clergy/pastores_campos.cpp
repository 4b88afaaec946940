// The pastor record as the window shows and stores it: one table of column,
// control and rules read by the pick and by both saves.

#include "clergy/pastores.h"

#include "controls/combos.h"
#include "controls/formulario.h"
#include "controls/listaregistros.h"
#include "controls/mascaras.h"
#include "controls/padraonumero.h"
#include "controls/seletordata.h"
#include "clergy/controlesclero.h"
#include "clergy/datacombos.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/erro.h"
#include "members/numeracao.h"
#include "shell/acessotexto.h"
#include "shell/conventions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <functional>
#include <optional>

namespace tessavar {

namespace {

const QString tabela = QStringLiteral("TBPastores");
const QString contador = QStringLiteral("TBNumeracaoPastor");

// The phone pattern applied to a phone read back: digits alone, blanks
// around them aside, are laid into it; any other value is left as it is.
QString formatoTelefone(const QString &valor)
{
    const QString t = valor.trimmed();
    return soDigitos(t) ? FormataNumero(t, padraoTelefone()) : valor;
}

} // namespace

UsrCadPastores::~UsrCadPastores() = default;

void UsrCadPastores::montaCampos()
{
    formulario_ = std::make_unique<Formulario>();
    Formulario &f = *formulario_;
    // Hidden list columns: the pick's buffer carries every column.
    const auto oculta = [](const QString &coluna) { return ColunaLista{coluna, 0}; };
    const auto caixa = [&f, &oculta](const QString &coluna, const CaixaFormulario &c) {
        f.adiciona(coluna, c, oculta(coluna));
    };
    caixa(QStringLiteral("Pastor"), CbMembro);
    // A registration always stores SIM (set by the save); an alteration the option.
    caixa(QStringLiteral("Ativo"),
          caixaOpcoes(ativo_, {{Option5, QStringLiteral("SIM")}, {Option7, QStringLiteral("NÃO")}}));
    const CaixaFormulario titular = caixaOpcoes(
        titularidade_, {{Option6, QStringLiteral("TITULAR")}, {Option4, QStringLiteral("AUXILIAR")}},
        [this](QRadioButton *o) {
            if (o == Option6)
                Option6_Click();
            else
                Option4_Click();
        });
    caixa(QStringLiteral("Titularidade"), CaixaFormulario([titular] { return titular.gravado(); },
                                                         [this, titular](const QString &t) {
                                                             mostraCampo_ = t == QLatin1String("AUXILIAR");
                                                             titular.mostra(t);
                                                         },
                                                         Option6));
    // The field follows the titularity: a titular pastor's is the mother
    // church whatever the combo shows; the combo shows an auxiliary's only.
    caixa(QStringLiteral("Campo"), CaixaFormulario(
                                       [this]() -> std::optional<QString> {
                                           QRadioButton *o = titularidade_->escolhida();
                                           if (!o)
                                               return std::nullopt;
                                           return o == Option6 ? QStringLiteral("SEDE") : CBCampo->currentText();
                                       },
                                       [this](const QString &t) {
                                           if (mostraCampo_)
                                               CBCampo->setEditText(t);
                                       },
                                       CBCampo));
    caixa(QStringLiteral("Dia"), Cbdia1);
    caixa(QStringLiteral("mes"), CBMes1);
    caixa(QStringLiteral("ano"), CBAno1);
    caixa(QStringLiteral("Pai"), txtpai);
    caixa(QStringLiteral("Mae"), txtmae);
    // The free-text box holds the stored status; a status other than the two
    // words is shown as "Outro" with its text.
    caixa(QStringLiteral("Ecivil"), CaixaFormulario(
                                        [this]() -> std::optional<QString> {
                                            QRadioButton *o = civil_->escolhida();
                                            if (!o)
                                                return std::nullopt;
                                            if (o == Option1)
                                                return QStringLiteral("CASADO");
                                            if (o == Option2)
                                                return QStringLiteral("SOLTEIRO");
                                            return Text2->text();
                                        },
                                        [this](const QString &t) {
                                            Text2->setText(t);
                                            if (t == QLatin1String("CASADO")) {
                                                civil_->escolhe(Option1);
                                                Option1_Click();
                                            } else if (t == QLatin1String("SOLTEIRO")) {
                                                civil_->escolhe(Option2);
                                                Option2_Click();
                                            } else {
                                                civil_->escolhe(Option3);
                                                Option3_Click();
                                            }
                                        },
                                        Option1));
    caixa(QStringLiteral("Rua"), txtrua);
    caixa(QStringLiteral("bairro"), txtbairro);
    caixa(QStringLiteral("CIDADE"), txtcidade);
    // The phones are listed through the numeric format of the list.
    for (const auto &fone : {qMakePair(QStringLiteral("Telefone"), txttelefone),
                             qMakePair(QStringLiteral("Celular"), txtcelular)})
        f.adiciona(CampoFormulario{fone.first, CaixaFormulario(fone.second), oculta(fone.first), QVariant(), false,
                                   formatoTelefone});
    // Swapped as stored records have them: the "Naturalidade" row's box is
    // kept in Email, the "Email" row's in Naturalidade.
    caixa(QStringLiteral("Email"), txtemail);
    caixa(QStringLiteral("Nacionalidade"), txtNacionalidade);
    caixa(QStringLiteral("Data"), DTPCadastro);
    caixa(QStringLiteral("registro"), txtregistro);
    caixa(QStringLiteral("Naturalidade"), txtnaturalidade);
    caixa(QStringLiteral("Dataeleicao"), DtpEleicao);
    caixa(QStringLiteral("Inicio"), CBPrimeiroAno);
    caixa(QStringLiteral("final"), CBUltimoAno);
    caixa(QStringLiteral("atapastor"), txtatapastor);
    caixa(QStringLiteral("Conjuge"), txtconjuge);
    caixa(QStringLiteral("Diacasamento"), Cbdia4);
    caixa(QStringLiteral("mescasamento"), CBMes4);
    caixa(QStringLiteral("anocasamento"), CBano4);

    nascimento_ = std::make_unique<DataCombos>(Cbdia1, CBMes1, CBAno1, QStringLiteral("Data de Nascimento."), nullptr);
    casamento_ = std::make_unique<DataCombos>(Cbdia4, CBMes4, CBano4, QStringLiteral("Data de Casamento"), Frame2);

    LstPastores = new ListaRegistros(f.colunasLista(), this);
    LstPastores->setObjectName(QStringLiteral("LstPastores"));
    escondeCarregador(LstPastores);
}

void UsrCadPastores::LoadPastores(int indice)
{
    comTratamento(rotulo(), QStringLiteral("LoadPastores"), [this, indice] {
        LstPastores->limpa();
        // The pastor picked, by his key: never another whose name begins
        // with the picked one.
        const QVariant chave = chaveRegistro(CbMembro->itemData(indice).toString());
        leLinhas(QStringLiteral("SELECT * FROM TBPastores WHERE codigo = ?"), {chave}, [this](Recordset &r) {
            LstPastores->adicionaLinha(formulario_->linhaLista(r));
        });
        if (LstPastores->linhas() > 0)
            LstPastores->selecionaLinha(LstPastores->linha(0));
    });
}

void UsrCadPastores::VerPastores()
{
    comTratamento(rotulo(), QStringLiteral("VerPastores"), [this] {
        if (LstPastores->linhas() == 0)
            return;
        const QTreeWidgetItem *item = LstPastores->linhaSelecionada();
        if (!item)
            item = LstPastores->linha(0);
        CBcodmembro = item->text(0);
        // Each text passes through its box's change rule, as typing does.
        formulario_->mostraLinha(item);
        // Those writes were the program's: the dates hold what is stored.
        nascimento_->mostrada();
        casamento_->mostrada();
    });
}

bool UsrCadPastores::datasConferem()
{
    // In their places on screen, top to bottom.
    return SeletorData::conferem({{DTPCadastro, QStringLiteral("Data")}})
           && nascimento_->confere() && casamento_->confere()
           && SeletorData::conferem({{DtpEleicao, QStringLiteral("Data Eleição/Designação")}});
}

void UsrCadPastores::cmdCadMembro_Click()
{
    comTratamento(rotulo(), QStringLiteral("cmdCadMembro_Click"), [this] {
        if (!CampoObrigatorio(CbMembro->currentText(), QStringLiteral("Você deve informar o nome do Pastor!"),
                              MsgIcon::Exclamation, CbMembro))
            return;
        if (!datasConferem())
            return;
        ValoresLinha valores = formulario_->valores(Gravacao::Inclusao);
        // Every new pastor serves, whatever the options show.
        defineValor(valores, QStringLiteral("Ativo"), QStringLiteral("SIM"));
        AbreDB();
        {
            // The pastor and the counter are written together or not at all.
            Transacao t;
            insereLinha(tabela, valores);
            gravaNumeracao(cn(), contador, 0, 1, txtregistro->text());
            t.commit();
        }
        FechaDB();
        MsgPadrao(QStringLiteral("Cadastro do Pastor ") + CbMembro->currentText()
                      + QStringLiteral(" efetuado com sucesso"),
                  MsgIcon::Exclamation);
        depoisDeGravar();
    });
}

void UsrCadPastores::cmdAlterarMembro_Click()
{
    comTratamento(rotulo(), QStringLiteral("cmdAlterarMembro_Click"), [this] {
        // No pastor on display: nothing is opened or written.
        bool ok = false;
        const qlonglong chave = CBcodmembro.trimmed().toLongLong(&ok);
        if (!ok)
            throw DbError(13, QStringLiteral("Tipo incompatível"), TESSAVAR_CALLER_LINE);
        if (!datasConferem())
            return;
        const ValoresLinha valores = formulario_->valores(Gravacao::Regravacao);
        AbreDB();
        regravaLinha(tabela, QStringLiteral("codigo"), chave, valores);
        FechaDB();
        MsgPadrao(QStringLiteral("Alteração do Cadastro do Pastor ") + CbMembro->currentText()
                      + QStringLiteral(" efetuada com sucesso"),
                  MsgIcon::Exclamation);
        depoisDeGravar();
    });
}

} // namespace tessavar
