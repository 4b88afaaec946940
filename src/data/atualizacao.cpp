// The upgrade steps that bring an older file up to date.
//
// The steps keep the data-definition statements the program has always run
// (Jet SQL); one interpreter turns each into what the engine can do, with the
// rule that what already exists is left alone.

#include "data/atualizacao.h"

#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "data/statement.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace tessavar {

using detail::quoteIdent;

namespace {

// The parsed form of one upgrade statement; tipo stays Desconhecido for any text interpreta does
// not recognise, and aplica then fails on it.
struct Comando {
    enum Tipo { CriaTabela, AdicionaColuna, AlteraColuna, Desconhecido };
    Tipo tipo = Desconhecido;
    QString tabela;
    QString coluna;
    QString tipoColuna; // the statement's own type text ("VARCHAR(60)", "INT", ...)
};

// Recognises only two shapes, split on single spaces after simplified(): exactly "CREATE TABLE
// name", or "ALTER TABLE t ADD|ALTER COLUMN c type..." with at least seven words. Keywords match
// in any case; table and column names keep the statement's spelling.
Comando interpreta(const QString &texto)
{
    Comando c;
    const QStringList p = texto.simplified().split(QLatin1Char(' '));
    auto eh = [&p](int i, const char *palavra) {
        return i < p.size() && p.at(i).compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    };
    // Exactly three words: "CREATE TABLE TBJunta" gives tabela "TBJunta"; a fourth word makes it
    // Desconhecido.
    if (p.size() == 3 && eh(0, "CREATE") && eh(1, "TABLE")) {
        c.tipo = Comando::CriaTabela;
        c.tabela = p.at(2);
    } else if (p.size() >= 7 && eh(0, "ALTER") && eh(1, "TABLE") && eh(4, "COLUMN")
               && (eh(3, "ADD") || eh(3, "ALTER"))) {
        c.tipo = eh(3, "ADD") ? Comando::AdicionaColuna : Comando::AlteraColuna;
        c.tabela = p.at(2);
        c.coluna = p.at(5);
        // Every word from the sixth on is the type: for "ALTER TABLE TBJunta ADD COLUMN Codigo
        // COUNTER PRIMARY KEY", tipoColuna is "COUNTER PRIMARY KEY".
        c.tipoColuna = p.mid(6).join(QLatin1Char(' '));
    }
    return c;
}

// The Jet auto-numbered key; the comparison ignores case and extra spaces.
bool ehChaveContador(const QString &tipoJet)
{
    return tipoJet.simplified().compare(QLatin1String("COUNTER PRIMARY KEY"), Qt::CaseInsensitive)
        == 0;
}

// The engine's declared type for a Jet type, without collation.
QString tipoMotor(const QString &tipoJet)
{
    // Upper-cased with all spaces removed, so "varchar (60)" and "VARCHAR(60)" both give
    // "VARCHAR(60)", and "Date" gives "DATE".
    QString t = tipoJet.toUpper();
    t.remove(QLatin1Char(' '));
    if (t == QLatin1String("INT") || t == QLatin1String("INTEGER") || t == QLatin1String("LONG"))
        return QStringLiteral("INTEGER");
    if (t == QLatin1String("DATE") || t == QLatin1String("DATETIME"))
        return QStringLiteral("DATE");
    // Any other type passes through upper-cased: "VARCHAR(200)" stays "VARCHAR(200)", "TEXT" stays
    // "TEXT".
    return t; // VARCHAR(n)
}

bool ehTexto(const QString &tipoMotorNormal)
{
    return tipoMotorNormal.startsWith(QLatin1String("VARCHAR"))
        || tipoMotorNormal.startsWith(QLatin1String("TEXT"))
        || tipoMotorNormal.startsWith(QLatin1String("CHAR"));
}

// The width of a VARCHAR(n), 0 when none.
int larguraTexto(const QString &tipoMotorNormal)
{
    // Only a bare VARCHAR with a number gives a width: "VARCHAR(60)" gives 60, while "VARCHAR",
    // "TEXT" or "CHAR(10)" give 0.
    static const QRegularExpression re(QStringLiteral("^VARCHAR\\((\\d+)\\)$"));
    const auto m = re.match(tipoMotorNormal);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Column definition for a column an upgrade step adds.
QString definicaoNova(const QString &tipoJet)
{
    // Checked before tipoMotor, which would turn "COUNTER PRIMARY KEY" into the unknown
    // "COUNTERPRIMARYKEY". Text columns compare without case: "VARCHAR(60)" becomes "VARCHAR(60)
    // COLLATE NOCASE", "INT" becomes "INTEGER".
    if (ehChaveContador(tipoJet))
        return tipoChaveContador();
    const QString t = tipoMotor(tipoJet);
    return ehTexto(t) ? t + QStringLiteral(" COLLATE NOCASE") : t;
}

[[noreturn]] void falha(int numero, const QString &descricao)
{
    throw DbError(numero, descricao);
}

// Finds the table in any case and returns the name as stored, so "tbmembros" gives "TBMembros";
// throws when there is no such table.
QString nomeReal(Connection &cn, const QString &tabela)
{
    const QVariant v = cn.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                "AND lower(name) = lower(?)"),
                                 {tabela});
    if (v.isNull())
        falha(erro::BaseMotor - 1, QStringLiteral("no such table: %1").arg(tabela));
    return v.toString();
}

