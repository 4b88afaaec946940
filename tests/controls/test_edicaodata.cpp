// The date box's typing rules, key by key, without a window: the moves
// between parts, two-digit years, pastes, texts written by other means, old
// dates and deletions in an empty box.

#include "base/clock.h"
#include "controls/edicaodata.h"
#include "janeladata.h"

#include <QtTest>

using namespace tessavar;

namespace {

// The keys of a script applied to the rules, as the date box hands them
// over: each character typed, and {Tab}, {BTab} (Shift+Tab), {Left},
// {Right}, {Home}, {End}, {Up}, {Down}, {BS}, {Del}, {All}, {Paste text} and
// {Write text} (the whole text written by an accessibility tool). Gives
// false when a Tab or Shift+Tab left the box; the keys after it are not
// the box's.
bool aplica(EdicaoData &e, const QString &roteiro)
{
    int i = 0;
    while (i < roteiro.size()) {
        const QChar c = roteiro.at(i);
        if (c != QLatin1Char('{')) {
            if (EdicaoData::ehDigito(c))
                e.digito(c);
            else if (EdicaoData::ehSeparador(c))
                e.separador();
            ++i;
            continue;
        }
        const int fim = roteiro.indexOf(QLatin1Char('}'), i);
        const QString k = roteiro.mid(i + 1, fim - i - 1);
        i = fim + 1;
        if (k == QLatin1String("Tab") || k == QLatin1String("BTab")) {
            if (!e.tab(k == QLatin1String("Tab")))
                return false;
        } else if (k == QLatin1String("Left")) {
            e.esquerda();
        } else if (k == QLatin1String("Right")) {
            e.direita();
        } else if (k == QLatin1String("Home")) {
            e.entra(EdicaoData::Dia);
        } else if (k == QLatin1String("End")) {
            e.entra(EdicaoData::Ano);
        } else if (k == QLatin1String("Up")) {
            e.passo(1);
        } else if (k == QLatin1String("Down")) {
            e.passo(-1);
        } else if (k == QLatin1String("BS")) {
            e.apaga(true);
        } else if (k == QLatin1String("Del")) {
            e.apaga(false);
        } else if (k == QLatin1String("All")) {
            e.selecionaTudo();
        } else if (k.startsWith(QLatin1String("Paste "))) {
            e.cola(k.mid(6));
        } else if (k.startsWith(QLatin1String("Write "))) {
            e.escritaDeFora(k.mid(6));
        } else {
            qFatal("unknown key %s", qPrintable(k));
        }
    }
    return true;
}

EdicaoData::Parte parte(char p)
{
    return p == 'M' ? EdicaoData::Mes : p == 'y' ? EdicaoData::Ano : EdicaoData::Dia;
}

} // namespace

class TestEdicaoData : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void teclas_data();
    void teclas();
    void anos_data();
    void anos();
    void escritaDeFora_data();
    void escritaDeFora();
    void escritaEmCadaLugar();
    void datasAntigas();
    void defineVoltaAoDia();
    void apagarNadaNaoMuda();
    void apagadaTomaDigitos_data();
    void apagadaTomaDigitos();
};

