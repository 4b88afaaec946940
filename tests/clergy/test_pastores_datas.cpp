// The pastor register's dates as the user types and picks them, against a
// real database: the election date typed part by part with the keys that
// move between parts, the birth and wedding days against their months on
// both saves, and stored dates that a save leaves alone until the user
// changes them.

#include "ambienteclero.h"

#include "controls/seletordata.h"
#include "support/scriptedui.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Texts written in the source, accents included.
QStringList textos(std::initializer_list<const char *> t)
{
    QStringList l;
    for (const char *c : t)
        l << QString::fromUtf8(c);
    return l;
}

} // namespace

class TestPastoresDatas : public QObject, public AmbientePastores {
    Q_OBJECT

    // A serving pastor to alter, born 10 MARÇO 1961, elected 10/02/2000,
    // no first year of term kept.
    QString pastorParaAlterar()
    {
        return pastor({{QStringLiteral("Pastor"), QStringLiteral("ANA D'ÁVILA")},
                       {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                       {QStringLiteral("Dia"), QStringLiteral("10")},
                       {QStringLiteral("mes"), QStringLiteral("MARÇO")},
                       {QStringLiteral("ano"), QStringLiteral("1961")},
                       {QStringLiteral("Dataeleicao"), QStringLiteral("10/02/2000")},
                       {QStringLiteral("Inicio"), QString()}});
    }

    // A new pastor's name typed, or a stored pastor picked; the save's button.
    QPushButton *prepara(UsrCadPastores *w, const QString &codigo)
    {
        if (codigo.isEmpty()) {
            digitaNoCombo(filho<QComboBox>(w, "CbMembro"), QStringLiteral("joão"));
            return filho<QPushButton>(w, "cmdCadMembro");
        }
        escolhe(w, codigo);
        return filho<QPushButton>(w, "cmdAlterarMembro");
    }

    // What the save of prepara's pastor says when it stored him.
    static QString sucesso(bool alteracao)
    {
        return alteracao ? QStringLiteral("Alteração do Cadastro do Pastor ANA D'ÁVILA efetuada com sucesso")
                         : QStringLiteral("Cadastro do Pastor JOÃO efetuado com sucesso");
    }

    // The days against their months, on either save: the case's name, the
    // day, month and year typed, and whether the date stands.
    static void casosDeDia(const char *extra = nullptr, const char *mesExtra = nullptr)
    {
        QTest::addColumn<bool>("alteracao");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<bool>("aceita");
        struct Caso {
            const char *nome, *dia, *mes, *ano;
            bool aceita;
        };
        const Caso casos[] = {
            {"31 February", "31", "FEVEREIRO", "1961", false},
            {"29 February, common year", "29", "FEVEREIRO", "1961", false},
            {"29 February, leap year", "29", "FEVEREIRO", "1960", true},
            {"31 April, no year", "31", "ABRIL", "", false},
            {"no day", "", "FEVEREIRO", "1961", true},
            {extra, "31", mesExtra, "1961", false},
        };
        for (const bool alteracao : {false, true}) {
            for (const Caso &c : casos) {
                if (!c.nome)
                    continue;
                QTest::addRow("%s, %s", alteracao ? "Alterar" : "Cadastrar", c.nome)
                    << alteracao << QString::fromLatin1(c.dia) << QString::fromUtf8(c.mes)
                    << QString::fromLatin1(c.ano) << c.aceita;
            }
        }
    }

    // A day its month has not (in the year given, or in any year) is refused
    // by either save, naming its date and going back to the day, and nothing
    // is written; a day the month has, or none, is stored. `combos` names the
    // day, month and year combos, `colunasData` the columns they are stored
    // in; `escolheMes` picks the month from its list instead of typing it,
    // and `antes` runs on the form before the date is typed.
    void confereDia(const QStringList &combos, const QStringList &colunasData, bool escolheMes,
                    const QString &legenda, const std::function<void(UsrCadPastores *)> &antes)
    {
        QFETCH(bool, alteracao);
        QFETCH(QString, dia);
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        QFETCH(bool, aceita);
        const QString codigo = alteracao ? pastorParaAlterar() : QString();
        const QStringList anteriores = alteracao ? linha(codigo) : QStringList();
        auto w = abre();
        QPushButton *salva = prepara(w.get(), codigo);
        antes(w.get());
        auto *cbDia = filho<QComboBox>(w.get(), combos[0]);
        auto *cbMes = filho<QComboBox>(w.get(), combos[1]);
        digitaNoCombo(cbDia, dia);
        if (escolheMes)
            escolheNaLista(cbMes, mes);
        else
            digitaNoCombo(cbMes, mes);
        digitaNoCombo(filho<QComboBox>(w.get(), combos[2]), ano);
        clica(salva);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        if (!aceita) {
            QCOMPARE(tela->messages[0].text,
                     QStringLiteral("A data informada em \"") + legenda + QStringLiteral("\" não é uma data válida."));
            QCOMPARE(QApplication::focusWidget(), cbDia);
            QCOMPARE(pastores(), alteracao ? 1 : 0);
            QCOMPARE(contador(), QStringLiteral("0"));
            if (alteracao)
                QCOMPARE(linha(codigo), anteriores);
            // The form keeps what was typed, for the user to mend.
            QCOMPARE(cbDia->currentText(), dia);
            QCOMPARE(cbMes->currentText(), mes);
            return;
        }
        QCOMPARE(tela->messages[0].text, sucesso(alteracao));
        QCOMPARE(pastores(), 1);
        QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")), colunasData),
                 (QStringList{dia, mes, ano}));
    }

private slots:
    void init() { novoAmbientePastores(); }
    void cleanup() { fimAmbiente(); }