// Returns the column's stored spelling, matched without case, or an empty string when the table
// has no such column.
QString colunaExistente(Connection &cn, const QString &tabela, const QString &coluna)
{
    for (const QString &c : cn.columns(tabela))
        if (c.compare(coluna, Qt::CaseInsensitive) == 0)
            return c;
    return QString();
}

void exigeAberta(Connection &cn)
{
    if (!cn.isOpen())
        falha(erro::ObjetoFechado, QStringLiteral("The connection is closed."));
}

// Whether a stored value turns into the target type; an empty value always does.
bool converte(const QVariant &valor, const QString &alvo)
{
    // Null and blank values always pass: they become NULL in the new column through
    // expressaoConvertida.
    if (valor.isNull())
        return true;
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return true;
    if (alvo == QLatin1String("INTEGER")) {
        // At most 18 digits, which always fits a 64-bit integer: "+12" and "-7" pass, "1.5", "12a"
        // and a 19-digit number do not.
        static const QRegularExpression inteiro(QStringLiteral("^[+-]?\\d{1,18}$"));
        return inteiro.match(texto).hasMatch();
    }
    // Three date forms are accepted: "5/3/2001" (day/month/year), "2001-03-05", or an ISO date and
    // time.
    if (alvo == QLatin1String("DATE")) {
        return QDate::fromString(texto, QStringLiteral("d/M/yyyy")).isValid()
            || QDate::fromString(texto, Qt::ISODate).isValid()
            || QDateTime::fromString(texto, Qt::ISODate).isValid();
    }
    const int largura = larguraTexto(alvo);
    // The width is checked on the untrimmed text: a value of 61 characters does not fit
    // VARCHAR(60). Types with no width, such as TEXT, take any value.
    return largura == 0 || valor.toString().size() <= largura;
}

// How a value is copied into the retyped column.
QString expressaoConvertida(const QString &coluna, const QString &alvo)
{
    const QString c = quoteIdent(coluna);
    // Blank and null become NULL; any other value is trimmed and then cast, which converte has
    // already checked holds an integer.
    if (alvo == QLatin1String("INTEGER"))
        return QStringLiteral("CASE WHEN %1 IS NULL OR trim(%1) = '' THEN NULL "
                              "ELSE CAST(trim(%1) AS INTEGER) END")
            .arg(c);
    // Blank becomes NULL. A null value also stays NULL, because trim(NULL) = '' is not true and
    // the ELSE branch copies it.
    if (alvo == QLatin1String("DATE"))
        return QStringLiteral("CASE WHEN trim(%1) = '' THEN NULL ELSE %1 END").arg(c);
    if (ehTexto(alvo))
        return QStringLiteral("CAST(%1 AS TEXT)").arg(c);
    return c;
}

