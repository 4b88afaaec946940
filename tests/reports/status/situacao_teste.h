#pragma once
// What the tests of the member-status lists and the member sheet share: a
// database with the church and the upgraded member columns, members and
// pastors seeded column by column, the report window with these rows
// installed, the staging rows as stored (unset columns shown as "~"), and a
// report's pages as PDF text.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "data/database.h"
#include "data/schema.h"
#include "reports/relatorios.h"
#include "reports/status/familias.h"
#include "reports/status/ficha.h"
#include "reports/status/inativos.h"
#include "support/ambiente.h"
#include "support/gestos.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"
#include "../pdftexto.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(tessavar::Inativo)

namespace tessavar::test {

using Colunas = QList<QPair<QString, QVariant>>;

// The church header lines every print starts with.
inline const QStringList &linhasIgreja()
{
    static const QStringList l = {QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"),
                                  QStringLiteral("SÍNODO ESPÍRITO SANTO"),
                                  QStringLiteral("PRESBITÉRIO DE VITÓRIA"),
                                  QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOÃO")};
    return l;
}

// The fixture's database: upgraded member and pastor columns, one church row.
inline void preparaBanco(TestFolder &tf)
{
    AtualizaTBMembros();
    AtualizaTBPastores();
    AtualizaTbIgrejas();
    Connection c;
    c.open(tf.dbPath(), senhaTeste());
    c.execute(QStringLiteral("INSERT INTO TbIgrejas (Nacional, Sinodo, Presbiterio, Igreja) VALUES (?, ?, ?, ?)"),
              {linhasIgreja().at(0), linhasIgreja().at(1), linhasIgreja().at(2), linhasIgreja().at(3)});
    c.close();
}

// Inserts one row with the columns given (the others null).
inline void insere(TestFolder &tf, const QString &tabela, const Colunas &colunas)
{
    QStringList nomes;
    QStringList marcas;
    QVariantList valores;
    for (const auto &c : colunas) {
        nomes << QLatin1Char('"') + c.first + QLatin1Char('"');
        marcas << QStringLiteral("?");
        valores << c.second;
    }
    Connection c;
    c.open(tf.dbPath(), senhaTeste());
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tabela, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
              valores);
    c.close();
}

// A staging table's rows in append order, columns joined by "|", an unset
// (null) column as "~".
inline QStringList linhasPreparo(TestFolder &tf, const QString &tabela)
{
    Connection c;
    c.open(tf.dbPath(), senhaTeste());
    const QStringList colunas = c.columns(tabela);
    c.close();
    QStringList sel;
    for (const QString &col : colunas)
        sel << QStringLiteral("ifnull(\"%1\", '~')").arg(col);
    return tf.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(sel.join(QLatin1Char(',')), tabela));
}