    void eleicaoDigitada_data();
    void eleicaoDigitada();
    void diaDoNascimento_data();
    void diaDoNascimento();
    void diaDoCasamento_data();
    void diaDoCasamento();
    void duasDatasRecusadas_data();
    void duasDatasRecusadas();
    void casamentoComPainelEscondido();
    void datasGuardadas_data();
    void datasGuardadas();
};

void TestPastoresDatas::eleicaoDigitada_data()
{
    QTest::addColumn<bool>("alteracao");
    QTest::addColumn<QString>("roteiro");
    QTest::newRow("Tab, registration") << false << QStringLiteral("15{Tab}03{Tab}1990");
    QTest::newRow("Tab, alteration") << true << QStringLiteral("15{Tab}03{Tab}1990");
    QTest::newRow("Right, registration") << false << QStringLiteral("15{Right}03{Right}1990");
    QTest::newRow("separator, alteration") << true << QStringLiteral("15/03/1990");
}

void TestPastoresDatas::eleicaoDigitada()
{
    // Each part typed whole, then the key that moves on: the date is the one
    // typed, the caret stays in its year, and no digit goes on into the
    // "Primeiro Ano" box after it, typed there before or empty.
    QFETCH(bool, alteracao);
    QFETCH(QString, roteiro);
    const QString codigo = alteracao ? pastorParaAlterar() : QString();
    auto w = abre();
    QPushButton *salva = prepara(w.get(), codigo);
    auto *primeiroAno = filho<QComboBox>(w.get(), "CBPrimeiroAno");
    const QString ano = alteracao ? QString() : QStringLiteral("2025");
    if (!alteracao)
        digitaNoCombo(primeiroAno, ano);
    QCOMPARE(primeiroAno->currentText(), ano);
    auto *eleicao = filho<SeletorData>(w.get(), "DtpEleicao");
    clicaNaData(eleicao, 'd');
    teclas(roteiro);
    QCOMPARE(eleicao->text(), QStringLiteral("15/03/1990"));
    QVERIFY(eleicao->hasFocus());
    QCOMPARE(primeiroAno->currentText(), ano);
    clica(salva);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, sucesso(alteracao));
    QCOMPARE(pastores(), 1);
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")),
                   {QStringLiteral("Dataeleicao"), QStringLiteral("Inicio")}),
             (QStringList{QStringLiteral("15/03/1990"), ano}));
}

void TestPastoresDatas::diaDoNascimento_data()
{
    casosDeDia();
}

void TestPastoresDatas::diaDoNascimento()
{
    confereDia({QStringLiteral("Cbdia1"), QStringLiteral("CBMes1"), QStringLiteral("CBAno1")},
               {QStringLiteral("Dia"), QStringLiteral("mes"), QStringLiteral("ano")}, true,
               QStringLiteral("Data de Nascimento"), [](UsrCadPastores *) {});
}

void TestPastoresDatas::diaDoCasamento_data()
{
    // The wedding month is typed and kept as typed, in any case.
    casosDeDia("31 February, typed in lower case", "fevereiro");
}

void TestPastoresDatas::diaDoCasamento()
{
    // The wedding combos, shown by "Casado", keep no list: each part is typed.
    confereDia({QStringLiteral("Cbdia4"), QStringLiteral("CBMes4"), QStringLiteral("CBano4")},
               {QStringLiteral("Diacasamento"), QStringLiteral("mescasamento"), QStringLiteral("anocasamento")},
               false, QStringLiteral("Data de Casamento"),
               [this](UsrCadPastores *w) { clica(filho<QRadioButton>(w, "Option1")); });
}

void TestPastoresDatas::duasDatasRecusadas_data()
{
    QTest::addColumn<bool>("alteracao");
    QTest::newRow("Cadastrar") << false;
    QTest::newRow("Alterar") << true;
}

