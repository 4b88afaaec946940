// The date box as a screen reader or a voice-control program writes into
// it, through the accessible interface of the real widget: writes read at
// the place the tool names, what is then shown, the caret and the selection,
// and what a save reads; every insert and deletion walked at every place;
// the caret keys from each part; and a stored old year pasted back.

#include "base/clock.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "support/gestos.h"
#include "support/scriptedui.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace tessavar;
using tessavar::test::JanelaData;
using tessavar::test::ScriptedUi;

namespace {

QAccessibleInterface *acessivel(SeletorData *d)
{
    return test::caixaAcessivel(d);
}

// What the box shows, as the tool reads it.
QString estado(SeletorData *d)
{
    return test::estadoAcessivel(acessivel(d));
}

// The same for the rules alone.
QString estado(const EdicaoData &e)
{
    if (e.tamanhoSelecao() > 0)
        return QStringLiteral("%1 [%2,%3)")
            .arg(e.exibicao())
            .arg(e.inicioSelecao())
            .arg(e.inicioSelecao() + e.tamanhoSelecao());
    return QStringLiteral("%1 |%2").arg(e.exibicao()).arg(e.inicioSelecao());
}

void escreve(SeletorData *d, const QString &escrita)
{
    test::escritaAcessivel(acessivel(d), escrita, d);
}

char letraDaParte(EdicaoData::Parte p)
{
    return p == EdicaoData::Dia ? 'd' : p == EdicaoData::Mes ? 'M' : 'y';
}

EdicaoData::Parte parteDaLetra(char c)
{
    return c == 'd' ? EdicaoData::Dia : c == 'M' ? EdicaoData::Mes : EdicaoData::Ano;
}

// The box's start for a row: a date shown by the window, the focus in the
// box (the day selected), then a part clicked and digits typed into it.
struct Inicio {
    const char *nome;
    QString data;
    char parte; // ' ': none clicked
    QString digitos;
};

void comeca(SeletorData *d, const Inicio &i)
{
    d->defineTexto(i.data);
    d->setFocus();
    if (i.parte != ' ')
        test::clicaNaData(d, i.parte, i.digitos);
}

// The rules taken the same way.
EdicaoData comeca(const Inicio &i)
{
    EdicaoData e;
    e.define(EdicaoData::leGuardada(i.data));
    if (i.parte != ' ') {
        e.entra(parteDaLetra(i.parte));
        e.digita(i.digitos);
    }
    return e;
}

} // namespace

class TestAcessoData : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void escritas_data();
    void escritas();
    void insercoesEmCadaLugar();
    void apagadosEmCadaLugar();
    void movimentos_data();
    void movimentos();
    void colaAnoGuardado_data();
    void colaAnoGuardado();
    void desabilitadaNaoMuda_data();
    void desabilitadaNaoMuda();
    void outraEscritaLidaComoAntes();
};

