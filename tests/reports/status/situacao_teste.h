#pragma once
// What the tests of the member-status lists and the member sheet share: a
// database with the church and the upgraded member columns, members and
// pastors seeded column by column, the staging rows as stored (unset
// columns shown as "~"), and a report's pages as PDF text.

#include "church/combos.h"
#include "church/listaregistros.h"
#include "data/database.h"
#include "data/schema.h"
#include "reports/status/ficha.h"
#include "reports/status/inativos.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"
#include "../pdftexto.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