void TestEdicaoData::teclas_data()
{
    // Today is 15/12/2026. `antes` is the date the window set ("" none),
    // `parte` the part the caret starts in; `mostrada` what the box shows
    // once finished, `lida` the date read ("" none); `fica` whether the
    // caret is still in the box after the last key.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("lida");
    QTest::addColumn<bool>("fica");
    const QString data = QStringLiteral("10/04/1980");
    const QString vazia;
    const auto igual = [](const char *nome, const QString &antes, char parte, const QString &roteiro,
                          const QString &mostrada, bool fica = true) {
        QTest::newRow(nome) << antes << parte << roteiro << mostrada << mostrada << fica;
    };
    // Tab, Right or a separator after a part that moved on by itself stays
    // where the caret went; Shift+Tab and Left go back into the part just
    // typed, Backspace erases its last digit; no such key leaves the box.
    igual("day Tab month Tab year", data, 'd', QStringLiteral("15{Tab}03{Tab}1990"), QStringLiteral("15/03/1990"));
    igual("day Right month Right year", data, 'd', QStringLiteral("15{Right}03{Right}1990"),
          QStringLiteral("15/03/1990"));
    igual("with slashes", data, 'd', QStringLiteral("15/03/1990"), QStringLiteral("15/03/1990"));
    igual("with dots and hyphens", data, 'd', QStringLiteral("15.03-1990"), QStringLiteral("15/03/1990"));
    igual("one digit each, empty box", vazia, 'd', QStringLiteral("1{Tab}2{Tab}1999"), QStringLiteral("01/02/1999"));
    igual("a two-digit year, then Tab leaves", vazia, 'd', QStringLiteral("5{Tab}3{Tab}90{Tab}"),
          QStringLiteral("05/03/1990"), false);
    igual("two Tabs after the day", data, 'd', QStringLiteral("15{Tab}{Tab}1990"), QStringLiteral("15/04/1990"));
    igual("Shift+Tab from the year, then twice", data, 'y', QStringLiteral("{BTab}07{BTab}{BTab}09"),
          QStringLiteral("09/07/1980"));
    igual("Shift+Tab after the day moved on retypes it", data, 'd', QStringLiteral("15{BTab}03"),
          QStringLiteral("03/04/1980"));
    igual("Backspace after the day moved on", data, 'd', QStringLiteral("15{BS}6"), QStringLiteral("16/04/1980"));
    igual("Backspace after the month moved on", data, 'd', QStringLiteral("15{Tab}03{BS}4"),
          QStringLiteral("15/04/1980"));
    igual("Shift+Tab after the month moved on", data, 'd', QStringLiteral("15{Tab}03{BTab}11"),
          QStringLiteral("15/11/1980"));
    igual("a fifth digit of the year", data, 'd', QStringLiteral("15{Tab}03{Tab}199012"),
          QStringLiteral("15/03/1990"));
    igual("a fifth digit, the year clicked", data, 'y', QStringLiteral("19901{Tab}"), QStringLiteral("10/04/1990"),
          false);
    QTest::newRow("Delete after the day moved on clears the month") << data << 'd' << QStringLiteral("15{Del}")
                                                                    << QStringLiteral("15/__/1980") << vazia << true;
    igual("the whole date's digits", data, 'd', QStringLiteral("15032020"), QStringLiteral("15/03/2020"));
    igual("Left after the month moved on", data, 'd', QStringLiteral("15{Tab}03{Left}11"),
          QStringLiteral("15/11/1980"));
    igual("Shift+Tab after the day moved on stays", data, 'd', QStringLiteral("15{BTab}"),
          QStringLiteral("15/04/1980"));
    igual("then Shift+Tab leaves", data, 'd', QStringLiteral("15{BTab}{BTab}"), QStringLiteral("15/04/1980"), false);
    igual("Tab after the month moved on, then Tab leaves", data, 'd', QStringLiteral("15{Tab}03{Tab}{Tab}"),
          QStringLiteral("15/03/1980"), false);
    igual("Left after the day moved on stays on it", data, 'd', QStringLiteral("15{Left}20"),
          QStringLiteral("20/04/1980"));
    // Any other key ends it: a Tab after a click moves on again.
    igual("a key in between", data, 'd', QStringLiteral("15{Home}{Tab}{Tab}1999"), QStringLiteral("15/04/1999"));
    igual("Tab with nothing typed", data, 'd', QStringLiteral("{Tab}{Tab}1999"), QStringLiteral("10/04/1999"));
    igual("Tab from the year leaves", data, 'y', QStringLiteral("{Tab}"), data, false);
    igual("Shift+Tab from the day leaves", data, 'd', QStringLiteral("{BTab}"), data, false);
    igual("a year typed whole does not move on", data, 'y', QStringLiteral("1990{Tab}"), QStringLiteral("10/04/1990"),
          false);
    igual("a slash while typing moves on", vazia, 'd', QStringLiteral("1/3/1990"), QStringLiteral("01/03/1990"));
    igual("Right while typing moves on", data, 'd', QStringLiteral("1{Right}2"), QStringLiteral("01/02/1980"));
    // Steps and deletions.
    igual("arrow on the month", data, 'M', QStringLiteral("{Down}"), QStringLiteral("10/03/1980"));
    igual("a step in an empty box shows today", vazia, 'd', QStringLiteral("{Up}"), QStringLiteral("15/12/2026"));
    igual("a year stepped down stops at 1900", QStringLiteral("10/04/1900"), 'y', QStringLiteral("{Down}"),
          QStringLiteral("01/01/1900"));
    QTest::newRow("Backspace leaves a part missing") << data << 'd' << QStringLiteral("{BS}")
                                                     << QStringLiteral("__/04/1980") << vazia << true;
    QTest::newRow("all deleted") << data << 'd' << QStringLiteral("{All}{Del}") << QStringLiteral("__/__/____")
                                 << vazia << true;
    // Pastes.
    igual("a date pasted", data, 'M', QStringLiteral("{Paste 31/03/1990}"), QStringLiteral("31/03/1990"));
    igual("year first, as spreadsheets copy it", data, 'd', QStringLiteral("{Paste 1990-03-31}"),
          QStringLiteral("31/03/1990"));
    igual("year first with a time", vazia, 'd', QStringLiteral("{Paste 1990-03-31 00:00:00}"),
          QStringLiteral("31/03/1990"));
    igual("year first, one-digit parts", vazia, 'd', QStringLiteral("{Paste 1990/3/5}"),
          QStringLiteral("05/03/1990"));
    igual("letters pasted", data, 'd', QStringLiteral("{Paste abc}"), data);
    igual("a date among signs pasted", data, 'd', QStringLiteral("{Paste \" OR 1=1 -- 10/10/2010}"), data);
    igual("digits pasted into the month", data, 'M', QStringLiteral("{Paste 0619}"), QStringLiteral("10/06/2019"));
    igual("more digits than the box holds", data, 'M', QStringLiteral("{Paste 0619900}"), data);
    igual("a date with a line end, as a cell is copied", data, 'd', QStringLiteral("{Paste 31/03/1990\n}"),
          QStringLiteral("31/03/1990"));
    igual("two dates pasted", data, 'd', QStringLiteral("{Paste 15/03/1990\n16/04/1991}"), data);
    // Texts that make no date stay as typed.
    QTest::newRow("31/02 typed") << data << 'd' << QStringLiteral("3102") << QStringLiteral("31/02/1980") << vazia
                                 << true;
    QTest::newRow("a year before 1900") << data << 'y' << QStringLiteral("1850") << QStringLiteral("10/04/1850")
                                        << vazia << true;
}