void TestPastoresDatas::duasDatasRecusadas()
{
    // Both days wrong: the birth date, above on screen, is the one named,
    // once, and the focus goes to its day.
    QFETCH(bool, alteracao);
    const QString codigo = alteracao ? pastorParaAlterar() : QString();
    const QStringList anteriores = alteracao ? linha(codigo) : QStringList();
    auto w = abre();
    QPushButton *salva = prepara(w.get(), codigo);
    clica(filho<QRadioButton>(w.get(), "Option1"));
    digitaNoCombo(filho<QComboBox>(w.get(), "Cbdia1"), QStringLiteral("31"));
    escolheNaLista(filho<QComboBox>(w.get(), "CBMes1"), QStringLiteral("ABRIL"));
    digitaNoCombo(filho<QComboBox>(w.get(), "Cbdia4"), QStringLiteral("31"));
    digitaNoCombo(filho<QComboBox>(w.get(), "CBMes4"), QStringLiteral("FEVEREIRO"));
    clica(salva);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text,
             QStringLiteral("A data informada em \"Data de Nascimento\" não é uma data válida."));
    QCOMPARE(QApplication::focusWidget(), filho<QComboBox>(w.get(), "Cbdia1"));
    QCOMPARE(pastores(), alteracao ? 1 : 0);
    if (alteracao)
        QCOMPARE(linha(codigo), anteriores);
}

void TestPastoresDatas::casamentoComPainelEscondido()
{
    // A wedding date typed and then hidden by "Solteiro" is checked no more:
    // the save goes through and stores the combos as they are.
    auto w = abre();
    QPushButton *salva = prepara(w.get(), QString());
    clica(filho<QRadioButton>(w.get(), "Option1"));
    digitaNoCombo(filho<QComboBox>(w.get(), "Cbdia4"), QStringLiteral("31"));
    digitaNoCombo(filho<QComboBox>(w.get(), "CBMes4"), QStringLiteral("FEVEREIRO"));
    clica(filho<QRadioButton>(w.get(), "Option2"));
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    clica(salva);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].text, sucesso(false));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(pastores(), 1);
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")),
                   {QStringLiteral("Ecivil"), QStringLiteral("Diacasamento"), QStringLiteral("mescasamento"),
                    QStringLiteral("anocasamento")}),
             (QStringList{QStringLiteral("SOLTEIRO"), QStringLiteral("31"), QStringLiteral("FEVEREIRO"), QString()}));
}

void TestPastoresDatas::datasGuardadas_data()
{
    // The pastor as stored ("column=value"; none: a new pastor), what the
    // user does (a box typed into as "name=text", an option clicked by its
    // name), the caption a refusal names (none: the save goes through) and,
    // on a success, the stored columns read back.
    QTest::addColumn<QStringList>("guardado");
    QTest::addColumn<QStringList>("feito");
    QTest::addColumn<QString>("recusa");
    QTest::addColumn<QStringList>("gravado");
    const QStringList casamento3102 = textos({"Diacasamento=31", "mescasamento=FEVEREIRO", "anocasamento=1990"});
    const QStringList casado =
        textos({"Ecivil=CASADO", "Diacasamento=15", "mescasamento=MARÇO", "anocasamento=1995"});
    QTest::newRow("single, wedding 31 February kept")
        << textos({"Ecivil=SOLTEIRO"}) + casamento3102 << QStringList() << QString()
        << textos({"Ativo=SIM", "Ecivil=SOLTEIRO"}) + casamento3102;
    QTest::newRow("single, wedding 31 February kept, set Inativo")
        << textos({"Ecivil=SOLTEIRO"}) + casamento3102 << textos({"Option7"}) << QString()
        << textos({"Ativo=NÃO", "Ecivil=SOLTEIRO"}) + casamento3102;
    QTest::newRow("married, wedding day 1º kept")
        << textos({"Ecivil=CASADO", "Diacasamento=1º", "mescasamento=MARÇO", "anocasamento=1995"})
        << QStringList() << QString()
        << textos({"Ecivil=CASADO", "Diacasamento=1º", "mescasamento=MARÇO", "anocasamento=1995"});
    QTest::newRow("married, wedding 31 February, its day typed over and back")
        << textos({"Ecivil=CASADO"}) + casamento3102 << textos({"Cbdia4=30", "Cbdia4=31"}) << QString()
        << textos({"Ecivil=CASADO"}) + casamento3102;
    QTest::newRow("married, wedding day and month changed to 31 February")
        << casado << textos({"Cbdia4=31", "CBMes4=FEVEREIRO"}) << QStringLiteral("Data de Casamento")
        << QStringList();
    QTest::newRow("married, wedding month typed FEVEREIR")
        << casado << textos({"CBMes4=FEVEREIR"}) << QStringLiteral("Data de Casamento") << QStringList();
    QTest::newRow("married, wedding year typed 95")
        << casado << textos({"CBano4=95"}) << QStringLiteral("Data de Casamento") << QStringList();
    QTest::newRow("married, wedding month typed in lower case between blanks")
        << casado << textos({"CBMes4= fevereiro "}) << QString()
        << textos({"Diacasamento=15", "mescasamento= fevereiro ", "anocasamento=1995"});
    QTest::newRow("birth 31 February kept")
        << textos({"Dia=31", "mes=FEVEREIRO", "ano=1970"}) << QStringList() << QString()
        << textos({"Dia=31", "mes=FEVEREIRO", "ano=1970"});
    QTest::newRow("birth 31 February kept, wedding typed")
        << textos({"Dia=31", "mes=FEVEREIRO", "ano=1970"}) + casado << textos({"Cbdia4=16"}) << QString()
        << textos({"Dia=31", "mes=FEVEREIRO", "ano=1970", "Diacasamento=16", "mescasamento=MARÇO"});
    QTest::newRow("birth month typed XYZ")
        << textos({"Dia=5", "mes=MAIO", "ano=1970"}) << textos({"CBMes1=XYZ"})
        << QStringLiteral("Data de Nascimento") << QStringList();
    QTest::newRow("birth day empty, month typed XYZ")
        << textos({"mes=MAIO", "ano=1970"}) << textos({"CBMes1=XYZ"}) << QStringLiteral("Data de Nascimento")
        << QStringList();
    QTest::newRow("new, single, wedding combos empty")
        << QStringList()
        << textos({"Option6", "Cbdia1=7", "CBMes1=julho", "CBAno1=1970", "txtpai=pai", "Option2"}) << QString()
        << textos({"Pastor=JOÃO", "Ativo=SIM", "Titularidade=TITULAR", "Dia=7", "mes=JULHO", "ano=1970", "Pai=PAI",
                   "Ecivil=SOLTEIRO", "Diacasamento=", "mescasamento=", "anocasamento="});
}