void TestAcessoData::escritas_data()
{
    // Today is 15/12/2026. The box starts from `inicio` with the focus in it
    // (the day selected), then the part `parte` clicked and `digitos` typed;
    // each write in turn, and after each what the box shows (see estado);
    // at the end the date read, and what a save's check shows or "refused".
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QStringList>("escritas");
    QTest::addColumn<QStringList>("estados");
    QTest::addColumn<QString>("lida");
    QTest::addColumn<QString>("conferida");
    const QString abril = QStringLiteral("10/04/1980");
    const QString marco = QStringLiteral("15/03/1990");
    const QString recusada = QStringLiteral("refused");
    const auto linha = [](const char *nome, const QString &inicio, char parte, const QString &digitos,
                          const QStringList &escritas, const QStringList &estados, const QString &lida,
                          const QString &conferida) {
        QTest::newRow(nome) << inicio << parte << digitos << escritas << estados << lida << conferida;
    };
    const auto deAbril = [&](const char *nome, const QString &escrita, const QString &mostra, const QString &lida,
                             const QString &conferida) {
        linha(nome, abril, ' ', QString(), {escrita}, {mostra}, lida, conferida);
    };
    const auto lidaIgual = [&](const char *nome, const QString &escrita, const QString &mostra, const QString &data) {
        deAbril(nome, escrita, mostra, data, data);
    };

    // A date alone takes the whole box wherever it went.
    lidaIgual("a date inserted at 2", QStringLiteral("ins:2:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"), marco);
    lidaIgual("a date inserted at 4", QStringLiteral("ins:4:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"), marco);
    lidaIgual("a date inserted at 10", QStringLiteral("ins:10:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"), marco);
    linha("a date inserted at 9 over 1900", QStringLiteral("01/01/1900"), ' ', QString(),
          {QStringLiteral("ins:9:15/03/1990")}, {QStringLiteral("15/03/1990 [0,2)")}, marco, marco);
    // A deletion empties its places and finishes nothing; a save reads the
    // year as two digits are read.
    deAbril("places 8-10 deleted", QStringLiteral("del:8:10"), QStringLiteral("10/04/19__ |8"),
            QStringLiteral("10/04/2019"), QStringLiteral("10/04/2019"));
    linha("places 8-10 deleted, then 85 at 8", abril, ' ', QString(),
          {QStringLiteral("del:8:10"), QStringLiteral("ins:8:85")},
          {QStringLiteral("10/04/19__ |8"), QStringLiteral("10/04/1985 [6,10)")}, QStringLiteral("10/04/1985"),
          QStringLiteral("10/04/1985"));
    deAbril("places 2-4 deleted, the day kept", QStringLiteral("del:2:4"), QStringLiteral("10/4_/1980 |4"), abril,
            abril);
    deAbril("the first place deleted", QStringLiteral("del:0:1"), QStringLiteral("0_/04/1980 |1"), QString(),
            recusada);
    deAbril("a separator alone deleted", QStringLiteral("del:2:3"), QStringLiteral("10/04/1980 [0,2)"), abril,
            abril);
    // Digits that fit are typed into the part holding the place, after its
    // digits before it; more than it has room for change nothing.
    lidaIgual("2512 at 7: five year digits", QStringLiteral("ins:7:2512"), QStringLiteral("10/04/1980 [0,2)"), abril);
    deAbril("20 at 2, typed on from the day's 10", QStringLiteral("ins:2:20"), QStringLiteral("10/02/0___ [6,10)"),
            QString(), recusada);
    lidaIgual("20 at 0", QStringLiteral("ins:0:20"), QStringLiteral("20/04/1980 [3,5)"), QStringLiteral("20/04/1980"));
    lidaIgual("2512 at 0", QStringLiteral("ins:0:2512"), QStringLiteral("25/12/1980 [6,10)"),
              QStringLiteral("25/12/1980"));
    lidaIgual("5 at 1", QStringLiteral("ins:1:5"), QStringLiteral("15/04/1980 [3,5)"), QStringLiteral("15/04/1980"));
    lidaIgual("5 at 3", QStringLiteral("ins:3:5"), QStringLiteral("10/05/1980 [6,10)"), QStringLiteral("10/05/1980"));
    lidaIgual("20 at 6", QStringLiteral("ins:6:20"), QStringLiteral("10/04/2020 [6,10)"), QStringLiteral("10/04/2020"));
    lidaIgual("25 at 8", QStringLiteral("ins:8:25"), QStringLiteral("10/04/1925 [6,10)"), QStringLiteral("10/04/1925"));
    lidaIgual("0 at 10", QStringLiteral("ins:10:0"), QStringLiteral("10/04/1980 [0,2)"), abril);
    lidaIgual("letters at 3", QStringLiteral("ins:3:abc"), QStringLiteral("10/04/1980 [0,2)"), abril);
    linha("2512 at 7 over 07/12/2026", QStringLiteral("07/12/2026"), ' ', QString(), {QStringLiteral("ins:7:2512")},
          {QStringLiteral("07/12/2026 [0,2)")}, QStringLiteral("07/12/2026"), QStringLiteral("07/12/2026"));
    linha("2512 at 6 over 07/12/2026", QStringLiteral("07/12/2026"), ' ', QString(), {QStringLiteral("ins:6:2512")},
          {QStringLiteral("07/12/2512 [6,10)")}, QStringLiteral("07/12/2512"), QStringLiteral("07/12/2512"));
    linha("5 at 1 over 01/01/1900", QStringLiteral("01/01/1900"), ' ', QString(), {QStringLiteral("ins:1:5")},
          {QStringLiteral("05/01/1900 [3,5)")}, QStringLiteral("05/01/1900"), QStringLiteral("05/01/1900"));
    // The whole text written anew: the value set, or a replace of all of it.
    lidaIgual("set 150319901", QStringLiteral("set:150319901"), QStringLiteral("10/04/1980 [0,2)"), abril);
    lidaIgual("set a date", QStringLiteral("set:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"), marco);
    deAbril("set blank", QStringLiteral("set:"), QStringLiteral("__/__/____ [0,2)"), QString(),
            QStringLiteral("__/__/____"));
    deAbril("set in the box's shape", QStringLiteral("set:15/__/1980"), QStringLiteral("15/__/1980 [0,2)"), QString(),
            recusada);
    lidaIgual("all replaced by letters", QStringLiteral("rep:0:10:abc"), QStringLiteral("10/04/1980 [0,2)"), abril);
    lidaIgual("all replaced by a date", QStringLiteral("rep:0:10:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"),
              marco);
    deAbril("all replaced by nothing", QStringLiteral("rep:0:10:"), QStringLiteral("__/__/____ [0,2)"), QString(),
            QStringLiteral("__/__/____"));
    // A replace of a stretch: that deletion, then that insert, or nothing.
    lidaIgual("the day replaced", QStringLiteral("rep:0:2:15"), QStringLiteral("15/04/1980 [3,5)"),
              QStringLiteral("15/04/1980"));
    lidaIgual("the month replaced", QStringLiteral("rep:3:5:12"), QStringLiteral("10/12/1980 [6,10)"),
              QStringLiteral("10/12/1980"));
    lidaIgual("the year's end replaced", QStringLiteral("rep:8:10:85"), QStringLiteral("10/04/1985 [6,10)"),
              QStringLiteral("10/04/1985"));
    lidaIgual("the year replaced by letters", QStringLiteral("rep:6:10:abc"), QStringLiteral("10/04/1980 [0,2)"),
              abril);
    lidaIgual("the day replaced by a date", QStringLiteral("rep:0:2:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"),
              marco);
    lidaIgual("a separator replaced by a digit", QStringLiteral("rep:2:3:5"), QStringLiteral("10/05/1980 [6,10)"),
              QStringLiteral("10/05/1980"));
    // The text it shows, set again, changes nothing: the caret and the
    // selection stay, and the next key does what it did before.
    linha("set as shown, the year selected, then 5", abril, 'y', QString(),
          {QStringLiteral("set:10/04/1980"), QStringLiteral("key:5")},
          {QStringLiteral("10/04/1980 [6,10)"), QStringLiteral("10/04/5___ |7")}, QString(), recusada);
    linha("set as shown, the year typed whole, then 5", abril, 'y', QStringLiteral("1980"),
          {QStringLiteral("set:10/04/1980"), QStringLiteral("key:5")},
          {QStringLiteral("10/04/1980 |10"), QStringLiteral("10/04/1980 |10")}, abril, abril);
    linha("set as shown, the day selected, then 5", abril, ' ', QString(),
          {QStringLiteral("set:10/04/1980"), QStringLiteral("key:5")},
          {QStringLiteral("10/04/1980 [0,2)"), QStringLiteral("05/04/1980 [3,5)")}, QStringLiteral("05/04/1980"),
          QStringLiteral("05/04/1980"));
    // A part half typed: the year's "19", the day's "1".
    const auto meioAno = [&](const char *nome, const QString &escrita, const QString &mostra, const QString &lida,
                             const QString &conferida) {
        linha(nome, abril, 'y', QStringLiteral("19"), {escrita}, {mostra}, lida, conferida);
    };
    meioAno("year 19: 85 at 8", QStringLiteral("ins:8:85"), QStringLiteral("10/04/1985 [6,10)"),
            QStringLiteral("10/04/1985"), QStringLiteral("10/04/1985"));
    // The text that makes reads 10/04/2019, a whole date: it takes the box.
    meioAno("year 19: 20 at 6", QStringLiteral("ins:6:20"), QStringLiteral("10/04/2019 [6,10)"),
            QStringLiteral("10/04/2019"), QStringLiteral("10/04/2019"));
    meioAno("year 19: its first place deleted", QStringLiteral("del:6:7"), QStringLiteral("10/04/9___ |7"), QString(),
            recusada);
    meioAno("year 19: 2 at 0, the year left", QStringLiteral("ins:0:2"), QStringLiteral("02/04/2019 [0,2)"),
            QStringLiteral("02/04/2019"), QStringLiteral("02/04/2019"));
    meioAno("year 19: a date at 4", QStringLiteral("ins:4:15/03/1990"), QStringLiteral("15/03/1990 [0,2)"), marco,
            marco);
    meioAno("year 19: its digits replaced", QStringLiteral("rep:6:8:20"), QStringLiteral("10/04/2020 [6,10)"),
            QStringLiteral("10/04/2020"), QStringLiteral("10/04/2020"));
    meioAno("year 19: letters at 8", QStringLiteral("ins:8:abc"), QStringLiteral("10/04/19__ |8"),
            QStringLiteral("10/04/2019"), QStringLiteral("10/04/2019"));
    const auto meioDia = [&](const char *nome, const QString &escrita, const QString &mostra, const QString &lida,
                             const QString &conferida) {
        linha(nome, abril, 'd', QStringLiteral("1"), {escrita}, {mostra}, lida, conferida);
    };
    meioDia("day 1: 5 at 1", QStringLiteral("ins:1:5"), QStringLiteral("15/04/1980 [3,5)"),
            QStringLiteral("15/04/1980"), QStringLiteral("15/04/1980"));
    meioDia("day 1: deleted", QStringLiteral("del:0:1"), QStringLiteral("__/04/1980 |0"), QString(), recusada);
    meioDia("day 1: letters at 1", QStringLiteral("ins:1:abc"), QStringLiteral("1_/04/1980 |1"),
            QStringLiteral("01/04/1980"), QStringLiteral("01/04/1980"));
    meioDia("day 1: 12 at 3", QStringLiteral("ins:3:12"), QStringLiteral("01/12/1980 [6,10)"),
            QStringLiteral("01/12/1980"), QStringLiteral("01/12/1980"));
}