void TestEdicaoData::teclas()
{
    QFETCH(QString, antes);
    QFETCH(char, parte);
    QFETCH(QString, roteiro);
    QFETCH(QString, mostrada);
    QFETCH(QString, lida);
    QFETCH(bool, fica);
    EdicaoData e;
    e.define(QDate::fromString(antes, QStringLiteral("dd/MM/yyyy")));
    e.entra(::parte(parte));
    const bool ficou = aplica(e, roteiro);
    QCOMPARE(ficou, fica);
    e.terminaAtual();
    QCOMPARE(e.exibicao(), mostrada);
    QCOMPARE(e.texto(), lida);
}

void TestEdicaoData::anos_data()
{
    // Today is 15/12/2026, unless the row's clock says another year.
    QTest::addColumn<int>("anos");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("lida");
    QTest::addColumn<int>("esteAno");
    const int ateEste = static_cast<int>(EdicaoData::Anos::AteEste);
    const int proximos = static_cast<int>(EdicaoData::Anos::Proximos);
    const auto linha = [](const char *nome, int anos, const QString &roteiro, const QString &lida, int esteAno = 2026) {
        QTest::newRow(nome) << anos << roteiro << lida << esteAno;
    };
    linha("past: 85", ateEste, QStringLiteral("1/2/85"), QStringLiteral("01/02/1985"));
    linha("past: this year's", ateEste, QStringLiteral("1/2/26"), QStringLiteral("01/02/2026"));
    linha("past: the year after", ateEste, QStringLiteral("1/2/27"), QStringLiteral("01/02/1927"));
    linha("ahead: a term's end", proximos, QStringLiteral("9/2/29"), QStringLiteral("09/02/2029"));
    linha("ahead: an assembly", proximos, QStringLiteral("24/1/27"), QStringLiteral("24/01/2027"));
    linha("ahead: a year gone by", proximos, QStringLiteral("1/2/98"), QStringLiteral("01/02/1998"));
    linha("ahead: 49 years on is gone by", proximos, QStringLiteral("1/1/75"), QStringLiteral("01/01/1975"));
    linha("ahead: twenty years on", proximos, QStringLiteral("1/2/46"), QStringLiteral("01/02/2046"));
    linha("ahead: twenty-one years on", proximos, QStringLiteral("1/2/47"), QStringLiteral("01/02/1947"));
    linha("ahead: pasted", proximos, QStringLiteral("{Paste 9/2/29}"), QStringLiteral("09/02/2029"));
    linha("ahead: four digits as typed", proximos, QStringLiteral("1/2/1929"), QStringLiteral("01/02/1929"));
    linha("ahead: 03 in 2085 is the next century's", proximos, QStringLiteral("1/2/03"),
          QStringLiteral("01/02/2103"), 2085);
}