// The first `n` columns of every row of a list (key first), joined by "|".
inline QStringList conteudo(const ListaRegistros &l, int n)
{
    QStringList out;
    for (int i = 0; i < l.linhas(); ++i) {
        QStringList cols;
        for (int c = 0; c < n; ++c)
            cols << l.texto(i, c);
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

// Members whose flags sort them into the lists, and some that no list takes.
inline void semeiaMembros(TestFolder &tf)
{
    const QString sim = QStringLiteral("SIM");
    const QString nao = QStringLiteral("NÃO");
    auto membro = [&tf](int codigo, const QString &nome, const Colunas &outras) {
        Colunas c{{QStringLiteral("codigo"), codigo}, {QStringLiteral("Membro"), nome}};
        insere(tf, QStringLiteral("TBMembros"), c + outras);
    };
    membro(1, QStringLiteral("CARLOS TRANSFERIDO"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("Transferido"), sim}, {QStringLiteral("excluido"), nao},
            {QStringLiteral("falecido"), QStringLiteral("0")}, {QStringLiteral("disciplina"), QStringLiteral("0")},
            {QStringLiteral("DataTransferecia"), QStringLiteral("01/02/2020")},
            {QStringLiteral("AtaTransferencia"), QStringLiteral("12")},
            {QStringLiteral("Destino"), QStringLiteral("IP CENTRAL DE VITÓRIA")}});
    // Transferred and excluded: in both lists; no transfer date, minutes or destination.
    membro(2, QStringLiteral("ANA TRANSFERIDA E EXCLUÍDA"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("Transferido"), sim}, {QStringLiteral("excluido"), sim},
            {QStringLiteral("DataExclusão"), QStringLiteral("03/04/2021")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("13")}});
    // The death's minutes number stands in AtaExclusão.
    membro(3, QStringLiteral("BRUNO FALECIDO"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("excluido"), sim}, {QStringLiteral("falecido"), QStringLiteral("1")},
            {QStringLiteral("DataExclusão"), QStringLiteral("05/06/2022")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("31")}, {QStringLiteral("AtaDisciplina"), QStringLiteral("99")}});
    membro(4, QStringLiteral("DÉBORA ROL SEPARADO"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("RolSeparado"), sim},
            {QStringLiteral("DataRol"), QStringLiteral("07/08/2019")}, {QStringLiteral("AtaRol"), QStringLiteral("7")}});
    membro(5, QStringLiteral("EDUARDO EM DISCIPLINA"),
           {{QStringLiteral("Ativo"), sim}, {QStringLiteral("disciplina"), QStringLiteral("1")},
            {QStringLiteral("DataExclusão"), QStringLiteral("09/10/2023")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("55")}, {QStringLiteral("AtaDisciplina"), QStringLiteral("21")}});
    // Under discipline but inactive: not in the discipline list.
    membro(6, QStringLiteral("FÁTIMA INATIVA EM DISCIPLINA"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("disciplina"), QStringLiteral("1")},
            {QStringLiteral("Transferido"), nao}, {QStringLiteral("excluido"), nao}});
    // Active: never in the four inactive member lists, whatever its flags.
    membro(7, QStringLiteral("GUSTAVO ATIVO"),
           {{QStringLiteral("Ativo"), sim}, {QStringLiteral("Transferido"), sim}, {QStringLiteral("excluido"), sim},
            {QStringLiteral("RolSeparado"), sim}, {QStringLiteral("falecido"), QStringLiteral("1")},
            {QStringLiteral("disciplina"), QStringLiteral("0")}});
    // Every flag null: in no list.
    membro(8, QStringLiteral("HELENA SEM FLAGS"), {});
    // Lower-case flags: the database's comparison ignores case, accents included.
    membro(9, QStringLiteral("íris minúscula"),
           {{QStringLiteral("Ativo"), QStringLiteral("não")}, {QStringLiteral("Transferido"), QStringLiteral("sim")},
            {QStringLiteral("DataTransferecia"), QStringLiteral("10/10/2010")}});
    // Reactivated after the separate roll: keeps RolSeparado, leaves the list.
    membro(10, QStringLiteral("JOÃO REATIVADO"), {{QStringLiteral("Ativo"), sim}, {QStringLiteral("RolSeparado"), sim}});
}

