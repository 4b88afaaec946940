// The database schema: the tables and rows of a delivered file.

#include "data/schema.h"

#include "data/connection.h"
#include "data/erro.h"
#include "data/password.h"
#include "data/statement.h"

#include <QVector>

namespace tessavar {

using detail::quoteIdent;

// The delivered tables below and the upgrade steps both take the counter key's type from here, so
// a key column gets the same declared type either way. AUTOINCREMENT keeps the engine from reusing
// a number that a deleted row freed.
QString tipoChaveContador()
{
    return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
}

namespace {

// Text columns fold case like the program's comparisons do; the data layer
// replaces NOCASE with Unicode folding on its connections.
const QString tipoTexto = QStringLiteral("VARCHAR(255) COLLATE NOCASE");
// The type of the columns named in Tabela::numericas; every other column gets tipoTexto.
const QString tipoNumero = QStringLiteral("INTEGER");

// One table described as data: criaTabelaSql turns it into CREATE TABLE, and tabelasObrigatorias
// uses only its name.
struct Tabela {
    QString nome;
    QString chave;         // key column, "" for none
    QStringList colunas;   // after the key, in order; text unless listed below
    // Matched by exact, case-sensitive name with QStringList::contains, so an entry spelled
    // differently from colunas leaves that column as text.
    QStringList numericas; // columns of `colunas` that hold numbers
};

// Built on the first call and shared by criaBancoEntregue and tabelasObrigatorias. A table added
// here is therefore both created in new files and required of opened ones.
const QVector<Tabela> &tabelasEntregues()
{
    static const QVector<Tabela> tabelas = {
        // Record tables. Dia1 is delivered as text: the member upgrade step
        // retypes it to a number.
        {QStringLiteral("TBMembros"), QStringLiteral("codigo"),
         {QStringLiteral("Membro"), QStringLiteral("Dia1"), QStringLiteral("Mes1"),
          QStringLiteral("Ano1"), QStringLiteral("Pai"), QStringLiteral("Mae"),
          QStringLiteral("Ecivil"), QStringLiteral("Rua"), QStringLiteral("bairro"),
          QStringLiteral("CIDADE"), QStringLiteral("Telefone"), QStringLiteral("Celular"),
          QStringLiteral("Email"), QStringLiteral("profissão"), QStringLiteral("alfabetizacao"),
          QStringLiteral("Nacionalidade"), QStringLiteral("Professo"),
          QStringLiteral("OndeCongrega"), QStringLiteral("dataCadastro"),
          QStringLiteral("registro"), QStringLiteral("Sexo"), QStringLiteral("Naturalidade"),
          QStringLiteral("AtaArrolamento"), QStringLiteral("Ativo"), QStringLiteral("contagem"),
          QStringLiteral("Transferido"), QStringLiteral("DataTransferecia"),
          QStringLiteral("AtaTransferencia"), QStringLiteral("Destino"),
          QStringLiteral("excluido"), QStringLiteral("DataExclusão"),
          QStringLiteral("AtaExclusão"), QStringLiteral("RolSeparado"),
          QStringLiteral("DataRol"), QStringLiteral("AtaRol"), QStringLiteral("DataProfesso"),
          QStringLiteral("AtaProfesso")},
         {}},
        {QStringLiteral("TbIgrejas"), QStringLiteral("codigo"),
         {QStringLiteral("Igreja"), QStringLiteral("Presbiterio"), QStringLiteral("Sinodo"),
          QStringLiteral("Nacional")},
         {}},
        {QStringLiteral("TBCongregacoes"), QStringLiteral("codigo"),
         {QStringLiteral("Congregacao")},
         {}},
        {QStringLiteral("TBPastores"), QStringLiteral("codigo"),
         {QStringLiteral("Pastor"), QStringLiteral("Ativo"), QStringLiteral("Titularidade"),
          QStringLiteral("Campo"), QStringLiteral("Dia"), QStringLiteral("mes"),
          QStringLiteral("ano"), QStringLiteral("Pai"), QStringLiteral("Mae"),
          QStringLiteral("Ecivil"), QStringLiteral("Rua"), QStringLiteral("bairro"),
          QStringLiteral("CIDADE"), QStringLiteral("Telefone"), QStringLiteral("Celular"),
          QStringLiteral("Email"), QStringLiteral("Nacionalidade"), QStringLiteral("Data"),
          QStringLiteral("registro"), QStringLiteral("Naturalidade"),
          QStringLiteral("Dataeleicao"), QStringLiteral("Inicio"), QStringLiteral("final"),
          QStringLiteral("atapastor")},
         {}},
        // Written by position: the column order is part of the format.
        {QStringLiteral("TBOficiais"), QStringLiteral("codigo"),
         {QStringLiteral("Membro"), QStringLiteral("CargoOficial"),
          QStringLiteral("DataInvestidura"), QStringLiteral("DataInicial"),
          QStringLiteral("DataFinal"), QStringLiteral("ata"), QStringLiteral("Ativo"),
          QStringLiteral("OndeCongrega"), QStringLiteral("ano")},
         {}},
        {QStringLiteral("TBSenha"), QStringLiteral("codigo"),
         {QStringLiteral("Usuario"), QStringLiteral("senha")},
         {}},
        {QStringLiteral("TBCargosConselho"), QStringLiteral("Codigo"),
         {QStringLiteral("Presidente"), QStringLiteral("VicePresidente"),
          QStringLiteral("Secretário"), QStringLiteral("Tesoureiro"), QStringLiteral("ata"),
          QStringLiteral("ano")},
         {}},

        // Lookups.
        {QStringLiteral("TBdias"), QStringLiteral("Codigo"), {QStringLiteral("Dia")}, {}},
        {QStringLiteral("TBMeses"), QStringLiteral("codigo"), {QStringLiteral("meses")}, {}},
        {QStringLiteral("TBAnos"), QStringLiteral("codigo"), {QStringLiteral("ano")}, {}},
        {QStringLiteral("TBTipoOficial"), QString(), {QStringLiteral("Cargo")}, {}},

        // Counters (by position).
        {QStringLiteral("TBNumeracao"), QStringLiteral("codigo"), {QStringLiteral("Numeracao")},
         {QStringLiteral("Numeracao")}},
        {QStringLiteral("TBNumeracaoPastor"), QStringLiteral("Codigo"),
         {QStringLiteral("Numeracao")}, {QStringLiteral("Numeracao")}},

        // Staging tables: no key, rows read back in the order appended.
        {QStringLiteral("TBRelNiver"), QString(),
         {QStringLiteral("Membro"), QStringLiteral("CIDADE"), QStringLiteral("OndeCongrega"),
          QStringLiteral("Dia1"), QStringLiteral("Mes1")},
         {}},
        {QStringLiteral("TBRelDizimistas"), QString(),
         {QStringLiteral("Membro"), QStringLiteral("dizimos"), QStringLiteral("ofertas"),
          QStringLiteral("total")},
         {}},
        {QStringLiteral("TBRelPastores"), QString(),
         {QStringLiteral("Pastor"), QStringLiteral("Campo"), QStringLiteral("Titularidade"),
          QStringLiteral("Inicio"), QStringLiteral("Fim")},
         {}},
        {QStringLiteral("TBRelMembros"), QString(),
         {QStringLiteral("Membro"), QStringLiteral("CIDADE"), QStringLiteral("OndeCongrega"),
          QStringLiteral("Celular"), QStringLiteral("Professo"), QStringLiteral("Registro")},
         {}},
        {QStringLiteral("TBRelDados"), QString(),
         {QStringLiteral("Membro"), QStringLiteral("Dados")},
         {}},
        {QStringLiteral("TBRelLista"), QString(),
         {QStringLiteral("Membro"), QStringLiteral("Assinatura")},
         {}},
        {QStringLiteral("TBRelOficiais"), QString(),
         {QStringLiteral("Membro"), QStringLiteral("CargoOficial"),
          QStringLiteral("OndeCongrega"), QStringLiteral("DataFinal")},
         {}},
    };
    return tabelas;
}

// For example, TBNumeracao gives CREATE TABLE "TBNumeracao" ("codigo" INTEGER PRIMARY KEY
// AUTOINCREMENT, "Numeracao" INTEGER). Every name goes through quoteIdent, so accented or
// mixed-case names are kept exactly as listed.
QString criaTabelaSql(const Tabela &t)
{
    QStringList defs;
    // The lookup TBTipoOficial and the staging tables have an empty key, so their definition
    // starts directly with the data columns.
    if (!t.chave.isEmpty())
        defs << quoteIdent(t.chave) + QLatin1Char(' ') + tipoChaveContador();
    for (const QString &c : t.colunas)
        defs << quoteIdent(c) + QLatin1Char(' ') + (t.numericas.contains(c) ? tipoNumero : tipoTexto);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(t.nome), defs.join(QStringLiteral(", ")));
}

// Runs inside the transaction criaBancoEntregue opens, after every table exists. An exception from
// any insert leaves through here, and the caller rolls back the tables together with the rows.
void preencheLinhas(Connection &cn, const QString &usuario, const QString &senha, int anoEntrega)
{
    // The login boxes force lower case, so the account is stored that way too.
    cn.execute(QStringLiteral("INSERT INTO TBSenha (Usuario, senha) VALUES (?, ?)"),
               {usuario.toLower(), hashSenha(senha.toLower())});

    // The code is given explicitly as i + 1, so JANEIRO is 1 and DEZEMBRO is 12.
    static const QStringList meses = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
        QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
        QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    for (int i = 0; i < meses.size(); ++i)
        cn.execute(QStringLiteral("INSERT INTO TBMeses (codigo, meses) VALUES (?, ?)"),
                   {i + 1, meses.at(i)});

    // Days go in as text because TBdias.Dia is a text column. Codigo comes from the counter, which
    // starts at 1 on the new table, so each code equals its day.
    for (int dia = 1; dia <= 31; ++dia)
        cn.execute(QStringLiteral("INSERT INTO TBdias (Dia) VALUES (?)"), {QString::number(dia)});

    // The rows run from 1900 to anoEntrega + 9 inclusive, so anoEntrega = 1950 gives 60 rows. When
    // anoEntrega + 9 is below 1900, the loop adds nothing.
    for (int ano = 1900; ano <= anoEntrega + 9; ++ano)
        cn.execute(QStringLiteral("INSERT INTO TBAnos (ano) VALUES (?)"), {QString::number(ano)});

    for (const QString &cargo : {QStringLiteral("PRESBÍTERO"), QStringLiteral("DIÁCONO"),
                                 QStringLiteral("TODOS")})
        cn.execute(QStringLiteral("INSERT INTO TBTipoOficial (Cargo) VALUES (?)"), {cargo});

    // Both counters start at zero in a single row. TBNumeracao gets codigo 1 from the counter of
    // its new table, while TBNumeracaoPastor gets Codigo 1 explicitly.
    cn.execute(QStringLiteral("INSERT INTO TBNumeracao (Numeracao) VALUES (0)"));
    cn.execute(QStringLiteral("INSERT INTO TBNumeracaoPastor (Codigo, Numeracao) VALUES (1, 0)"));
}

} // namespace

// Taken from the same list the creator uses, so the required tables and the created tables stay
// the same set.
QStringList tabelasObrigatorias()
{
    QStringList nomes;
    for (const Tabela &t : tabelasEntregues())
        nomes << t.nome;
    return nomes;
}

void criaBancoEntregue(Connection &cn, const QString &usuario, const QString &senha, int anoEntrega)
{
    // A single explicit transaction: the file either receives every table and row or, when
    // anything throws, none of them.
    cn.execute(QStringLiteral("BEGIN"));
    try {
        for (const Tabela &t : tabelasEntregues())
            cn.execute(criaTabelaSql(t));
        preencheLinhas(cn, usuario, senha, anoEntrega);
        cn.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // The rollback runs through ignorandoFalha, and then the bare throw rethrows the original
        // exception unchanged.
        ignorandoFalha([&cn] { cn.execute(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

} // namespace tessavar
