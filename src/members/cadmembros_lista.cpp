// The member register's lists: the name and code combos, the member list and
// its loads, the duplicate lookup, and the copy of a listed member into the
// form.

#include "members/cadmembros.h"

#include "base/clock.h"
#include "base/uiservices.h"
#include "controls/blocolinhas.h"
#include "controls/listaregistros.h"
#include "data/consulta.h"
#include "data/erro.h"
#include "members/regrasmembro.h"
#include "shell/conventions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

namespace tessavar {

BlocoLinhas UsrCadMembros::leMembros(const QString &filtro, const QVariantList &params, int line)
{
    // Only the columns the list carries, read by position into one block.
    BlocoLinhas linhas(LstMembros->columnCount());
    leLinhas(QStringLiteral("SELECT %1 FROM TBMembros WHERE %2 ORDER BY codigo").arg(formulario_.colunasLidas(), filtro),
             params, [&](Recordset &r) { formulario_.poeLinhaLida(r, linhas); }, line);
    return linhas;
}

bool UsrCadMembros::preencheLista(const BlocoLinhas &linhas, bool deixaEventos)
{
    if (deixaEventos) {
        // Pending events run once with the rows read and the connection
        // closed; a click then finds the list empty. A window closed meanwhile
        // takes no rows.
        QPointer<UsrCadMembros> guarda(this);
        ui().processEvents();
        if (!guarda || fechada_)
            return false;
    }
    const QList<QTreeWidgetItem *> itens = LstMembros->adicionaLinhas(linhas);
    // The first row read is the selected one, wherever the sort put it.
    LstMembros->selecionaLinha(itens.value(0));
    return true;
}

void UsrCadMembros::CarregaMembros()
{
    comTratamento(rotulo(), QStringLiteral("CarregaMembros"), [this] {
        CbMembro->limpa();
        CbMembro->clear();
        CBcodmembro->limpa();
        CBcodmembro->clear();
        QStringList nomes;
        QStringList codigos;
        leLinhas(QStringLiteral("SELECT Membro, codigo FROM TBMembros WHERE Ativo = ? ORDER BY codigo"),
                 {QStringLiteral("SIM")}, [&](Recordset &r) {
                     nomes << r.field(0);
                     codigos << r.field(1);
                 });
        CbMembro->adiciona(nomes);
        adicionaItens(CBcodmembro, codigos);
    });
}

void UsrCadMembros::LoadMembros()
{
    comTratamento(rotulo(), QStringLiteral("LoadMembros"), [this] {
        LstMembros->limpa();
        const BlocoLinhas linhas =
            leMembros(QStringLiteral("Ativo = ?"), {QStringLiteral("SIM")}, TESSAVAR_CALLER_LINE);
        preencheLista(linhas, true);
    });
}

void UsrCadMembros::LoadMembrosClick(const QString &nome)
{
    comTratamento(rotulo(), QStringLiteral("LoadMembrosClick"), [this, &nome] {
        LstMembros->limpa();
        preencheLista(leMembros(QStringLiteral("Ativo = ? AND Membro = ?"), {QStringLiteral("SIM"), nome},
                                TESSAVAR_CALLER_LINE),
                      false);
    });
}

void UsrCadMembros::LoadConfereNome()
{
    comTratamento(rotulo(), QStringLiteral("LoadConfereNome"), [this] {
        LstMembros->limpa();
        // Active or not, each row whole: a row picked from this list is a
        // member like any other.
        preencheLista(leMembros(QStringLiteral("Membro = ?"), {CbMembro->currentText()}, TESSAVAR_CALLER_LINE),
                      false);
    });
}

void UsrCadMembros::verconferenome()
{
    comTratamento(rotulo(), QStringLiteral("verconferenome"), [this] {
        const QTreeWidgetItem *linha = LstMembros->linhaSelecionada();
        if (LstMembros->linhas() == 0 || !linha)
            return;
        conferenome->setText(linha->text(1));
        conferemae->setText(linha->text(6));
        txtdia->setText(linha->text(2));
        txtmes->setText(linha->text(3));
        txtano->setText(linha->text(4));
    });
}

bool UsrCadMembros::ehDuplicado()
{
    // Every stored member of the name counts, not only the first: texts
    // compared exactly, case and accents included.
    for (int i = 0; i < LstMembros->linhas(); ++i) {
        const QTreeWidgetItem *l = LstMembros->linha(i);
        if (l->text(1) == CbMembro->currentText() && l->text(2) == Cbdia1->currentText()
            && l->text(3) == CBMes1->currentText() && l->text(4) == CBAno1->currentText()
            && l->text(6) == txtmae->text()) {
            conferenome->setText(l->text(1));
            conferemae->setText(l->text(6));
            txtdia->setText(l->text(2));
            txtmes->setText(l->text(3));
            txtano->setText(l->text(4));
            return true;
        }
    }
    return false;
}

void UsrCadMembros::mostraData(SeletorData *p, const QString &dia, int mes, const QString &ano)
{
    // A stored date that makes no date (empty, malformed) shows no date:
    // never the date of the member shown before.
    defineData(p, QDate(ano.trimmed().toInt(), mes, dia.trimmed().toInt()));
}

void UsrCadMembros::VerMembro()
{
    comTratamento(rotulo(), QStringLiteral("VerMembro"), [this] {
        CBDia2->setEditText(QString());
        CBMes2->setEditText(QString());
        CBAno2->setEditText(QString());
        // The marriage picker goes with its combos: a member without a
        // marriage date shows none.
        defineData(DTPicker2, QDate());
        const QTreeWidgetItem *linha = LstMembros->linhaSelecionada();
        // No row, no member shown: the buttons stay as they are.
        if (LstMembros->linhas() == 0 || !linha)
            return;
        HabilitaBotoes(cmdCadMembro, cmdAlterarMembro, Excluir, true);
        membroNaTela_ = true;
        CBcodmembro->setEditText(linha->text(0));
        formulario_.mostraLinha(linha);

        int mes = 0;
        leLinhas(QStringLiteral("SELECT codigo FROM TBMeses WHERE meses = ? ORDER BY codigo"),
                 {CBMes1->currentText()}, [&mes](Recordset &r) { mes = r.field(0).toInt(); });
        mostraData(DTPicker, Cbdia1->currentText(), mes, CBAno1->currentText());

        if (!CBDia2->currentText().isEmpty()) {
            int mes2 = 0;
            leLinhas(QStringLiteral("SELECT codigo FROM TBMeses WHERE meses LIKE ? ESCAPE '\\' ORDER BY codigo"),
                     {likePrefix(CBMes2->currentText())}, [&mes2](Recordset &r) { mes2 = r.field(0).toInt(); });
            mostraData(DTPicker2, CBDia2->currentText(), mes2, CBAno2->currentText());
        }
    });
}

void UsrCadMembros::CBMembro_Click()
{
    comTratamento(rotulo(), QStringLiteral("CBMembro_Click"), [this] {
        membroNaTela_ = false;
        LoadMembrosClick(CbMembro->currentText());
        VerMembro();
        if (membroNaTela_) {
            cmdCadMembro->setEnabled(false);
            cmdAlterarMembro->setEnabled(true);
        } else {
            // The name has no active member left: no code stays behind the form.
            CBcodmembro->setEditText(QString());
            estadoNovo();
        }
    });
}

void UsrCadMembros::LstMembros_ItemClick(QTreeWidgetItem *item)
{
    comTratamento(rotulo(), QStringLiteral("LstMembros_ItemClick"), [this, item] {
        if (Option2->isChecked() || Option3->isChecked()) {
            for (QWidget *w : std::initializer_list<QWidget *>{Label21, DTPicker2, Text2, Label6, txtconjuge})
                w->hide();
        }
        LstMembros->selecionaLinha(item);
        VerMembro();
    });
}

void UsrCadMembros::LstMembros_ColumnClick(int)
{
    // The list sorted itself by the header (OrdenaColuna); the order holds
    // for every later load while the window is open.
}

} // namespace tessavar
