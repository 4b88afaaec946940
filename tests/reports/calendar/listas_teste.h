#pragma once
// What the tests of the pastors', officers' and presence lists share: the
// program's own report window (as the main window's "Relatórios" creates it)
// over a fresh database with one church row, a staging table's rows as
// stored (an unset column shown as "~"), and the five church header rows.

#include "../relatorios_teste.h"

#include "shell/lancamento.h"

#include <QDialog>
#include <QLineEdit>

namespace tessavar::test {

inline const QStringList &linhasIgrejaListas()
{
    static const QStringList l = {QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"),
                                  QStringLiteral("SÍNODO ESPÍRITO SANTO"), QStringLiteral("PRESBITÉRIO DE VITÓRIA"),
                                  QStringLiteral("IGREJA PRESBITERIANA DE SÃO JOÃO")};
    return l;
}

class AmbienteListas : public AmbienteRelatorios {
protected:
    void novoAmbienteListas()
    {
        novoAmbiente();
        const QStringList &l = linhasIgrejaListas();
        igreja(l.at(0), l.at(1), l.at(2), l.at(3));
    }

    // The report window the program opens, every family installed, shown and active.
    std::unique_ptr<UsrRelAniversarioSede> abreDoPrograma() const
    {
        const FabricaJanela fabrica = fabricaJanela(QStringLiteral("ChameleonBtn6"));
        if (!fabrica)
            qFatal("the report window is not wired in");
        std::unique_ptr<UsrRelAniversarioSede> w(qobject_cast<UsrRelAniversarioSede *>(fabrica(nullptr)));
        if (!w)
            qFatal("the report button opens another window");
        w->show();
        QApplication::setActiveWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("window not active");
        return w;
    }

    // A staging table's rows in append order, columns joined by "|", an
    // unset (null) column as "~".
    QStringList preparo(const QString &tabela, const QStringList &colunas) const
    {
        QStringList sel;
        for (const QString &c : colunas)
            sel << QStringLiteral("ifnull(\"%1\", '~')").arg(c);
        return pasta->rows(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(sel.join(QLatin1Char(',')), tabela));
    }

    // The five church header rows of a staging table of `n` columns.
    static QStringList cabecalho(int n)
    {
        const QString resto = QStringLiteral("|~").repeated(n - 1);
        QStringList l{resto};
        for (const QString &linha : linhasIgrejaListas())
            l << linha + resto;
        return l;
    }

    static QString regua(int n) { return QString(n, QLatin1Char('_')); }

    static void clica(QWidget *botao) { QTest::mouseClick(botao, Qt::LeftButton); }

    // Types over a combo's text, key by key; no pick.
    static void digitaNoCombo(QComboBox *c, const QString &texto)
    {
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(c->lineEdit(), texto);
    }
};

} // namespace tessavar::test