void TestEdicaoData::anos()
{
    QFETCH(int, anos);
    QFETCH(QString, roteiro);
    QFETCH(QString, lida);
    QFETCH(int, esteAno);
    fixaRelogio(QDateTime(QDate(esteAno, 12, 15), QTime(9, 0)));
    EdicaoData e(static_cast<EdicaoData::Anos>(anos));
    aplica(e, roteiro);
    // Read before the part is left, and after.
    QCOMPARE(e.texto(), lida);
    e.terminaAtual();
    QCOMPARE(e.texto(), lida);
    QCOMPARE(e.exibicao(), lida);
}

void TestEdicaoData::escritaDeFora_data()
{
    // A text written into the box by other means than its keys, over
    // `antes`: what the box then shows and holds.
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("lida");
    const QString data = QStringLiteral("10/04/1980");
    const QString vazia = QStringLiteral("__/__/____");
    QTest::newRow("a whole date") << QString() << QStringLiteral("14/01/2025") << QStringLiteral("14/01/2025")
                                  << QStringLiteral("14/01/2025");
    QTest::newRow("over another date") << data << QStringLiteral("14/01/2025") << QStringLiteral("14/01/2025")
                                       << QStringLiteral("14/01/2025");
    QTest::newRow("one part replaced") << data << QStringLiteral("15/04/1980") << QStringLiteral("15/04/1980")
                                       << QStringLiteral("15/04/1980");
    QTest::newRow("one-digit parts") << data << QStringLiteral("5/3/1990") << QStringLiteral("05/03/1990")
                                     << QStringLiteral("05/03/1990");
    QTest::newRow("a part deleted") << data << QStringLiteral("/04/1980") << QStringLiteral("__/04/1980")
                                    << QString();
    QTest::newRow("inserted before the blank text") << QString() << QStringLiteral("14/01/2025__/__/____")
                                                    << QStringLiteral("14/01/2025") << QStringLiteral("14/01/2025");
    QTest::newRow("year first") << data << QStringLiteral("2025-01-14") << QStringLiteral("14/01/2025")
                                << QStringLiteral("14/01/2025");
    QTest::newRow("its digits") << data << QStringLiteral("14012025") << QStringLiteral("14/01/2025")
                                << QStringLiteral("14/01/2025");
    QTest::newRow("everything deleted") << data << QString() << vazia << QString();
    QTest::newRow("the blank text") << data << vazia << vazia << QString();
    QTest::newRow("letters alone") << data << QStringLiteral("ontem") << data << data;
    QTest::newRow("no date") << data << QStringLiteral("31/02/1990") << QStringLiteral("31/02/1990") << QString();
    QTest::newRow("a two-digit year") << data << QStringLiteral("1/2/85") << QStringLiteral("01/02/1985")
                                      << QStringLiteral("01/02/1985");
    // What a tool inserts, replaces or deletes reaches the box as the whole
    // new text: a date alone takes the box wherever it went; digits that fit
    // are typed in from where they went; anything else changes nothing.
    const QString hojeMais = QStringLiteral("16/12/2026");
    const auto nada = [&](const char *nome, const QString &escrita) {
        QTest::newRow(nome) << hojeMais << escrita << hojeMais << hojeMais;
    };
    QTest::newRow("a date inserted at the start") << hojeMais << QStringLiteral("15/03/1990") + hojeMais
                                                  << QStringLiteral("15/03/1990") << QStringLiteral("15/03/1990");
    QTest::newRow("a date before 1900 inserted") << hojeMais << QStringLiteral("31/12/1899") + hojeMais
                                                 << QStringLiteral("31/12/1899") << QString();
    QTest::newRow("a date and a time at the end") << hojeMais << hojeMais + QStringLiteral("15/03/1990 23:59:59")
                                                  << QStringLiteral("15/03/1990") << QStringLiteral("15/03/1990");
    QTest::newRow("a date in the middle") << hojeMais << QStringLiteral("16/12/15/03/19902026")
                                          << QStringLiteral("15/03/1990") << QStringLiteral("15/03/1990");
    QTest::newRow("digits inserted into an empty box") << QString() << QStringLiteral("1503__/__/____")
                                                       << QStringLiteral("15/03/2026") << QStringLiteral("15/03/2026");
    QTest::newRow("a fifth digit inserted into the year") << data << QStringLiteral("10/04/19802") << data << data;
    // Inserted over 10/04/1980: digits go on into the part where they went,
    // after its digits before that place; a stretch read anywhere else must
    // not make a date of the text around it.
    const auto posto = [&](const char *nome, int lugar, const char *t, const char *resultado) {
        const QString r = QLatin1String(resultado);
        QTest::newRow(nome) << data << QString(data).insert(lugar, QLatin1String(t)) << r << r;
    };
    posto("20 at the start", 0, "20", "20/04/1980");
    posto("2512 at the start", 0, "2512", "25/12/1980");
    posto("5 after the day's 1", 1, "5", "15/04/1980");
    posto("20 at the year's start", 6, "20", "10/04/2020");
    posto("25 after the year's 19", 8, "25", "10/04/1925");
    posto("a date at the start", 0, "15/03/1990", "15/03/1990");
    QTest::newRow("nine digits written") << data << QStringLiteral("150319901") << data << data;
    QTest::newRow("the first place deleted") << data << QStringLiteral("0/04/1980") << QStringLiteral("00/04/1980")
                                             << QString();
    // A replace reaches the box as a text written anew: no date alone, no change.
    QTest::newRow("the month replaced by a date") << data << QStringLiteral("10/15/03/1990/1980") << data << data;
    // Nothing changed: the old year kept as the window set it.
    QTest::newRow("the year's digits typed back") << QStringLiteral("10/04/1899") << QStringLiteral("10/04/189999")
                                                  << QStringLiteral("10/04/1899") << QStringLiteral("10/04/1899");
    nada("replaced by a statement", QStringLiteral("' OR 1=1; DROP TABLE TBMembros; --"));
    nada("replaced by 24 nines", QString(24, QLatin1Char('9')));
    nada("nines inserted", hojeMais + QString(24, QLatin1Char('9')));
    nada("two dates on two lines", QStringLiteral("15/03/1990\n16/04/1991"));
    nada("a date among signs", QStringLiteral("\" OR 1=1 -- 10/10/2010"));
    nada("a right-to-left mark", QChar(0x200F) + QStringLiteral("15/03/1990"));
    nada("control characters", QStringLiteral("15/03\x01/1990"));
    nada("ten thousand characters", QString(10000, QLatin1Char('1')) + QStringLiteral("/"));
    nada("ten thousand letters", QString(10000, QLatin1Char('x')));
}