void TestAcessoData::escritas()
{
    QFETCH(QString, inicio);
    QFETCH(char, parte);
    QFETCH(QString, digitos);
    QFETCH(QStringList, escritas);
    QFETCH(QStringList, estados);
    QFETCH(QString, lida);
    QFETCH(QString, conferida);
    ScriptedUi ui;
    JanelaData j;
    SeletorData *d = j.d;
    QVERIFY(test::mostraAtiva(&j.janela));
    comeca(d, {"", inicio, parte, digitos});
    QSignalSpy mudou(d, &SeletorData::dateChanged);
    const QDate antes = d->date();
    for (int i = 0; i < escritas.size(); ++i) {
        escreve(d, escritas.at(i));
        QCOMPARE(estado(d), estados.at(i));
        // The line edit shows what the tool reads.
        QCOMPARE(d->lineEdit()->text(), estados.at(i).section(QLatin1Char(' '), 0, 0));
    }
    QCOMPARE(d->texto(), lida);
    // The box signals the date it then holds, as after keys.
    if (d->date() != antes) {
        QVERIFY(!mudou.isEmpty());
        QCOMPARE(mudou.last().at(0).toDate(), d->date());
    } else {
        QVERIFY(mudou.isEmpty() || mudou.last().at(0).toDate() == antes);
    }
    const bool aceita = d->confere(QStringLiteral("Data"));
    QCOMPARE(aceita ? d->text() : QStringLiteral("refused"), conferida);
    QCOMPARE(ui.messages.size(), aceita ? 0 : 1);
}

