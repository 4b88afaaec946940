#pragma once
// What the report window's tests share: a fresh folder whose database has
// the member columns, rows written straight into it, the window opened with
// its families, a combo's items and a pick from its list.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "data/database.h"
#include "data/schema.h"
#include "reports/relatorios.h"
#include "reports/rolmembros.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

#include <memory>

namespace tessavar::test {

// The month names as the delivered lookup table holds them.
inline const QStringList kMeses = {
    QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
    QStringLiteral("MAIO"),    QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
    QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};

class AmbienteRelatorios {
protected:
    void novoAmbiente()
    {
        pasta = std::make_unique<TestFolder>();
        tela = std::make_unique<ScriptedUi>();
        // The columns the member window adds as it opens (NumeroMes among them).
        AtualizaTBMembros();
        AtualizaTbIgrejas();
    }
    void fimAmbiente()
    {
        tela.reset();
        pasta.reset();
    }

    // Rows straight into the folder's database, in one transaction; a null
    // QVariant stores NULL.
    void insere(const QString &tabela, const QStringList &colunas, const QList<QVariantList> &linhas) const
    {
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        c.execute(QStringLiteral("BEGIN"));
        for (const QVariantList &l : linhas)
            c.execute(sql, l);
        c.execute(QStringLiteral("COMMIT"));
        c.close();
    }

    // An active member of a congregation.
    void membro(const QString &nome, const QVariant &congrega = QStringLiteral("SEDE"),
                const QVariant &sexo = QStringLiteral("F"), const QVariant &professo = QStringLiteral("SIM"),
                const QVariant &ativo = QStringLiteral("SIM"), const QVariant &contagem = QStringLiteral("1"),
                const QVariant &celular = QVariant()) const
    {
        insere(QStringLiteral("TBMembros"),
               {QStringLiteral("Membro"), QStringLiteral("OndeCongrega"), QStringLiteral("Sexo"),
                QStringLiteral("Professo"), QStringLiteral("Ativo"), QStringLiteral("contagem"),
                QStringLiteral("Celular"), QStringLiteral("CIDADE")},
               {{nome, congrega, sexo, professo, ativo, contagem, celular, QStringLiteral("VITÓRIA")}});
    }

    void igreja(const QString &nacional, const QString &sinodo, const QString &presbiterio, const QString &nome) const
    {
        insere(QStringLiteral("TbIgrejas"),
               {QStringLiteral("Nacional"), QStringLiteral("Sinodo"), QStringLiteral("Presbiterio"),
                QStringLiteral("Igreja")},
               {{nacional, sinodo, presbiterio, nome}});
    }

    // The window with the member roll installed, shown and active.
    std::unique_ptr<UsrRelAniversarioSede> abre(const QList<Instalador> &familias = {instalaRolMembros}) const
    {
        auto w = std::make_unique<UsrRelAniversarioSede>(familias);
        w->show();
        QApplication::setActiveWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window not active");
        return w;
    }

    std::unique_ptr<TestFolder> pasta;
    std::unique_ptr<ScriptedUi> tela;
};

inline QStringList itensDe(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// One column of every row of a list, top to bottom.
inline QStringList colunaDe(const ListaRegistros *l, int coluna)
{
    QStringList out;
    for (int i = 0; i < l->linhas(); ++i)
        out << l->texto(i, coluna);
    return out;
}

// Picks an entry in a combo's drop-down list with the keyboard, as the user does.
inline void escolheNaLista(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->showPopup();
    QAbstractItemView *v = c->view();
    QTRY_VERIFY(v->isVisible());
    v->setCurrentIndex(v->model()->index(i, 0));
    QTest::keyClick(v, Qt::Key_Return);
    QTRY_VERIFY(!v->isVisible());
}

} // namespace tessavar::test