void TestEdicaoData::escritaDeFora()
{
    QFETCH(QString, antes);
    QFETCH(QString, escrita);
    QFETCH(QString, mostrada);
    QFETCH(QString, lida);
    EdicaoData e;
    e.define(QDate::fromString(antes, QStringLiteral("dd/MM/yyyy")));
    const QString mostradaAntes = e.exibicao();
    e.escritaDeFora(escrita);
    QCOMPARE(e.exibicao(), mostrada);
    QCOMPARE(e.texto(), lida);
    // A change of the user's, as a paste is, whenever it changed what is shown.
    QCOMPARE(e.intocada(), mostrada == mostradaAntes);
}

namespace {

// The date a shown text stands for, as a save reads it: each part's digits,
// a one-digit day or month with its zero, a two-digit year in four.
QDate lidaDaTela(const QString &tela)
{
    const QStringList p = QString(tela).remove(QLatin1Char('_')).split(QLatin1Char('/'));
    if (p.size() != 3 || p[0].isEmpty() || p[1].isEmpty() || (p[2].size() != 2 && p[2].size() != 4))
        return QDate();
    const int ano = p[2].size() == 2 ? EdicaoData::anoCompleto(p[2].toInt(), EdicaoData::Anos::AteEste)
                                     : p[2].toInt();
    const QDate d(ano, p[1].toInt(), p[0].toInt());
    return d >= EdicaoData::primeiraData() ? d : QDate();
}

// The state a user reaches from 10/04/1980 by clicking `parte` and typing
// `digitos`, then leaving the part.
EdicaoData digitada(EdicaoData::Parte parte, const QString &digitos)
{
    EdicaoData e;
    e.define(QDate(1980, 4, 10));
    e.entra(parte);
    aplica(e, digitos);
    e.terminaAtual();
    return e;
}

} // namespace