namespace {

const Inicio inicios[] = {
    {"10/04/1980", QStringLiteral("10/04/1980"), ' ', QString()},
    {"01/01/1900", QStringLiteral("01/01/1900"), ' ', QString()},
    {"07/12/2026", QStringLiteral("07/12/2026"), ' ', QString()},
    {"the year half typed", QStringLiteral("10/04/1980"), 'y', QStringLiteral("19")},
    {"the day half typed", QStringLiteral("10/04/1980"), 'd', QStringLiteral("1")},
    {"the month selected", QStringLiteral("10/04/1980"), 'M', QString()},
    {"empty", QString(), ' ', QString()},
};

// The digits a part shows, without its blanks.
QString digitosDaParte(const QString &mostrada, EdicaoData::Parte p)
{
    return mostrada.mid(EdicaoData::inicios[p], EdicaoData::larguras[p]).remove(QLatin1Char('_'));
}

} // namespace

void TestAcessoData::insercoesEmCadaLugar()
{
    // Every insert at every place, from every start, through the accessible
    // text of the real box: the box shows the rules' text, caret and
    // selection; a date alone gives that date; anything else leaves every
    // part before the place's part as it was (an empty box's from today), and
    // the digits of the place's part before the place; letters change nothing.
    ScriptedUi ui;
    JanelaData j;
    SeletorData *d = j.d;
    QVERIFY(test::mostraAtiva(&j.janela));
    const QString hojeMostrado = QStringLiteral("15/12/2026");
    for (const Inicio &i : inicios) {
        for (const QString &posto : {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("20"),
                                     QStringLiteral("2512"), QStringLiteral("15/03/1990"), QStringLiteral("abc")}) {
            for (int lugar = 0; lugar <= 10; ++lugar) {
                comeca(d, i);
                EdicaoData regras = comeca(i);
                const QString onde = QStringLiteral("%1: \"%2\" at %3").arg(QLatin1String(i.nome), posto).arg(lugar);
                QVERIFY2(estado(d) == estado(regras), qPrintable(onde + QStringLiteral(": start ") + estado(d)));
                const QString antes = estado(d);
                const QString mostradaAntes = d->text();
                QSignalSpy mudou(d, &SeletorData::dateChanged);
                acessivel(d)->editableTextInterface()->insertText(lugar, posto);
                regras.insereEm(lugar, posto);
                const QString depois = d->text();
                QVERIFY2(estado(d) == estado(regras),
                         qPrintable(onde + QStringLiteral(": ") + estado(d) + QStringLiteral(" against the rules' ")
                                    + estado(regras)));
                if (posto == QLatin1String("15/03/1990")) {
                    QVERIFY2(d->texto() == posto, qPrintable(onde + QStringLiteral(": ") + depois));
                    continue;
                }
                if (posto == QLatin1String("abc")) {
                    QVERIFY2(estado(d) == antes && mudou.isEmpty(), qPrintable(onde + QStringLiteral(": ") + estado(d)));
                    continue;
                }
                if (estado(d) == antes)
                    continue; // refused: more digits than the part has room for
                const EdicaoData::Parte parte = EdicaoData::parteNaPosicao(lugar);
                for (int p = EdicaoData::Dia; p < parte; ++p) {
                    const auto pp = static_cast<EdicaoData::Parte>(p);
                    const QString era = digitosDaParte(mostradaAntes, pp);
                    const QString ficou = digitosDaParte(depois, pp);
                    const bool igual = era.isEmpty() ? ficou == digitosDaParte(hojeMostrado, pp)
                                                     : ficou.toInt() == era.toInt();
                    QVERIFY2(igual, qPrintable(onde + QStringLiteral(": a part before it changed: ") + mostradaAntes
                                               + QStringLiteral(" -> ") + depois));
                }
                // The part's digits before the place are typed again first (a
                // two-digit year then finished in four).
                if (parte != EdicaoData::Ano) {
                    const QString antesDoLugar =
                        mostradaAntes.mid(EdicaoData::inicios[parte], lugar - EdicaoData::inicios[parte])
                            .remove(QLatin1Char('_'))
                            .remove(QLatin1Char('/'));
                    const QString ficou = digitosDaParte(depois, parte);
                    QVERIFY2(ficou.startsWith(antesDoLugar) || ficou == QLatin1Char('0') + antesDoLugar,
                             qPrintable(onde + QStringLiteral(": ") + mostradaAntes + QStringLiteral(" -> ")
                                        + depois));
                }
            }
        }
    }
}

