#pragma once
// What the tests of the pastors', officers' and presence lists add to the
// calendar tests' folder: the program's own report window, as the main
// window's "Relatórios" creates it with every report family installed.

#include "calendario_teste.h"

#include "shell/lancamento.h"

#include <QDialog>

namespace tessavar::test {

class AmbienteListas : public AmbienteCalendario {
protected:
    // The report window the program opens, shown and active.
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

    static QString regua(int n) { return QString(n, QLatin1Char('_')); }
    static void clica(QWidget *botao) { QTest::mouseClick(botao, Qt::LeftButton); }
};

} // namespace tessavar::test
