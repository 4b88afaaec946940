// What a screen reader says of the boxes of the church, congregations,
// council and deacons' board windows: each is named by the caption left of
// it and related to that caption's label; the masked boxes and the editable
// combos too.

#include "church/congregacoes.h"
#include "church/conselho.h"
#include "church/igrejas.h"
#include "church/junta.h"
#include "support/ambiente.h"
#include "support/gestos.h"
#include "support/legendasleitor.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The expectations for one window: how to open it, and the four lists handed to confereJanela in
// this field order.
struct JanelaLegendas {
    // Must return a new window on each call, because each data row takes ownership of it through a
    // unique_ptr.
    std::function<QWidget *()> abre;
    // Pairs a box's object name with the caption text expected to name it.
    QList<LegendaDaCaixa> legendas;
    QStringList semLegenda;  // boxes no caption names
    QStringList semCaixa;    // captions that name no box
    QStringList escondidas;  // controls no reader finds
};

// The address block both registers share, as the screen shows it.
QList<LegendaDaCaixa> endereco()
{
    // Appended after each register's own first boxes, so both registers' lists end with these
    // twelve pairs in this order.
    return {
        {QStringLiteral("txtigreja"), {QStringLiteral("Igreja:")}},
        {QStringLiteral("txtendereco"), {QStringLiteral("Endereço:")}},
        {QStringLiteral("txtnum"), {QStringLiteral("Nº:")}},
        {QStringLiteral("txtcomplemento"), {QStringLiteral("Complem.:")}},
        {QStringLiteral("txtbairro"), {QStringLiteral("Bairro:")}},
        {QStringLiteral("txtcidade"), {QStringLiteral("Cidade:")}},
        {QStringLiteral("CBUF"), {QStringLiteral("UF:")}},
        {QStringLiteral("txtcep"), {QStringLiteral("CEP:")}},
        {QStringLiteral("txtddd"), {QStringLiteral("Fone:DDD:")}},
        {QStringLiteral("txtfone"), {QStringLiteral("Fone Igreja")}},
        {QStringLiteral("txtcelular"), {QStringLiteral("Celular")}},
        {QStringLiteral("txtemail"), {QStringLiteral("E.mail")}},
    };
}

// The expected names keep the dot leaders that the captions show on screen; the council and
// deacons' board share these captions.
const QString ano = QStringLiteral("Ano Eclesiástico........................");
const QString presidente = QStringLiteral("Presidente.................................");
const QString secretario = QStringLiteral("Secretário..................................");
const QString tesoureiro = QStringLiteral("Tesoureiro.................................");
const QString ata = QStringLiteral("Ata nº.........................................");

// Built anew on every call and keyed by the data row's name; QMap keeps the keys sorted, so the
// rows run in that order.
QMap<QString, JanelaLegendas> janelas()
{
    // Church and congregations expect every caption to name a box; the council and deacons' board
    // also list one caption that names no box and two controls kept out of sight.
    return {
        {QStringLiteral("church"),
         {[] { return new USRIgrejas; },
          QList<LegendaDaCaixa>{{QStringLiteral("txtsinodo"), {QStringLiteral("Sínodo")}},
                                {QStringLiteral("txtpresbiterio"), {QStringLiteral("Presbitério")}}}
              + endereco(),
          {},
          {},
          {}}},
        {QStringLiteral("congregations"),
         {[] { return new UsrCongregacoes; },
          QList<LegendaDaCaixa>{{QStringLiteral("txtCongregacao"), {QStringLiteral("Congregação:")}}} + endereco(),
          {},
          {},
          {}}},
        {QStringLiteral("council"),
         {[] { return new UsrCargosConselho; },
          {{QStringLiteral("CBAno"), {ano}},
           {QStringLiteral("CBPresidente"), {presidente}},
           {QStringLiteral("CBVice"), {QStringLiteral("Vice-Presidente.........................")}},
           {QStringLiteral("CBSecretario"), {secretario}},
           {QStringLiteral("CBTesoureiro"), {tesoureiro}},
           {QStringLiteral("txtata"), {ata}}},
          // The list's caption, which no reader takes for a list's name; the
          // code and the year's rows, carried out of sight.
          {},
          {QStringLiteral("Membros:")},
          {QStringLiteral("cbcodigo"), QStringLiteral("LstConselho1")}}},
        {QStringLiteral("deacons' board"),
         {[] { return new UsrJunta; },
          {{QStringLiteral("CBAno"), {ano}},
           {QStringLiteral("CBPresidente"), {presidente}},
           {QStringLiteral("CBSecretario"), {secretario}},
           {QStringLiteral("CBTesoureiro"), {tesoureiro}},
           {QStringLiteral("txtata"), {ata}}},
          {},
          {QStringLiteral("Membros:")},
          {QStringLiteral("cbcodigo"), QStringLiteral("LstJunta1")}}},
    };
}

} // namespace

// AmbienteJanelas supplies the test folder (pasta) and the environment setup and teardown used
// around each row.
class TestLeitorIgreja : public QObject, public AmbienteJanelas {
    Q_OBJECT
private slots:
    // Runs before each data row, so every window opens on a freshly made folder.
    void init()
    {
        novoAmbiente();
        // Every row's window opens with this one church already stored.
        pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
    }
    // QtTest runs this after each row, even a failing one, so the next row's init starts clean.
    void cleanup() { fimAmbiente(); }

    void everyBoxIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("janela");
        // One row per window, named by its key, so a failure report names the window.
        for (const QString &j : janelas().keys())
            QTest::newRow(qPrintable(j)) << j;
    }
    void everyBoxIsNamedByItsCaption()
    {
        QFETCH(QString, janela);
        // The row's name comes from the same map, so the lookup always finds an entry with a real
        // abre.
        const JanelaLegendas j = janelas().value(janela);
        // Owned here and deleted when the row ends, after the checks.
        std::unique_ptr<QWidget> w(j.abre());
        // The window must be shown and active before confereJanela reads it; a failed wait ends
        // the row here.
        QVERIFY(mostraAtiva(w.get()));
        confereJanela(*w, j.legendas, j.semLegenda, j.semCaixa, j.escondidas);
    }
};

// QTEST_MAIN supplies main and the application object that the widgets need.
QTEST_MAIN(TestLeitorIgreja)
#include "test_leitor_igreja.moc"