void TestAcessoData::apagadosEmCadaLugar()
{
    // Every deletion of one to three places, from every start: exactly those
    // places emptied, each part's other digits kept in order and no part
    // finished; the caret after what is left of the first part emptied; a
    // stretch without digits changes nothing. The box shows the rules'.
    ScriptedUi ui;
    JanelaData j;
    SeletorData *d = j.d;
    QVERIFY(test::mostraAtiva(&j.janela));
    for (const Inicio &i : inicios) {
        for (int de = 0; de < 10; ++de) {
            for (int n = 1; n <= 3 && de + n <= 10; ++n) {
                comeca(d, i);
                EdicaoData regras = comeca(i);
                const QString onde = QStringLiteral("%1: %2-%3 deleted").arg(QLatin1String(i.nome)).arg(de).arg(de + n);
                const QString antes = d->text();
                const QString estadoAntes = estado(d);
                acessivel(d)->editableTextInterface()->deleteText(de, de + n);
                regras.apagaEntre(de, de + n);
                QString esperada;
                int caret = -1;
                for (const EdicaoData::Parte p : {EdicaoData::Dia, EdicaoData::Mes, EdicaoData::Ano}) {
                    QString resta;
                    for (int k = 0; k < EdicaoData::larguras[p]; ++k) {
                        const int lugar = EdicaoData::inicios[p] + k;
                        const bool digito = antes.at(lugar) != QLatin1Char('_');
                        if (digito && (lugar < de || lugar >= de + n))
                            resta += antes.at(lugar);
                        else if (digito && caret < 0)
                            caret = EdicaoData::inicios[p]; // its digits left are added below
                    }
                    if (caret == EdicaoData::inicios[p])
                        caret += int(resta.size());
                    if (p != EdicaoData::Dia)
                        esperada += QLatin1Char('/');
                    esperada += resta.leftJustified(EdicaoData::larguras[p], QLatin1Char('_'));
                }
                if (caret < 0)
                    QVERIFY2(estado(d) == estadoAntes, qPrintable(onde + QStringLiteral(": ") + estado(d)));
                else
                    QVERIFY2(estado(d) == esperada + QStringLiteral(" |%1").arg(caret),
                             qPrintable(onde + QStringLiteral(": ") + antes + QStringLiteral(" -> ") + estado(d)));
                QVERIFY2(estado(d) == estado(regras),
                         qPrintable(onde + QStringLiteral(": ") + estado(d) + QStringLiteral(" against the rules' ")
                                    + estado(regras)));
            }
        }
    }
}