void TestPastoresDatas::datasGuardadas()
{
    // What the user left as the pick showed it is stored back as it was and
    // never refused, wedding panel hidden or shown; what he typed is checked,
    // and a refusal names its date, goes back to its day and writes nothing.
    QFETCH(QStringList, guardado);
    QFETCH(QStringList, feito);
    QFETCH(QString, recusa);
    QFETCH(QStringList, gravado);
    const auto par = [](const QString &s) {
        const int igual = s.indexOf(QLatin1Char('='));
        return qMakePair(s.left(igual), s.mid(igual + 1));
    };
    QString codigo;
    if (!guardado.isEmpty()) {
        QList<QPair<QString, QString>> valores{{QStringLiteral("Pastor"), QStringLiteral("ANA D'ÁVILA")},
                                               {QStringLiteral("Ativo"), QStringLiteral("SIM")}};
        for (const QString &g : guardado)
            valores << par(g);
        codigo = pastor(valores);
    }
    const QStringList anteriores = codigo.isEmpty() ? QStringList() : linha(codigo);
    auto w = abre();
    QPushButton *salva = prepara(w.get(), codigo);
    for (const QString &f : feito) {
        if (!f.contains(QLatin1Char('='))) {
            clica(filho<QRadioButton>(w.get(), f));
            continue;
        }
        const auto [nome, texto] = par(f);
        if (auto *combo = qobject_cast<QComboBox *>(filho<QWidget>(w.get(), nome)))
            digitaNoCombo(combo, texto);
        else
            digita(filho<QLineEdit>(w.get(), nome), texto);
    }
    clica(salva);
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    if (!recusa.isEmpty()) {
        QCOMPARE(tela->messages[0].text, SeletorData::mensagemInvalida(recusa));
        QCOMPARE(tela->messages[0].text,
                 QStringLiteral("A data informada em \"") + recusa + QStringLiteral("\" não é uma data válida."));
        const bool casamento = recusa == QLatin1String("Data de Casamento");
        QCOMPARE(QApplication::focusWidget(), filho<QWidget>(w.get(), casamento ? "Cbdia4" : "Cbdia1"));
        QCOMPARE(pastores(), 1);
        QCOMPARE(linha(codigo), anteriores);
        return;
    }
    QCOMPARE(tela->messages[0].text, sucesso(!codigo.isEmpty()));
    QCOMPARE(pastores(), 1);
    QStringList colunas, valores;
    for (const QString &g : gravado) {
        const auto [coluna, valor] = par(g);
        colunas << coluna;
        valores << valor;
    }
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")), colunas), valores);
}

QTEST_MAIN(TestPastoresDatas)
#include "test_pastores_datas.moc"