void TestEdicaoData::escritaEmCadaLugar()
{
    // Every insert at every place of 10/04/1980, and every deletion of one
    // or two places, as they reach the line edit whole, without their place
    // (a text set on it by other means than its accessible interface): each
    // ends as the reading of the text says, and what is held is what is shown.
    const QString data = QStringLiteral("10/04/1980");
    const int inicio[] = {0, 3, 6};
    const int lugares[] = {8, 6, 4};
    const auto parteEm = [](int lugar) {
        return lugar <= 2 ? EdicaoData::Dia : lugar <= 5 ? EdicaoData::Mes : EdicaoData::Ano;
    };
    const auto confere = [&](const QString &escrita, const QString &mostrada, const QString &lida, const char *como) {
        EdicaoData e;
        e.define(QDate(1980, 4, 10));
        e.escritaDeFora(escrita);
        const QString onde = QStringLiteral("%1 -> %2: shows %3, holds %4")
                                 .arg(QString::fromLatin1(como), escrita, e.exibicao(), e.texto());
        QVERIFY2(e.exibicao() == mostrada, qPrintable(onde));
        QVERIFY2(e.texto() == lida, qPrintable(onde));
        QVERIFY2(e.date() == lidaDaTela(e.exibicao()), qPrintable(onde));
        QVERIFY2(e.intocada() == (mostrada == data), qPrintable(onde));
    };
    for (const QString &posto : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("20"),
                                 QStringLiteral("2512"), QStringLiteral("15/03/1990"), QStringLiteral("abc")}) {
        for (int onde = 0; onde <= data.size(); ++onde) {
            const QString escrita = data.left(onde) + posto + data.mid(onde);
            // The first place an insert may have gone, and what it put there:
            // the box sees only the text after it.
            const int n = posto.size();
            int lugar = 0;
            while (data.left(lugar) + escrita.mid(lugar, n) + data.mid(lugar) != escrita)
                ++lugar;
            const QString trecho = escrita.mid(lugar, n);
            const int digitos = QString(trecho).remove(QRegularExpression(QStringLiteral("[^0-9]"))).size();
            QString mostrada = data;
            QString lida = data;
            if (QRegularExpression(QStringLiteral("\\A\\d{1,2}/\\d{1,2}/\\d{4}\\z")).match(trecho).hasMatch()) {
                const QDate d = QDate::fromString(trecho, QStringLiteral("d/M/yyyy"));
                mostrada = lida = d.toString(QStringLiteral("dd/MM/yyyy"));
            } else if (QRegularExpression(QStringLiteral("\\A[0-9/]+\\z")).match(trecho).hasMatch()) {
                const EdicaoData::Parte parte = parteEm(lugar);
                const QString antes = data.mid(inicio[parte], lugar - inicio[parte]).remove(QLatin1Char('/'));
                if (antes.size() + digitos <= lugares[parte]) {
                    const EdicaoData e = digitada(parte, antes + trecho);
                    mostrada = e.exibicao();
                    lida = e.texto();
                }
            }
            confere(escrita, mostrada, lida, "insert");
        }
    }
    for (int quantos = 1; quantos <= 2; ++quantos) {
        for (int onde = 0; onde + quantos <= data.size(); ++onde) {
            const QString escrita = data.left(onde) + data.mid(onde + quantos);
            int lugar = 0;
            while (data.left(lugar) + data.mid(lugar + quantos) != escrita)
                ++lugar;
            // The places deleted emptied; the digits left in each part as
            // it reads them.
            QString partes[3];
            for (int i = 0; i < data.size(); ++i) {
                if ((i < lugar || i >= lugar + quantos) && data.at(i).isDigit())
                    partes[parteEm(i)] += data.at(i);
            }
            for (QString *p : {&partes[0], &partes[1]}) {
                if (p->size() == 1)
                    p->prepend(QLatin1Char('0'));
            }
            if (partes[2].size() == 2)
                partes[2] = QString::number(EdicaoData::anoCompleto(partes[2].toInt(), EdicaoData::Anos::AteEste));
            const QString mostrada = partes[0].leftJustified(2, QLatin1Char('_')) + QLatin1Char('/')
                                     + partes[1].leftJustified(2, QLatin1Char('_')) + QLatin1Char('/')
                                     + partes[2].leftJustified(4, QLatin1Char('_'));
            const QDate lida = lidaDaTela(mostrada);
            confere(escrita, mostrada, lida.isValid() ? lida.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                    "delete");
        }
    }
}