// Retypes one column: the engine has no ALTER COLUMN, so the table is rebuilt
// with the same columns, order, key, collations and indexes, inside one
// transaction. Nothing changes when a value would not survive the conversion.
void retipaColuna(Connection &cn, const QString &tabelaPedida, const QString &colunaPedida,
                  const QString &tipoJet)
{
    // Both names are resolved to their stored spelling, because sqlite3_table_column_metadata and
    // the c == coluna match in the loop below need the exact names.
    const QString tabela = nomeReal(cn, tabelaPedida);
    const QString coluna = colunaExistente(cn, tabela, colunaPedida);
    if (coluna.isEmpty())
        falha(erro::CampoInexistente, QStringLiteral("no such column: %1").arg(colunaPedida));

    const QString alvo = tipoMotor(tipoJet);
    // The declared type is mapped the same way as the target. A column declared INT that is
    // retyped to INT ends here, and so does the Dia2 retype to VARCHAR(60) right after Dia2 is
    // added with that type, since the collation is not part of the declared type.
    if (tipoMotor(cn.columnType(tabela, coluna)) == alvo)
        return; // already the target type

    {
        // Every value is checked before anything is written. One value that will not convert
        // throws here, so the table is left as it was, with no transaction opened.
        Recordset valores;
        valores.open(QStringLiteral("SELECT %1 FROM %2").arg(quoteIdent(coluna), quoteIdent(tabela)), cn,
                     adOpenForwardOnly, adLockReadOnly);
        for (; !valores.eof(); valores.moveNext())
            if (!converte(valores.value(0), alvo))
                falha(erro::TipoIncompativel,
                      QStringLiteral("value of %1.%2 does not convert").arg(tabela, coluna));
        valores.close();
    }

    const QStringList colunas = cn.columns(tabela);
    const QByteArray tabelaUtf8 = tabela.toUtf8();
    QStringList defs, destino, origem;
    bool temAliasRowid = false, temAutoincremento = false;
    int chaves = 0;
    // Each column is rebuilt from its declared type, key, autoincrement, NOT NULL and collation,
    // in the table's own order.
    for (const QString &c : colunas) {
        const QByteArray cUtf8 = c.toUtf8();
        const char *tipoDecl = nullptr, *colacao = nullptr;
        int naoNulo = 0, chave = 0, autoinc = 0;
        if (sqlite3_table_column_metadata(cn.handle(), "main", tabelaUtf8.constData(),
                                          cUtf8.constData(), &tipoDecl, &colacao, &naoNulo, &chave,
                                          &autoinc)
            != SQLITE_OK)
            falha(erro::BaseMotor - 1, QString::fromUtf8(sqlite3_errmsg(cn.handle())));
        const bool alvoAqui = c == coluna;
        // A key column is refused, because retyping it could change whether it is the rowid alias.
        if (alvoAqui && chave)
            falha(erro::TipoIncompativel, QStringLiteral("a key column keeps its type"));
        // Only the target column takes its new type. Its NOT NULL and collation still come from
        // the metadata, so a NOCASE column stays NOCASE.
        QString tipo = alvoAqui ? alvo : QString::fromUtf8(tipoDecl ? tipoDecl : "");
        QString def = quoteIdent(c);
        if (!tipo.isEmpty())
            def += QLatin1Char(' ') + tipo;
        if (chave) {
            ++chaves;
            def += QStringLiteral(" PRIMARY KEY");
            if (autoinc) {
                def += QStringLiteral(" AUTOINCREMENT");
                temAutoincremento = true;
            }
            // Only a key declared exactly INTEGER is the engine's alias of the rowid; its values
            // carry the rowids over when they are copied.
            if (tipo.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                temAliasRowid = true;
        }
        if (naoNulo)
            def += QStringLiteral(" NOT NULL");
        // The engine reports BINARY for a column with no collation, so only other collations are
        // written out.
        if (colacao && qstricmp(colacao, "BINARY") != 0)
            def += QStringLiteral(" COLLATE ") + QString::fromUtf8(colacao);
        defs << def;
        destino << quoteIdent(c);
        origem << (alvoAqui ? expressaoConvertida(c, alvo) : quoteIdent(c));
    }
    // Counted after the loop, since one column marked as key in the metadata cannot show a
    // composite key.
    if (chaves > 1)
        falha(erro::TipoIncompativel, QStringLiteral("a table with a composite key is not retyped"));
    if (!temAliasRowid) {
        // Keep the rowids, so that rows still read back in their old order.
        destino.prepend(QStringLiteral("rowid"));
        origem.prepend(QStringLiteral("rowid"));
    }

    // The temporary table's name comes from the stored table name, so each table rebuilds under
    // its own name.
    const QString temporaria = QStringLiteral("tessavar_retipo_") + tabela;
    cn.execute(QStringLiteral("BEGIN"));
    try {
        QVariant sequencia;
        // Read before the drop, because dropping an AUTOINCREMENT table removes its
        // sqlite_sequence row; without it, the next number handed out could fall back.
        if (temAutoincremento)
            sequencia = cn.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                                  {tabela});
        // Read before the drop, which deletes the table's indexes. Indexes the engine creates
        // itself have no SQL and are skipped.
        QStringList indices;
        {
            Recordset r;
            r.open(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' "
                                  "AND tbl_name = ? AND sql IS NOT NULL"),
                   cn, adOpenForwardOnly, adLockReadOnly, {tabela});
            for (; !r.eof(); r.moveNext())
                indices << r.field(0);
            r.close();
        }

        // Drops a temporary table of the same name that an earlier interrupted rebuild may have
        // left.
        cn.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdent(temporaria)));
        cn.execute(QStringLiteral("CREATE TABLE %1 (%2)")
                       .arg(quoteIdent(temporaria), defs.join(QStringLiteral(", "))));
        // Copying in rowid order, with the rowid or its alias carried over, keeps each row's
        // number and its reading order.
        cn.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                       .arg(quoteIdent(temporaria), destino.join(QStringLiteral(", ")),
                            origem.join(QStringLiteral(", ")), quoteIdent(tabela)));
        cn.execute(QStringLiteral("DROP TABLE %1").arg(quoteIdent(tabela)));
        cn.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdent(temporaria), quoteIdent(tabela)));
        // When the table has no sequence row, UPDATE changes 0 rows and the INSERT adds one with
        // the saved value.
        if (!sequencia.isNull()) {
            if (cn.execute(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"),
                           {sequencia, tabela})
                == 0)
                cn.execute(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                           {tabela, sequencia});
        }
        // Index SQL names the original table, so it can only run after the rename has given that
        // name back.
        for (const QString &sql : indices)
            cn.execute(sql);
        cn.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // The rollback undoes the drop and the rename. A failing rollback is ignored so that the
        // first error is the one rethrown.
        ignorandoFalha([&cn] { cn.execute(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

// Runs statement `i` of a step's list. Failures are DbErrors; the caller skips them.
void aplica(Connection &cn, const QStringList &lista, int i)
{
    // cn.execute clears the connection's cached table layouts, so the next statement's column
    // check sees what this one added.
    exigeAberta(cn);
    const Comando c = interpreta(lista.at(i));
    switch (c.tipo) {
    // On success, the next statement in the list, the key's ADD COLUMN, then fails as a duplicate
    // column and is skipped. For TBJunta, "CREATE TABLE TBJunta" makes TBJunta(Codigo key), and
    // then Presidente and the rest are added.
    case Comando::CriaTabela: {
        if (cn.tableExists(c.tabela))
            falha(erro::BaseMotor - 1, QStringLiteral("table %1 already exists").arg(c.tabela));
        // The engine cannot create a table without columns: the key that the
        // next statement adds is created with it.
        const Comando chave = i + 1 < lista.size() ? interpreta(lista.at(i + 1)) : Comando();
        // The next statement must be a COUNTER PRIMARY KEY ADD on the same table, matched without
        // case; otherwise no table is created.
        if (chave.tipo != Comando::AdicionaColuna
            || chave.tabela.compare(c.tabela, Qt::CaseInsensitive) != 0
            || !ehChaveContador(chave.tipoColuna))
            falha(erro::BaseMotor - 1, QStringLiteral("a table needs a column"));
        cn.execute(QStringLiteral("CREATE TABLE %1 (%2 %3)")
                       .arg(quoteIdent(c.tabela), quoteIdent(chave.coluna), tipoChaveContador()));
        break;
    }
    case Comando::AdicionaColuna:
        // A missing table, or a column that already exists, fails before any change. Running a
        // step twice therefore adds nothing the second time.
        if (!cn.tableExists(c.tabela))
            falha(erro::BaseMotor - 1, QStringLiteral("no such table: %1").arg(c.tabela));
        if (!colunaExistente(cn, c.tabela, c.coluna).isEmpty())
            falha(erro::BaseMotor - 1, QStringLiteral("duplicate column name: %1").arg(c.coluna));
        // The table name is resolved to its stored spelling, and the column name is quoted, so
        // names such as DataOrganização are accepted.
        cn.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                       .arg(quoteIdent(nomeReal(cn, c.tabela)), quoteIdent(c.coluna),
                            definicaoNova(c.tipoColuna)));
        break;
    case Comando::AlteraColuna:
        retipaColuna(cn, c.tabela, c.coluna, c.tipoColuna);
        break;
    case Comando::Desconhecido:
        falha(erro::BaseMotor - 1, QStringLiteral("unknown statement: %1").arg(lista.at(i)));
    }
}

// Every step: open the shared connection, run each statement passing over the
// ones that fail, close the connection (the shared recordset is left alone).
void executaPasso(const QStringList &lista)
{
    // A failure to open is passed over too. If the connection is then not open, exigeAberta makes
    // each statement fail, and each failure is skipped.
    ignorandoFalha([] { AbreDB(); });
    // Each statement has its own guard, so a failure at i still lets i + 1 run.
    for (int i = 0; i < lista.size(); ++i)
        ignorandoFalha([&lista, i] { aplica(cn(), lista, i); });
    ignorandoFalha([] { cn().close(); });
}

// The statements of each step, in the order they run.

const QStringList listaTBJunta = {
    QStringLiteral("CREATE TABLE TBJunta"),
    QStringLiteral("ALTER TABLE TBJunta ADD COLUMN Codigo COUNTER PRIMARY KEY"),
    QStringLiteral("ALTER TABLE TBJunta ADD COLUMN Presidente VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBJunta ADD COLUMN Secretario VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBJunta ADD COLUMN Tesoureiro VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBJunta ADD COLUMN Ata VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBJunta ADD COLUMN Ano VARCHAR(60)"),
};

const QStringList listaTBPastores = {
    QStringLiteral("ALTER TABLE TBPastores ADD COLUMN Conjuge VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBPastores ADD COLUMN DiaCasamento VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBPastores ADD COLUMN MesCasamento VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBPastores ADD COLUMN AnoCasamento VARCHAR(60)"),
};

// Each statement names its own table. The two TBCongregacoes lines here run against
// TBCongregacoes, and once one step has added numero, the other step's Numero fails as a
// duplicate, matched without case.
const QStringList listaTBMembros = {
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN falecido VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN disciplina VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN AtaDisciplina VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN nd VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN nd2 VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN Ano VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN NumeroMes INT"),
    QStringLiteral("ALTER TABLE TBMembros ALTER COLUMN Dia1 INT"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN Dia2 VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ALTER COLUMN Dia2 VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN Mes2 VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN Ano2 VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN Conjuge VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN Nascimento date"),
    QStringLiteral("ALTER TABLE TBMembros ADD COLUMN CAsamento date"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN numero VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ALTER COLUMN Mes1 Date"),
};

const QStringList listaTBCongregacoes = {
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Igreja VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Endereco VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Numero VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Complemento VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Bairro VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Cidade VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN UF VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN DDD VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN CEP VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Fone VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Celular VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Email VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN Ano VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBCongregacoes ADD COLUMN NumeroProg VARCHAR(60)"),
};

const QStringList listaTabelasAviso = {
    QStringLiteral("CREATE TABLE TBFalecido"),
    QStringLiteral("ALTER TABLE TBFalecido ADD COLUMN Codigo COUNTER PRIMARY KEY"),
    QStringLiteral("ALTER TABLE TBFalecido ADD COLUMN Ajuste VARCHAR(60)"),
    QStringLiteral("CREATE TABLE TBAvisoOutros"),
    QStringLiteral("ALTER TABLE TBAvisoOutros ADD COLUMN Codigo COUNTER PRIMARY KEY"),
    QStringLiteral("ALTER TABLE TBAvisoOutros ADD COLUMN Aviso VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBAvisoOutros ADD COLUMN AvisoVelmora VARCHAR(60)"),
    QStringLiteral("CREATE TABLE TBAvisoUsando"),
    QStringLiteral("ALTER TABLE TBAvisoUsando ADD COLUMN Codigo COUNTER PRIMARY KEY"),
    QStringLiteral("ALTER TABLE TBAvisoUsando ADD COLUMN AvisoUsando VARCHAR(60)"),
};

// The last line widens TBRelMembros.Registro to VARCHAR(200); any value over 200 characters stops
// it.
const QStringList listaTBInstrucao = {
    QStringLiteral("CREATE TABLE TBInstrucao"),
    QStringLiteral("ALTER TABLE TBInstrucao ADD COLUMN Codigo COUNTER PRIMARY KEY"),
    QStringLiteral("ALTER TABLE TBInstrucao ADD COLUMN Instrucao VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TBRelMembros ALTER COLUMN Registro VARCHAR(200)"),
};

// Any of these columns already in the file is skipped; only the missing ones are added, as
// VARCHAR(60) COLLATE NOCASE or, for DataOrganização, DATE.
const QStringList listaTbIgrejas = {
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN Endereco VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN num VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN complemento VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN bairro VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN cidade VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN uf VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN cep VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN cp VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN cep2 VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN ddd VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN foneresidencial VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN fonecelular VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN email VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN DataOrganização Date"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN ordem VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN cnpj VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN homepage VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN ano VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN NumeroProg VARCHAR(60)"),
    QStringLiteral("ALTER TABLE TbIgrejas ADD COLUMN foneigreja VARCHAR(60)"),
};

const QStringList listaTBMeses = {
    QStringLiteral("ALTER TABLE TBMeses ADD COLUMN NumeroMes VARCHAR(60)"),
};

} // namespace

// Each public step runs its own list. Steps are independent and can run in any order or more than
// once.
void AtualizaTBJunta() { executaPasso(listaTBJunta); }
void AtualizaTBPastores() { executaPasso(listaTBPastores); }
void AtualizaTBMembros() { executaPasso(listaTBMembros); }
void AtualizaTBCongregacoes() { executaPasso(listaTBCongregacoes); }
void CriaTabelasAviso() { executaPasso(listaTabelasAviso); }
void CriaTBInstrucao() { executaPasso(listaTBInstrucao); }
void AtualizaTbIgrejas() { executaPasso(listaTbIgrejas); }
void AtualizaTBMeses() { executaPasso(listaTBMeses); }

} // namespace tessavar