inline void semeiaPastores(TestFolder &tf)
{
    auto pastor = [&tf](int codigo, const QString &nome, const QString &ativo, const Colunas &outras) {
        insere(tf, QStringLiteral("TBPastores"),
               Colunas{{QStringLiteral("codigo"), codigo}, {QStringLiteral("Pastor"), nome},
                       {QStringLiteral("Ativo"), ativo}} + outras);
    };
    pastor(1, QStringLiteral("REV. SERVINDO"), QStringLiteral("SIM"),
           {{QStringLiteral("Campo"), QStringLiteral("SEDE")}, {QStringLiteral("Titularidade"), QStringLiteral("TITULAR")},
            {QStringLiteral("Inicio"), QStringLiteral("2020")}, {QStringLiteral("final"), QStringLiteral("2030")}});
    pastor(2, QStringLiteral("REV. ANTIGO"), QStringLiteral("NÃO"),
           {{QStringLiteral("Campo"), QStringLiteral("SEDE")}, {QStringLiteral("Titularidade"), QStringLiteral("TITULAR")},
            {QStringLiteral("Inicio"), QStringLiteral("1990")}, {QStringLiteral("final"), QStringLiteral("2000")}});
    pastor(3, QStringLiteral("REV. ÁLVARO"), QStringLiteral("NÃO"),
           {{QStringLiteral("Campo"), QStringLiteral("JARDIM")}, {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")},
            {QStringLiteral("Inicio"), QStringLiteral("2001")}});
}

// The five header rows of a staging table of `n` columns.
inline QStringList cabecalho(int n)
{
    const QString resto = QStringLiteral("|~").repeated(n - 1);
    QStringList l{resto};
    for (const QString &linha : linhasIgreja())
        l << linha + resto;
    return l;
}

inline const QString kGuardaMembros = QStringLiteral("Não há relatório na lista. Clique no ícone Inativos.");
inline const QString kGuardaFicha =
    QStringLiteral("Não há relatório na lista. Defina o membro ou se deseja ficha em branco.");

// The seven opening rows of every sheet.
inline QStringList abertura()
{
    QStringList l{QStringLiteral("|~")};
    for (const QString &linha : linhasIgreja())
        l << linha + QStringLiteral("|~");
    l << QString(88, QLatin1Char('_')) + QStringLiteral("|~") << QStringLiteral("|~");
    return l;
}

inline const QStringList &rotulos()
{
    static const QStringList r = {
        QStringLiteral("NOME DO MEMBRO:"), QStringLiteral("SEXO: (M=MASCULINO / F=FEMININO):"),
        QStringLiteral("NOME DO PAI:"), QStringLiteral("NOME DA MÃE:"), QStringLiteral("NATURALIDADE:"),
        QStringLiteral("NACIONALIDADE:"), QStringLiteral("DATA DE NASCIMENTO:"), QStringLiteral("PROFISSÃO:"),
        QStringLiteral("ALFABETIZAÇÃO:"), QStringLiteral("ESTADO CIVIL:"), QStringLiteral("CÔNJUGE:"),
        QStringLiteral("ENDEREÇO: RUA:"), QStringLiteral("BAIRRO:"), QStringLiteral("CIDADE:"),
        QStringLiteral("TELEFONE:"), QStringLiteral("CELULAR:"), QStringLiteral("E.MAIL:"),
        QStringLiteral("MEMBRO PROFESSO?::"), QStringLiteral("ONDE CONGREGA:"), QStringLiteral("DATA DO CADASTRO:"),
        QStringLiteral("NÚMERO DO REGISTRO:"), QStringLiteral("NÚMERO DA ATA DE ARROLAMENTO:")};
    return r;
}

// A LstDados entry: sub-items 1 to 24.
inline QStringList entrada(const QString &nome, const QString &dia, const QString &mes, const QString &ano,
                    const QString &pai = QStringLiteral("JOSÉ DA SILVA"))
{
    return {nome, dia, mes, ano, pai, QStringLiteral("ANA DA SILVA"), QStringLiteral("CASADO"),
            QStringLiteral("RUA DAS FLORES, 10"), QStringLiteral("CENTRO"), QStringLiteral("VITÓRIA"),
            QStringLiteral("(27)3333-4444"), QStringLiteral("(27)99988-7766"), QStringLiteral("maria@example.invalid"),
            QStringLiteral("PROFESSORA"), QStringLiteral("SUPERIOR"), QStringLiteral("BRASILEIRA"),
            QStringLiteral("SIM"), QStringLiteral("SEDE"), QStringLiteral("02/03/2015"), QStringLiteral("1.234"),
            QStringLiteral("SERRA"), QStringLiteral("F"), QStringLiteral("45"), QStringLiteral("PAULO SOUZA")};
}

// The 22 rows of an entry, in label order.
inline QStringList linhasEntrada(const QStringList &e)
{
    const QStringList valores = {e[0],  e[21], e[4],  e[5],  e[20], e[15], e[1] + QStringLiteral(" de ") + e[2] +
                                 QStringLiteral(" de ") + e[3], e[13], e[14], e[6],  e[23], e[7],  e[8],
                                 e[9],  e[10], e[11], e[12], e[16], e[17], e[18], e[19], e[22]};
    QStringList l;
    for (int i = 0; i < rotulos().size(); ++i)
        l << rotulos().at(i) + QLatin1Char('|') + valores.at(i);
    return l;
}

// The TBMembros columns of LstDados's sub-items 1 to 24.
inline const QStringList &colunasDados()
{
    static const QStringList c = {
        QStringLiteral("Membro"),        QStringLiteral("Dia1"),          QStringLiteral("Mes1"),
        QStringLiteral("Ano1"),          QStringLiteral("Pai"),           QStringLiteral("Mae"),
        QStringLiteral("Ecivil"),        QStringLiteral("Rua"),           QStringLiteral("bairro"),
        QStringLiteral("CIDADE"),        QStringLiteral("Telefone"),      QStringLiteral("Celular"),
        QStringLiteral("Email"),         QStringLiteral("profissão"),     QStringLiteral("alfabetizacao"),
        QStringLiteral("Nacionalidade"), QStringLiteral("Professo"),      QStringLiteral("OndeCongrega"),
        QStringLiteral("dataCadastro"),  QStringLiteral("registro"),      QStringLiteral("Naturalidade"),
        QStringLiteral("Sexo"),          QStringLiteral("AtaArrolamento"), QStringLiteral("Conjuge")};
    return c;
}

// A member row holding an entry's values, active or not.
inline void insereMembro(TestFolder &tf, int codigo, const QStringList &e, const QString &ativo = QStringLiteral("SIM"))
{
    Colunas c{{QStringLiteral("codigo"), codigo}, {QStringLiteral("Ativo"), ativo}};
    for (int i = 0; i < e.size(); ++i)
        c << qMakePair(colunasDados().at(i), QVariant(e.at(i)));
    insere(tf, QStringLiteral("TBMembros"), c);
}

// The blank sheet: the opening rows, then every label but "CÔNJUGE:" over a
// line of 38 underscores.
inline QStringList linhasFichaEmBranco()
{
    QStringList l = abertura();
    for (const QString &r : rotulos()) {
        if (r != QStringLiteral("CÔNJUGE:"))
            l << r + QLatin1Char('|') + QString(38, QLatin1Char('_'));
    }
    return l;
}

// The guard of each kind: its data rows (`tipo`, `texto`).
inline void dadosGuarda()
{
    QTest::addColumn<Inativo>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::newRow("ex-pastores") << Inativo::ExPastores
                                 << QStringLiteral("Não há relatório na lista. Clique no ícone Pastores.");
    QTest::newRow("transferidos") << Inativo::Transferidos << kGuardaMembros;
    QTest::newRow("excluídos") << Inativo::Excluidos << kGuardaMembros;
    QTest::newRow("rol separado") << Inativo::RolSeparado << kGuardaMembros;
    QTest::newRow("falecidos") << Inativo::Falecidos << kGuardaMembros;
    QTest::newRow("disciplina") << Inativo::Disciplina << kGuardaMembros;
}

// A guard stopped the print: one information box with this text, no preview.
inline void umaGuarda(const ScriptedUi &ui, const QString &texto)
{
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(ui.messages[0].text, texto);
    QCOMPARE(ui.messages[0].icon, MsgIcon::Information);
    QCOMPARE(ui.messages[0].buttons, MsgButtons::Ok);
    QVERIFY(ui.reports.isEmpty());
}

// A fresh folder whose database has the church, and the report window once
// a test opens it.
struct AmbienteSituacao : AmbienteJanelas {
    void abre()
    {
        novoAmbiente();
        preparaBanco(*pasta);
    }
    void fecha()
    {
        w.reset();
        fimAmbiente();
    }
    QStringList preparo(const QString &tabela) const { return linhasPreparo(*pasta, tabela); }

    std::unique_ptr<UsrRelAniversarioSede> w;
};

// The report window with the member-status and member-sheet rows installed
// (and any others given), shown and active.
inline std::unique_ptr<UsrRelAniversarioSede> abreRelatorios(const QList<Instalador> &outras = {})
{
    auto w = std::make_unique<UsrRelAniversarioSede>(outras + QList<Instalador>{instalaInativos, instalaFichaMembro});
    if (!mostraAtiva(w.get()))
        qWarning("window not active");
    return w;
}

// The text of a previewed report's pages, as a PDF reader extracts it.
inline QString textoDaPrevia(const ReportRequest &pedido)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("r.pdf"));
    {
        QPdfWriter pdf(caminho);
        pdf.setPageLayout(pedido.pageLayout);
        pdf.setResolution(1440);
        if (!pedido.paint(&pdf))
            return QString();
    }
    return textoPdf(caminho);
}

} // namespace tessavar::test