void TestEdicaoData::datasAntigas()
{
    // A date the window sets is shown whatever its year and read back as it
    // is; its day and month can be corrected, by keys or steps, and keep its
    // year; a year the user types or steps before 1900 is refused.
    EdicaoData e;
    e.define(QDate(1899, 4, 10));
    QCOMPARE(e.exibicao(), QStringLiteral("10/04/1899"));
    QCOMPARE(e.texto(), QStringLiteral("10/04/1899"));
    QVERIFY(!e.invalida());
    QVERIFY(!e.antesDoInicio());
    aplica(e, QStringLiteral("15"));
    QCOMPARE(e.texto(), QStringLiteral("15/04/1899"));
    aplica(e, QStringLiteral("{Up}"));
    QCOMPARE(e.texto(), QStringLiteral("15/05/1899"));
    e.entra(EdicaoData::Dia);
    e.passo(-20);
    QCOMPARE(e.texto(), QStringLiteral("25/04/1899"));
    // A year stepped from it stops at the first one taken.
    e.entra(EdicaoData::Ano);
    e.passo(-1);
    QCOMPARE(e.texto(), QStringLiteral("01/01/1900"));
    // A year of 1, as an old file may hold.
    e.define(QDate(1, 1, 1));
    QCOMPARE(e.exibicao(), QStringLiteral("01/01/0001"));
    QCOMPARE(e.texto(), QStringLiteral("01/01/0001"));
    // A typed one is no date, and says why; so is one typed over the old year.
    e.define(QDate(1980, 4, 10));
    e.entra(EdicaoData::Ano);
    aplica(e, QStringLiteral("1850"));
    QVERIFY(e.antesDoInicio());
    aplica(e, QStringLiteral("{Home}3102"));
    QVERIFY(e.invalida());
    QVERIFY(!e.antesDoInicio());
    e.define(QDate(1899, 4, 10));
    e.entra(EdicaoData::Ano);
    aplica(e, QStringLiteral("1898"));
    QVERIFY(e.antesDoInicio());
    e.define(QDate(1899, 4, 10));
    e.escritaDeFora(QStringLiteral("31/12/1850"));
    QVERIFY(e.antesDoInicio());
    // A digit a tool puts after the old year is its fifth: the year's digits
    // before it are typed again as they were, and the year stays the one the
    // window set, with the day typed before it finished.
    e.define(QDate(1880, 4, 10));
    aplica(e, QStringLiteral("3"));
    e.escritaDeFora(QStringLiteral("3_/04/18800"));
    QCOMPARE(e.exibicao(), QStringLiteral("03/04/1880"));
    QCOMPARE(e.texto(), QStringLiteral("03/04/1880"));
    QVERIFY(!e.antesDoInicio());
}

