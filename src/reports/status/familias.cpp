// The member-status and member-sheet rows of the report window.

#include "reports/status/familias.h"

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/padraonumero.h"
#include "data/consulta.h"
#include "reports/relatorios.h"
#include "reports/rolmembros.h"
#include "reports/status/ficha.h"
#include "reports/status/inativos.h"

#include <QRadioButton>

namespace tessavar {

namespace {

// The columns of LstDados's sub-items 1 to 24, in order.
QString colunasDados()
{
    // With codigo first in the select, these names become LstDados sub-items 1 to 24 in this
    // order, and rotulosFicha numbers its rows by it. Telefone and Celular are 11 and 12
    // (subTelefone, subCelular), and Dia1, Mes1 and Ano1 are 2 to 4, which valorFicha joins.
    // Moving a name shifts every number after it.
    return QStringLiteral("Membro, Dia1, Mes1, Ano1, Pai, Mae, Ecivil, Rua, bairro, CIDADE, Telefone, Celular, "
                          "Email, \"profissão\", alfabetizacao, Nacionalidade, Professo, OndeCongrega, "
                          "dataCadastro, registro, Naturalidade, Sexo, AtaArrolamento, Conjuge");
}

} // namespace

// Clears the Frame4 choice only when it is Option1, Option3 or Option4. With Option6, Option7 or
// Option8 chosen (Falecidos, for example), the choice stays.
void ChameleonBtn12_Click(UsrRelAniversarioSede &janela)
{
    GrupoOpcoes *grupo = janela.grupo(GrupoRel::Inativos);
    const QRadioButton *escolhida = grupo->escolhida();
    for (OpcaoRel o : {OpcaoRel::Option1, OpcaoRel::Option3, OpcaoRel::Option4}) {
        if (escolhida == janela.opcao(o))
            grupo->limpa();
    }
}

void imprimirinativos_Click(UsrRelAniversarioSede &janela)
{
    // The options in the order the print tests them; the first chosen decides.
    for (const TipoInativo &t : tiposInativos()) {
        // imprimeInativos reloads the kind's list itself, so the print does not depend on what the
        // list held before.
        if (janela.opcao(t.opcao)->isChecked()) {
            imprimeInativos(t, *janela.lista(t.lista), janela.igreja());
            return;
        }
    }
}

void instalaInativos(UsrRelAniversarioSede &janela)
{
    janela.aoClicar(BotaoRel::ChameleonBtn12, QStringLiteral("ChameleonBtn12_Click"),
                    [&janela] { ChameleonBtn12_Click(janela); });
    for (const TipoInativo &t : tiposInativos()) {
        // t refers into the static table of tiposInativos, which lives until the program ends, so
        // capturing it by reference stays valid.
        janela.aoOpcao(t.opcao, janela.opcao(t.opcao)->objectName() + QStringLiteral("_Click"), [&janela, &t] {
            // Excluidos, Falecidos and Disciplina share LstMembrosExcluidos, so each of their
            // options refills it with its own records.
            janela.colocaLista(t.lista);
            carregaInativos(t, *janela.lista(t.lista));
        });
    }
    janela.aoClicar(BotaoRel::imprimirinativos, QStringLiteral("imprimirinativos_Click"),
                    [&janela] { imprimirinativos_Click(janela); });
}

void carregaDadosMembro(const QString &nome, ListaRegistros &lista)
{
    // Ativo is compared with = here, not by LIKE as the inactive kinds compare it.
    carregaLista(lista,
                 QStringLiteral("SELECT codigo, %1 FROM TBMembros WHERE Ativo = ? AND Membro = ?").arg(colunasDados()),
                 {QStringLiteral("SIM"), nome}, [](QStringList &valores) {
                     for (int i : {subTelefone, subCelular})
                         valores[i] = FormataNumero(valores.at(i), padraoTelefone());
                 });
}

void ChameleonBtn8_Click(UsrRelAniversarioSede &janela)
{
    janela.combo(ComboRel::CBMembro3)->limpa();
    LoadMembrosCongrega(janela);
}

void LoadDadosMembro(UsrRelAniversarioSede &janela)
{
    // Two active members with the same name both land in LstDados, and the sheet then prints both.
    carregaDadosMembro(janela.combo(ComboRel::CBMembro3)->currentText(), *janela.lista(ListaRel::LstDados));
}

void PreencheFicha(UsrRelAniversarioSede &janela)
{
    const ListaRegistros &dados = *janela.lista(ListaRel::LstDados);
    if (dados.linhas() == 0)
        return;
    // Shown for the user; the sheet prints each entry's own birth date.
    janela.combo(ComboRel::cbdia)->setEditText(dados.texto(0, 2));
    janela.combo(ComboRel::CBMes)->escreve(dados.texto(0, 3));
}

void ImprimirFicha_Click(UsrRelAniversarioSede &janela)
{
    const bool emBranco = janela.opcao(OpcaoRel::OptFichaEm)->isChecked();
    // With OptFichaEm checked, the rows are ignored. CBMembro3 is emptied only after the preview
    // closes, and not when the guard stops the print.
    imprimeFicha(janela.linhasDe(ListaRel::LstDados), emBranco, janela.igreja(),
                 [&janela] { janela.combo(ComboRel::CBMembro3)->limpa(); });
}

void instalaFichaMembro(UsrRelAniversarioSede &janela)
{
    janela.aoClicar(BotaoRel::ChameleonBtn8, QStringLiteral("ChameleonBtn8_Click"),
                    [&janela] { ChameleonBtn8_Click(janela); });
    // The load must come first, because PreencheFicha reads the first row of LstDados that the
    // load has just filled.
    janela.aoEscolher(ComboRel::CBMembro3, QStringLiteral("CBMembro3_Click"), [&janela] {
        LoadDadosMembro(janela);
        PreencheFicha(janela);
    });
    janela.aoClicar(BotaoRel::ImprimirFicha, QStringLiteral("ImprimirFicha_Click"),
                    [&janela] { ImprimirFicha_Click(janela); });
}

} // namespace tessavar
