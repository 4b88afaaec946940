// What a screen reader says of the report window's filter boxes, the window
// as the main window's button opens it: each combo, the presence list's date
// box and minutes box, and the professing options' frame, named by the
// caption beside it and related to that caption's label; the hidden boxes
// behind the reports have no caption.

#include "programa/programa.h"
#include "relatorios_teste.h"
#include "shell/lancamento.h"
#include "support/legendasleitor.h"

#include <QDialog>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

class TestLeitorRelatorios : public QObject, public AmbienteRelatorios {
    Q_OBJECT
private slots:
    void initTestCase() { registraJanelas(); }
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    void everyFilterIsNamedByItsCaption()
    {
        std::unique_ptr<QDialog> w(fabricaJanela(QStringLiteral("ChameleonBtn6"))(nullptr));
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString local = QStringLiteral("Local....");
        const QString mes = QStringLiteral("Mês......");
        const QList<LegendaDaCaixa> tabela = {
            {QStringLiteral("CBCongregacao"), {local}},
            {QStringLiteral("Frame3"), {QStringLiteral("Professos")}},
            {QStringLiteral("CBMes"), {mes}},
            {QStringLiteral("CBCongregacao2"), {local}},
            {QStringLiteral("Combo2"), {mes}},
            {QStringLiteral("Combo1"), {local}},
            {QStringLiteral("CBTipo"), {QStringLiteral("Tipo.....")}},
            {QStringLiteral("CBCampo"), {QStringLiteral("Campo.")}},
            {QStringLiteral("CBMembro3"), {QStringLiteral("Nome.....")}},
            {QStringLiteral("DtpAssembleia"), {QStringLiteral("Data da Assembléia")}},
            {QStringLiteral("txtata"), {QStringLiteral("Nº. da Ata da Assembléia")}},
            {QStringLiteral("CBDizimos"), {QStringLiteral("Local...")}},
        };
        // No reader finds what is carried out of sight: totals and counts,
        // the member sheet's day and year, the church header lines, and the
        // lists the reports are read into.
        confereJanela(*w, tabela, {}, {},
                      {QStringLiteral("qUANTOS"), QStringLiteral("Text1"), QStringLiteral("Text4"),
                       QStringLiteral("Text2"), QStringLiteral("quorum"), QStringLiteral("cbdia"),
                       QStringLiteral("CBAno"), QStringLiteral("CBIPB"), QStringLiteral("CBSINODO"),
                       QStringLiteral("CBPRESBITERIO"), QStringLiteral("CBIGREJA"), QStringLiteral("LstMembros"),
                       QStringLiteral("LstAniversario"), QStringLiteral("LstOficiais"), QStringLiteral("LstPastores"),
                       QStringLiteral("LstMembrosTransf"), QStringLiteral("LstMembrosExcluidos"),
                       QStringLiteral("LstMembrosRol"), QStringLiteral("LstDizimistas"), QStringLiteral("LstPresença"),
                       QStringLiteral("LstDados")});
    }
};

QTEST_MAIN(TestLeitorRelatorios)
#include "test_leitor_relatorios.moc"