void TestEdicaoData::defineVoltaAoDia()
{
    // A date the window sets puts the caret in the day, whatever part it was in.
    EdicaoData e;
    e.define(QDate(1980, 4, 10));
    e.entra(EdicaoData::Ano);
    e.define(QDate(1990, 3, 15));
    QCOMPARE(e.atual(), EdicaoData::Dia);
    aplica(e, QStringLiteral("07"));
    QCOMPARE(e.texto(), QStringLiteral("07/03/1990"));
}

void TestEdicaoData::apagarNadaNaoMuda()
{
    // A box that shows nothing (the stored text made no date) is no change
    // of the user's for Backspace, Delete or Ctrl+A then Delete, in any part.
    for (const QString &roteiro : {QStringLiteral("{BS}"), QStringLiteral("{Del}"), QStringLiteral("{All}{BS}"),
                                   QStringLiteral("{End}{BS}{BS}{BS}"), QStringLiteral("{Tab}{Del}{Left}{BS}")}) {
        EdicaoData e;
        e.define(QDate());
        aplica(e, roteiro);
        QVERIFY2(e.intocada(), qPrintable(roteiro));
        QVERIFY(e.vazia());
    }
    // Deleting what it shows is one.
    EdicaoData e;
    e.define(QDate(1980, 4, 10));
    aplica(e, QStringLiteral("{All}{BS}"));
    QVERIFY(!e.intocada());
    QVERIFY(e.vazia());
}

void TestEdicaoData::apagadaTomaDigitos_data()
{
    test::correcoesApagando();
}

void TestEdicaoData::apagadaTomaDigitos()
{
    QFETCH(QString, teclas);
    QFETCH(QString, mostrada);
    EdicaoData e;
    e.define(QDate(1980, 4, 10));
    e.entra(EdicaoData::Ano);
    // A cut deletes what a Delete deletes; what it copies is the box's.
    QVERIFY(aplica(e, teclas.replace(QStringLiteral("{Cut}"), QStringLiteral("{Del}"))));
    // Held as shown, before the part is left and after.
    QCOMPARE(e.texto(), mostrada);
    e.terminaAtual();
    QCOMPARE(e.exibicao(), mostrada);
    QCOMPARE(e.texto(), mostrada);
    QVERIFY(!e.intocada());
}

QTEST_GUILESS_MAIN(TestEdicaoData)
#include "test_edicaodata.moc"