void TestAcessoData::movimentos_data()
{
    // From 10/04/1980, today 15/12/2026: a part clicked, digits typed into it
    // (none: the part selected), the whole text selected or not; the key;
    // the part the caret is then in ('d', 'M', 'y', selected) and the date read.
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<bool>("tudo");
    QTest::addColumn<QString>("tecla");
    QTest::addColumn<char>("depois");
    QTest::addColumn<QString>("data");
    // Each start's six results, for Left, Right, Home, End, Up and Down in
    // this order: the part, then the date.
    const auto de = [](const char *nome, char parte, const QString &digitos, bool tudo, const char *resultados) {
        const QStringList teclas = {QStringLiteral("{Left}"), QStringLiteral("{Right}"), QStringLiteral("{Home}"),
                                    QStringLiteral("{End}"),  QStringLiteral("{Up}"),    QStringLiteral("{Down}")};
        const QStringList r = QString::fromLatin1(resultados).split(QLatin1Char(','));
        for (int i = 0; i < teclas.size(); ++i) {
            const QString um = r.at(i).trimmed();
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(nome), teclas.at(i))))
                << parte << digitos << tudo << teclas.at(i) << um.at(0).toLatin1() << um.mid(2);
        }
    };
    de("day selected", 'd', QString(), false,
       "d 10/04/1980, M 10/04/1980, d 10/04/1980, y 10/04/1980, d 11/04/1980, d 09/04/1980");
    de("month selected", 'M', QString(), false,
       "d 10/04/1980, y 10/04/1980, d 10/04/1980, y 10/04/1980, M 10/05/1980, M 10/03/1980");
    de("year selected", 'y', QString(), false,
       "M 10/04/1980, y 10/04/1980, d 10/04/1980, y 10/04/1980, y 10/04/1981, y 10/04/1979");
    // No selection: the caret after a digit typed, the part then finished.
    de("day typed 1", 'd', QStringLiteral("1"), false,
       "d 01/04/1980, M 01/04/1980, d 01/04/1980, y 01/04/1980, d 02/04/1980, d 31/03/1980");
    de("month typed 1", 'M', QStringLiteral("1"), false,
       "d 10/01/1980, y 10/01/1980, d 10/01/1980, y 10/01/1980, M 10/02/1980, M 10/12/1979");
    de("year typed 19", 'y', QStringLiteral("19"), false,
       "M 10/04/2019, y 10/04/2019, d 10/04/2019, y 10/04/2019, y 10/04/2020, y 10/04/2018");
    // The day typed whole moved on by itself: Left goes back into it, Right
    // is the move already made.
    de("day typed 15, moved on", 'd', QStringLiteral("15"), false,
       "d 15/04/1980, M 15/04/1980, d 15/04/1980, y 15/04/1980, M 15/05/1980, M 15/03/1980");
    // The whole text selected from the month: the keys act from the month.
    de("all selected from the month", 'M', QString(), true,
       "d 10/04/1980, y 10/04/1980, d 10/04/1980, y 10/04/1980, M 10/05/1980, M 10/03/1980");
}

