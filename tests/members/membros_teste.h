#pragma once
// What the member register's tests share: the window's controls by their
// names, stored members seeded with bound values, the form filled as the
// user fills it, and the button states.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/seletordata.h"
#include "data/atualizacao.h"
#include "data/database.h"
#include "members/cadmembros.h"
#include "support/ambiente.h"
#include "support/gestos.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace tessavar::test {

// A fresh folder and seam for each test of the register: the member table
// brought up to date and one congregation besides the mother church.
struct AmbienteMembros : AmbienteJanelas {
    void novoCadastro()
    {
        novoAmbiente();
        AtualizaTBMembros();
        pasta->exec(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES ('JARDIM')"));
    }
    static std::unique_ptr<UsrCadMembros> abre() { return abreJanela<UsrCadMembros>(); }
};

// The register's controls by kind and object name.
inline QLineEdit *caixa(QWidget *j, const char *nome) { return filho<QLineEdit>(j, nome); }
inline QComboBox *combo(QWidget *j, const char *nome) { return filho<QComboBox>(j, nome); }
inline QRadioButton *opcao(QWidget *j, const char *nome) { return filho<QRadioButton>(j, nome); }
inline SeletorData *data(QWidget *j, const char *nome) { return filho<SeletorData>(j, nome); }
inline SeletorData *seletor(QWidget *j, const char *nome) { return filho<SeletorData>(j, nome); }
inline QPushButton *botao(QWidget *j, const char *nome) { return filho<QPushButton>(j, nome); }
inline ListaRegistros *lista(QWidget *j) { return filho<ListaRegistros>(j, "LstMembros"); }

// "C", "A", "E" for "Cadastrar", "Alterar", "Excluir" enabled, "-" disabled.
inline QString botoes(QWidget *j)
{
    return QStringLiteral("%1%2%3")
        .arg(botao(j, "cmdCadMembro")->isEnabled() ? QLatin1Char('C') : QLatin1Char('-'))
        .arg(botao(j, "cmdAlterarMembro")->isEnabled() ? QLatin1Char('A') : QLatin1Char('-'))
        .arg(botao(j, "Excluir")->isEnabled() ? QLatin1Char('E') : QLatin1Char('-'));
}

// The texts of every message shown, in order (error reports shortened to
// their procedure and description).
inline QStringList textos(const ScriptedUi &ui)
{
    QStringList t;
    for (const MessageShown &m : ui.messages) {
        const QString proc = procedimentoDoRelatorio(m);
        if (proc.isEmpty())
            t << m.text;
        else
            t << QStringLiteral("erro %1: %2").arg(proc, linhaDoRelatorio(m, QStringLiteral("Descrição")));
    }
    return t;
}

using Colunas = QList<QPair<QString, QString>>;

// Stores a member: an active one with a name, birth date and mother unless
// the columns say otherwise; its codigo.
inline QString semeia(const TestFolder &tf, const Colunas &colunas)
{
    Colunas todas = {{QStringLiteral("Membro"), QStringLiteral("MEMBRO")},
                     {QStringLiteral("Dia1"), QStringLiteral("5")},
                     {QStringLiteral("Mes1"), QStringLiteral("MARÇO")},
                     {QStringLiteral("Ano1"), QStringLiteral("1980")},
                     {QStringLiteral("Mae"), QStringLiteral("MARIA")},
                     {QStringLiteral("Ativo"), QStringLiteral("SIM")}};
    for (const auto &c : colunas) {
        bool trocou = false;
        for (auto &t : todas) {
            if (t.first == c.first) {
                t.second = c.second;
                trocou = true;
            }
        }
        if (!trocou)
            todas << c;
    }
    QStringList nomes, marcas;
    QVariantList valores;
    for (const auto &c : todas) {
        nomes << QLatin1Char('"') + c.first + QLatin1Char('"');
        marcas << QStringLiteral("?");
        valores << (c.second.isNull() ? QVariant() : QVariant(c.second));
    }
    Connection c;
    c.open(tf.dbPath(), senhaTeste());
    c.execute(QStringLiteral("INSERT INTO TBMembros (%1) VALUES (%2)")
                  .arg(nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
              valores);
    const QString codigo = c.scalar(QStringLiteral("SELECT max(codigo) FROM TBMembros")).toString();
    c.close();
    return codigo;
}

// A member with every column of the form set (a married woman at JARDIM).
inline Colunas completo(const QString &nome)
{
    return {{QStringLiteral("Membro"), nome},
            {QStringLiteral("Pai"), QStringLiteral("JOSÉ")},
            {QStringLiteral("Ecivil"), QStringLiteral("CASADO")},
            {QStringLiteral("Rua"), QStringLiteral("RUA B")},
            {QStringLiteral("bairro"), QStringLiteral("CENTRO")},
            {QStringLiteral("CIDADE"), QStringLiteral("SERRA")},
            {QStringLiteral("Telefone"), QStringLiteral("2733334444")},
            {QStringLiteral("Celular"), QStringLiteral("(27)99999-8888")},
            {QStringLiteral("Email"), QStringLiteral("a@b.c")},
            {QStringLiteral("profissão"), QStringLiteral("PROFESSORA")},
            {QStringLiteral("alfabetizacao"), QStringLiteral("ALFABETIZADO")},
            {QStringLiteral("Nacionalidade"), QStringLiteral("BRASILEIRA")},
            {QStringLiteral("Professo"), QStringLiteral("SIM")},
            {QStringLiteral("OndeCongrega"), QStringLiteral("JARDIM")},
            {QStringLiteral("dataCadastro"), QStringLiteral("10/01/2000")},
            {QStringLiteral("registro"), QStringLiteral("1.001")},
            {QStringLiteral("Naturalidade"), QStringLiteral("VITÓRIA")},
            {QStringLiteral("AtaArrolamento"), QStringLiteral("12")},
            {QStringLiteral("Sexo"), QStringLiteral("F")},
            {QStringLiteral("Conjuge"), QStringLiteral("PAULO")},
            {QStringLiteral("Dia2"), QStringLiteral("9")},
            {QStringLiteral("Mes2"), QStringLiteral("FEVEREIRO")},
            {QStringLiteral("Ano2"), QStringLiteral("2001")},
            {QStringLiteral("Transferido"), QStringLiteral("NÃO")},
            {QStringLiteral("excluido"), QStringLiteral("NÃO")},
            {QStringLiteral("falecido"), QStringLiteral("0")},
            {QStringLiteral("disciplina"), QStringLiteral("1")},
            {QStringLiteral("contagem"), QStringLiteral("1")},
            {QStringLiteral("DataProfesso"), QStringLiteral("01/01/1999")},
            {QStringLiteral("AtaProfesso"), QStringLiteral("5")},
            {QStringLiteral("DataExclusão"), QStringLiteral("02/02/2020")},
            {QStringLiteral("AtaDisciplina"), QStringLiteral("33")},
            {QStringLiteral("RolSeparado"), QStringLiteral("SIM")},
            {QStringLiteral("ano"), QStringLiteral("2020")},
            {QStringLiteral("NumeroMes"), QStringLiteral("3")}};
}

// The birth date as the user picks it in the picker.
inline void nascimento(QWidget *j, const QDate &d)
{
    data(j, "DTPicker")->setDate(d);
}

// A form that passes every check: a name, professing, male, at the mother
// church, born on the given day.
inline void preencheMinimo(QWidget *j, const QString &nome, const QDate &nasceu = QDate(1980, 3, 5))
{
    QComboBox *n = combo(j, "CbMembro");
    n->setFocus();
    digita(n->lineEdit(), nome);
    clica(opcao(j, "Opt1professo"));
    clica(opcao(j, "OptionM"));
    clica(opcao(j, "Optsede"));
    nascimento(j, nasceu);
}

// The list's row that shows a member's codigo.
inline int linhaDe(QWidget *j, const QString &codigo)
{
    ListaRegistros *l = lista(j);
    for (int i = 0; i < l->linhas(); ++i) {
        if (l->texto(i, 0) == codigo)
            return i;
    }
    return -1;
}

} // namespace tessavar::test