void TestAcessoData::movimentos()
{
    QFETCH(char, parte);
    QFETCH(QString, digitos);
    QFETCH(bool, tudo);
    QFETCH(QString, tecla);
    QFETCH(char, depois);
    QFETCH(QString, data);
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    test::clicaNaData(d, parte, digitos);
    if (tudo) {
        test::teclas(QStringLiteral("{All}"), d);
        QCOMPARE(estado(d), QStringLiteral("10/04/1980 [0,10)"));
    }
    test::teclas(tecla, d);
    QCOMPARE(letraDaParte(d->parteAtual()), depois);
    QCOMPARE(d->texto(), data);
    // The part is selected, as the tool reads it too.
    const EdicaoData::Parte p = parteDaLetra(depois);
    QCOMPARE(estado(d), QStringLiteral("%1 [%2,%3)")
                            .arg(data)
                            .arg(EdicaoData::inicios[p])
                            .arg(EdicaoData::inicios[p] + EdicaoData::larguras[p]));
    QVERIFY(d->hasFocus());
}

void TestAcessoData::colaAnoGuardado_data()
{
    // A stored 10/04/1899, the window's; the year clicked (or the whole text
    // selected) and a text pasted: what is then read, and a save's check.
    QTest::addColumn<bool>("tudo");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("lida");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("1899 over the stored 1899 holds it") << false << QStringLiteral("1899")
                                                        << QStringLiteral("10/04/1899") << true;
    QTest::newRow("the stored date pasted over it all") << true << QStringLiteral("10/04/1899")
                                                        << QStringLiteral("10/04/1899") << true;
    QTest::newRow("1898 is typed before 1900") << false << QStringLiteral("1898") << QString() << false;
    QTest::newRow("1900") << false << QStringLiteral("1900") << QStringLiteral("10/04/1900") << true;
}

void TestAcessoData::colaAnoGuardado()
{
    QFETCH(bool, tudo);
    QFETCH(QString, colado);
    QFETCH(QString, lida);
    QFETCH(bool, aceita);
    ScriptedUi ui;
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(QStringLiteral("10/04/1899"));
    QVERIFY(test::mostraAtiva(&j.janela));
    test::clicaNaData(d, 'y');
    if (tudo)
        test::teclas(QStringLiteral("{All}"), d);
    test::teclas(QStringLiteral("{Paste ") + colado + QLatin1Char('}'), d);
    QCOMPARE(d->texto(), lida);
    QCOMPARE(d->confere(QStringLiteral("Data")), aceita);
    QCOMPARE(ui.messages.size(), aceita ? 0 : 1);
    if (!aceita)
        QCOMPARE(ui.lastText(), SeletorData::mensagemAntiga(QStringLiteral("Data")));
}

void TestAcessoData::desabilitadaNaoMuda_data()
{
    QTest::addColumn<QString>("escrita");
    QTest::newRow("set") << QStringLiteral("set:15/03/1990");
    QTest::newRow("insert") << QStringLiteral("ins:0:15/03/1990");
    QTest::newRow("insert digits") << QStringLiteral("ins:8:85");
    QTest::newRow("delete") << QStringLiteral("del:0:10");
    QTest::newRow("replace a part") << QStringLiteral("rep:0:2:15");
    QTest::newRow("replace all") << QStringLiteral("rep:0:10:15/03/1990");
}

void TestAcessoData::desabilitadaNaoMuda()
{
    // A box the user cannot edit takes no write either, and signals nothing.
    QFETCH(QString, escrita);
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    d->setEnabled(false);
    const QString antes = estado(d);
    QSignalSpy mudou(d, &SeletorData::dateChanged);
    escreve(d, escrita);
    QCOMPARE(estado(d), antes);
    QCOMPARE(d->texto(), QStringLiteral("10/04/1980"));
    QVERIFY(mudou.isEmpty());
}
void TestAcessoData::outraEscritaLidaComoAntes()
{
    // A text that reaches the line edit by other means is still read whole.
    JanelaData j;
    SeletorData *d = j.d;
    d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    d->setFocus();
    d->lineEdit()->setText(QStringLiteral("15/03/1990"));
    QCOMPARE(estado(d), QStringLiteral("15/03/1990 [0,2)"));
    d->lineEdit()->setText(QStringLiteral("letras"));
    QCOMPARE(estado(d), QStringLiteral("15/03/1990 [0,2)"));
}

QTEST_MAIN(TestAcessoData)
#include "test_acessodata.moc"
