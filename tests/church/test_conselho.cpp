// The council window against a real database: candidates, checks, the row
// written by position, the year look-up and its stale state, bad input and a
// database failure.

#include "church/conselho.h"
#include "data/database.h"
#include "shell/conventions.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

QStringList itens(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

QStringList linhas(const ListaRegistros *l)
{
    QStringList out;
    for (int i = 0; i < l->linhas(); ++i) {
        QStringList cols;
        for (int c = 0; c < l->columnCount(); ++c)
            cols << l->texto(i, c);
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

// A pick in the combo's drop-down list, as the user makes it.
void escolheNaLista(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->showPopup();
    QAbstractItemView *v = combo->view();
    QTRY_VERIFY(v->isVisible());
    v->setCurrentIndex(v->model()->index(i, 0));
    QTest::keyClick(v, Qt::Key_Return);
    QTRY_VERIFY(!v->isVisible());
}

// Types text key by key, accented letters included.
void tecla(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void digita(QComboBox *combo, const QString &texto)
{
    combo->lineEdit()->clear();
    tecla(combo->lineEdit(), texto);
}

const char *const sqlCargos =
    "SELECT Codigo, Presidente, VicePresidente, \"Secretário\", Tesoureiro, ata, ano FROM TBCargosConselho ORDER BY Codigo";

} // namespace

class TestConselho : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestFolder> pasta;
    std::unique_ptr<ScriptedUi> tela;
    int framesMostrados = 0;

    void semeia()
    {
        auto &f = *pasta;
        f.exec("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')");
        // Pastors: one serving titular, one serving assistant, one former titular.
        f.exec("INSERT INTO TBPastores (Pastor, Ativo, Titularidade, Campo, final) VALUES "
               "('ZACARIAS LIMA', 'SIM', 'TITULAR', 'SEDE', '2028')");
        f.exec("INSERT INTO TBPastores (Pastor, Ativo, Titularidade, Campo, final) VALUES "
               "('ABEL NUNES', 'SIM', 'AUXILIAR', 'VILA NOVA', '2027')");
        f.exec("INSERT INTO TBPastores (Pastor, Ativo, Titularidade, Campo, final) VALUES "
               "('BENTO ROCHA', 'NÃO', 'TITULAR', 'SEDE', '2010')");
        // Officers: a serving elder, a former elder, a deacon, an office that
        // merely begins with the word, a flag that merely begins with SIM.
        f.exec("INSERT INTO TBOficiais (Membro, CargoOficial, DataFinal, Ativo, OndeCongrega) VALUES "
               "('CARLOS SOUZA', 'PRESBÍTERO', '31/12/2028', 'SIM', 'SEDE')");
        f.exec("INSERT INTO TBOficiais (Membro, CargoOficial, DataFinal, Ativo, OndeCongrega) VALUES "
               "('DAVI PRADO', 'PRESBÍTERO', '31/12/2020', 'NÃO', 'SEDE')");
        f.exec("INSERT INTO TBOficiais (Membro, CargoOficial, DataFinal, Ativo, OndeCongrega) VALUES "
               "('ELIAS MOURA', 'DIÁCONO', '31/12/2027', 'SIM', 'SEDE')");
        f.exec("INSERT INTO TBOficiais (Membro, CargoOficial, DataFinal, Ativo, OndeCongrega) VALUES "
               "('FABIO REIS', 'PRESBÍTERO EMÉRITO', '', 'SIM', 'VILA NOVA')");
        f.exec("INSERT INTO TBOficiais (Membro, CargoOficial, DataFinal, Ativo, OndeCongrega) VALUES "
               "('GIL TAVARES', 'PRESBÍTERO', '31/12/2029', 'SIM ', 'SEDE')");
        // Members: a professing elder, a professing member, a non-professing one.
        f.exec("INSERT INTO TBMembros (Membro, Professo, Ativo) VALUES ('CARLOS SOUZA', 'SIM', 'SIM')");
        f.exec("INSERT INTO TBMembros (Membro, Professo, Ativo) VALUES ('HELENA DIAS', 'SIM', 'SIM')");
        f.exec("INSERT INTO TBMembros (Membro, Professo, Ativo) VALUES ('IVO MATOS', 'NÃO', 'SIM')");
    }

    void conselho(const QString &ano, const QString &presidente, const QString &ata)
    {
        pasta->exec(QStringLiteral("INSERT INTO TBCargosConselho (Presidente, VicePresidente, \"Secretário\", "
                                   "Tesoureiro, ata, ano) VALUES ('%1', 'VICE %3', 'SEC %3', 'TES %3', '%3', '%2')")
                        .arg(presidente, ano, ata));
    }

    QString codigoDe(const QString &ata) const
    {
        return pasta->query(QStringLiteral("SELECT Codigo FROM TBCargosConselho WHERE ata = '%1'").arg(ata));
    }

    static bool estadoNovo(const UsrCargosConselho &w)
    {
        return w.cmdCadastroConselho->isEnabled() && !w.cmdAlterarConselho->isEnabled() && w.Cmdlimpar->isEnabled();
    }
    static bool estadoEdicao(const UsrCargosConselho &w)
    {
        return !w.cmdCadastroConselho->isEnabled() && w.cmdAlterarConselho->isEnabled() && w.Cmdlimpar->isEnabled();
    }
    static QStringList campos(const UsrCargosConselho &w)
    {
        return {w.CBPresidente->currentText(), w.CBVice->currentText(), w.CBSecretario->currentText(),
                w.CBTesoureiro->currentText(), w.txtata->text()};
    }

private slots:
    void init()
    {
        pasta = std::make_unique<TestFolder>();
        tela = std::make_unique<ScriptedUi>();
        framesMostrados = 0;
        defineMostraFramePrincipal([this] { ++framesMostrados; });
        semeia();
    }

    void cleanup()
    {
        defineMostraFramePrincipal({});
        tela.reset();
        pasta.reset();
    }

    void abreComCandidatos()
    {
        UsrCargosConselho w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Composição dos Cargos no Conselho"));
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(itens(w.CBPresidente), QStringList{QStringLiteral("ZACARIAS LIMA")});
        const QStringList presbiteros = {QStringLiteral("CARLOS SOUZA"), QStringLiteral("FABIO REIS"),
                                         QStringLiteral("GIL TAVARES")};
        QCOMPARE(itens(w.CBVice), presbiteros);
        QCOMPARE(itens(w.CBSecretario), presbiteros);
        // Professing members and the elders, sorted; the professing elder twice.
        QCOMPARE(itens(w.CBTesoureiro),
                 (QStringList{QStringLiteral("CARLOS SOUZA"), QStringLiteral("CARLOS SOUZA"),
                              QStringLiteral("FABIO REIS"), QStringLiteral("GIL TAVARES"),
                              QStringLiteral("HELENA DIAS")}));
        // Filling a box writes nothing into it.
        QCOMPARE(campos(w), (QStringList{QString(), QString(), QString(), QString(), QString()}));

        // The council list: exact serving elders, then every serving pastor.
        const QString carlos = pasta->query("SELECT codigo FROM TBOficiais WHERE Membro = 'CARLOS SOUZA'");
        const QString zacarias = pasta->query("SELECT codigo FROM TBPastores WHERE Pastor = 'ZACARIAS LIMA'");
        const QString abel = pasta->query("SELECT codigo FROM TBPastores WHERE Pastor = 'ABEL NUNES'");
        QCOMPARE(linhas(w.LstConselho),
                 (QStringList{carlos + QStringLiteral("|CARLOS SOUZA|SEDE|31/12/2028"),
                              zacarias + QStringLiteral("|ZACARIAS LIMA|SEDE|2028"),
                              abel + QStringLiteral("|ABEL NUNES|VILA NOVA|2027")}));
        QCOMPARE(w.LstConselho->headerItem()->text(1), QStringLiteral("PRESBÍTERO"));
        QCOMPARE(w.LstConselho->headerItem()->text(2), QStringLiteral("CONGREGA"));
        QCOMPARE(w.LstConselho->headerItem()->text(3), QStringLiteral("FINAL MANDATO"));
        QVERIFY(w.LstConselho->isColumnHidden(0));
        QVERIFY(!w.LstConselho1->isVisible());

        // Years in table order, the current year in the box, no look-up run.
        QCOMPARE(w.CBAno->itemText(0), QStringLiteral("1900"));
        QCOMPARE(w.CBAno->itemText(w.CBAno->count() - 1), QStringLiteral("2035"));
        QCOMPARE(w.CBAno->currentText(), QStringLiteral("2026"));
        QCOMPARE(w.cbcodigo->count(), w.CBAno->count());
        QVERIFY(w.cbcodigo->currentText().isEmpty());
        QVERIFY(estadoNovo(w));
    }

    void cabecalhoNaoOrdena()
    {
        UsrCargosConselho w;
        w.show();
        const QStringList antes = linhas(w.LstConselho);
        QHeaderView *h = w.LstConselho->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(linhas(w.LstConselho), antes);
    }

    void abreNoAnoComConselho()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        conselho(QStringLiteral("2026"), QStringLiteral("P2026"), QStringLiteral("a26"));
        conselho(QStringLiteral("2026"), QStringLiteral("SEGUNDO"), QStringLiteral("b26"));
        UsrCargosConselho w;
        QCOMPARE(campos(w), (QStringList{QStringLiteral("P2026"), QStringLiteral("VICE A26"),
                                          QStringLiteral("SEC A26"), QStringLiteral("TES A26"),
                                          QStringLiteral("a26")}));
        QCOMPARE(w.cbcodigo->currentText(), codigoDe(QStringLiteral("a26")));
        QVERIFY(estadoNovo(w));

        // Cadastrar adds another row for the year; the first row shows again.
        QTest::mouseClick(w.cmdCadastroConselho, Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages[0].text, QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(pasta->query("SELECT COUNT(*) FROM TBCargosConselho WHERE ano = '2026'"), QStringLiteral("3"));
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("P2026"));
        QCOMPARE(w.cbcodigo->currentText(), codigoDe(QStringLiteral("a26")));
        QVERIFY(estadoNovo(w));

        w.Ver_Click();
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("P2026"));
        QVERIFY(estadoEdicao(w));
    }

    void abreNoAnoSemConselho()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        QCOMPARE(w.CBAno->currentText(), QStringLiteral("2026"));
        QCOMPARE(campos(w), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        QVERIFY(estadoNovo(w));
    }

    void verificacoes_data()
    {
        QTest::addColumn<QStringList>("valores"); // president, vice, secretary, treasurer, minutes
        QTest::addColumn<QString>("mensagem");
        const QString cargos = QStringLiteral("Você precisa preencher todos os cargos do Conselho");
        const QString ata = QStringLiteral("Você precisa informar o número da ata");
        QTest::newRow("tudo vazio") << QStringList{"", "", "", "", ""} << cargos;
        QTest::newRow("sem presidente") << QStringList{"", "B", "C", "D", "1"} << cargos;
        QTest::newRow("sem vice") << QStringList{"A", "", "C", "D", "1"} << cargos;
        QTest::newRow("sem secretario") << QStringList{"A", "B", "", "D", "1"} << cargos;
        QTest::newRow("tesoureiro e ata vazios") << QStringList{"A", "B", "C", "", ""} << cargos;
        QTest::newRow("sem ata") << QStringList{"A", "B", "C", "D", ""} << ata;
        QTest::newRow("brancos contam") << QStringList{" ", " ", " ", " ", " "} << QString();
    }

    void verificacoes()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        UsrCargosConselho w;
        const QList<ComboNomes *> caixas = {w.CBPresidente, w.CBVice, w.CBSecretario, w.CBTesoureiro};
        for (int i = 0; i < 4; ++i)
            caixas[i]->setEditText(valores[i]);
        w.txtata->setText(valores[4]);
        w.cmdCadastroConselho_Click();
        if (mensagem.isEmpty()) {
            QCOMPARE(pasta->query("SELECT COUNT(*) FROM TBCargosConselho"), QStringLiteral("1"));
            QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
            return;
        }
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text, mensagem);
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(pasta->query("SELECT COUNT(*) FROM TBCargosConselho"), QStringLiteral("0"));
        QCOMPARE(campos(w), valores);
    }

    void gravaPorPosicao()
    {
        UsrCargosConselho w;
        w.show();
        digita(w.CBPresidente, QStringLiteral("zacarias lima"));
        escolheNaLista(w.CBVice, QStringLiteral("GIL TAVARES"));
        digita(w.CBSecretario, QStringLiteral("josé ção"));
        escolheNaLista(w.CBTesoureiro, QStringLiteral("HELENA DIAS"));
        tecla(w.txtata, QStringLiteral("12a/b"));
        digita(w.CBAno, QStringLiteral("2027"));
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("ZACARIAS LIMA"));
        QCOMPARE(w.CBSecretario->currentText(), QStringLiteral("JOSÉ ÇÃO"));
        QTest::mouseClick(w.cmdCadastroConselho, Qt::LeftButton);
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
        const QStringList r = pasta->rows(sqlCargos);
        QCOMPARE(r.size(), 1);
        const QString codigo = r[0].section(QLatin1Char('|'), 0, 0);
        QCOMPARE(r[0], codigo + QStringLiteral("|ZACARIAS LIMA|GIL TAVARES|JOSÉ ÇÃO|HELENA DIAS|12a/b|2027"));
        // Positions 1 to 6 are the columns named, in that order.
        QCOMPARE(pasta->rows("SELECT * FROM TBCargosConselho")[0], r[0]);
        // The fields show the year's first row again, with its code.
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("ZACARIAS LIMA"));
        QCOMPARE(w.txtata->text(), QStringLiteral("12a/b"));
        QCOMPARE(w.cbcodigo->currentText(), codigo);
        QVERIFY(estadoNovo(w));
    }

    void caixaAltaMantemCursor()
    {
        UsrCargosConselho w;
        w.show();
        w.CBVice->setEditText(QStringLiteral("ABC"));
        w.CBVice->lineEdit()->setCursorPosition(1);
        QTest::keyClick(w.CBVice->lineEdit(), Qt::Key_X);
        QCOMPARE(w.CBVice->currentText(), QStringLiteral("AXBC"));
        QCOMPARE(w.CBVice->lineEdit()->cursorPosition(), 2);
        tecla(w.txtata, QStringLiteral("abc"));
        QCOMPARE(w.txtata->text(), QStringLiteral("abc"));
        // The year box has no case rule.
        digita(w.CBAno, QStringLiteral("ab"));
        QCOMPARE(w.CBAno->currentText(), QStringLiteral("ab"));
    }

    void consultaPorEscolhaEPorVer()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        w.show();
        escolheNaLista(w.CBAno, QStringLiteral("2025"));
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("P2025"));
        QCOMPARE(w.cbcodigo->currentText(), codigoDe(QStringLiteral("a25")));
        QVERIFY(estadoEdicao(w));

        QTest::mouseClick(w.Cmdlimpar, Qt::LeftButton);
        QVERIFY(estadoNovo(w));
        QCOMPARE(campos(w), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        QCOMPARE(w.CBAno->currentText(), QStringLiteral("2025"));
        QCOMPARE(w.cbcodigo->currentText(), codigoDe(QStringLiteral("a25")));
        QCOMPARE(w.LstConselho->linhas(), 3);

        digita(w.CBAno, QStringLiteral("2025"));
        QVERIFY(campos(w)[0].isEmpty()); // typing runs nothing
        QTest::mouseClick(w.Ver, Qt::LeftButton);
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("P2025"));
        QVERIFY(estadoEdicao(w));
        QVERIFY(tela->messages.isEmpty());
    }

    void anoDigitadoNaoConsulta()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrCargosConselho w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.CBPresidente->setEditText(QStringLiteral("ESCRITO"));
        w.CBAno->setFocus();
        digita(w.CBAno, QStringLiteral("2025"));
        // Leaving the box, or Enter in it, is no pick from the list.
        QTest::keyClick(w.CBAno->lineEdit(), Qt::Key_Return);
        QTest::keyClick(w.CBAno->lineEdit(), Qt::Key_Tab);
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("ESCRITO"));
        QVERIFY(estadoNovo(w));
        // Nor is setting the text from code.
        w.CBAno->setEditText(QStringLiteral("2025"));
        w.CBAno->setCurrentIndex(w.CBAno->findText(QStringLiteral("2025")));
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("ESCRITO"));
    }

    void consultaSemConselhoVoltaAoNovo()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        const QStringList antes = pasta->rows(sqlCargos);
        UsrCargosConselho w;
        w.show();
        escolheNaLista(w.CBAno, QStringLiteral("2025"));
        QVERIFY(estadoEdicao(w));
        escolheNaLista(w.CBAno, QStringLiteral("2030"));
        QCOMPARE(campos(w), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        QVERIFY(estadoNovo(w));
        QVERIFY(w.cbcodigo->currentText().isEmpty());
        // Even called directly, Alterar writes over no earlier council.
        w.CBPresidente->setEditText(QStringLiteral("OUTRO"));
        w.txtata->setText(QStringLiteral("99"));
        w.cmdAlterarConselho_Click();
        QCOMPARE(pasta->rows(sqlCargos), antes);
        QVERIFY(tela->messages.isEmpty());
    }

    void alterarMudaOAno()
    {
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        conselho(QStringLiteral("2024"), QStringLiteral("P2024"), QStringLiteral("a24"));
        const QString outro = pasta->rows(sqlCargos).last();
        UsrCargosConselho w;
        w.show();
        escolheNaLista(w.CBAno, QStringLiteral("2025"));
        w.CBAno->setEditText(QStringLiteral("2028"));
        w.CBVice->setEditText(QString());
        w.txtata->setText(QStringLiteral("nova"));
        QTest::mouseClick(w.cmdAlterarConselho, Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text,
                 QStringLiteral("Alteração do cadastro dos Cargos no Conselho efetuada com sucesso"));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        const QString codigo = codigoDe(QStringLiteral("nova"));
        QCOMPARE(pasta->rows(sqlCargos).first(),
                 codigo + QStringLiteral("|P2025||SEC A25|TES A25|nova|2028"));
        QCOMPARE(pasta->rows(sqlCargos).last(), outro);
        QCOMPARE(pasta->query("SELECT COUNT(*) FROM TBCargosConselho WHERE ano = '2025'"), QStringLiteral("0"));
        QVERIFY(estadoNovo(w));
        QCOMPARE(w.CBAno->currentText(), QStringLiteral("2028"));
        QCOMPARE(w.txtata->text(), QStringLiteral("nova"));
        QCOMPARE(w.cbcodigo->currentText(), codigo);
    }

    void presidenteVazioNaoMudaBotoes()
    {
        conselho(QStringLiteral("2025"), QString(), QStringLiteral("a25"));
        UsrCargosConselho w;
        w.CBAno->setEditText(QStringLiteral("2025"));
        w.Ver_Click();
        QCOMPARE(w.txtata->text(), QStringLiteral("a25"));
        QCOMPARE(w.cbcodigo->currentText(), codigoDe(QStringLiteral("a25")));
        QVERIFY(estadoNovo(w));
    }

    void anoVazio()
    {
        UsrCargosConselho w;
        w.CBAno->setEditText(QString());
        for (ComboNomes *c : {w.CBPresidente, w.CBVice, w.CBSecretario, w.CBTesoureiro})
            c->setEditText(QStringLiteral("X"));
        w.txtata->setText(QStringLiteral("1"));
        w.cmdCadastroConselho_Click();
        QCOMPARE(pasta->query("SELECT COUNT(*) FROM TBCargosConselho WHERE ano = ''"), QStringLiteral("1"));
        w.Cmdlimpar_Click();
        w.Ver_Click();
        QCOMPARE(w.txtata->text(), QStringLiteral("1"));
        QVERIFY(estadoEdicao(w));
    }

    void semPastorTitular()
    {
        pasta->exec("UPDATE TBPastores SET Ativo = 'NÃO'");
        UsrCargosConselho w;
        QCOMPARE(w.CBPresidente->count(), 0);
        QCOMPARE(w.LstConselho->linhas(), 1);
    }

    void entradaRuim_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::newRow("letras") << QStringLiteral("abcd");
        QTest::newRow("curinga") << QStringLiteral("%");
        QTest::newRow("sublinhado") << QStringLiteral("20_5");
        QTest::newRow("aspas") << QStringLiteral("2025' OR '1'='1");
    }

    void entradaRuim()
    {
        QFETCH(QString, ano);
        conselho(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        const QStringList antes = pasta->rows(sqlCargos);
        UsrCargosConselho w;
        w.CBAno->setEditText(ano);
        w.Ver_Click();
        QVERIFY(w.txtata->text().isEmpty());
        QVERIFY(estadoNovo(w));
        const QString longo(500, QLatin1Char('N'));
        for (ComboNomes *c : {w.CBPresidente, w.CBVice, w.CBSecretario, w.CBTesoureiro})
            c->setEditText(longo);
        w.txtata->setText(longo);
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
        const QStringList depois = pasta->rows(sqlCargos);
        QCOMPARE(depois.size(), 2);
        QCOMPARE(depois.first(), antes.first());
        QCOMPARE(pasta->query(QStringLiteral("SELECT ano FROM TBCargosConselho WHERE Codigo <> %1")
                                  .arg(codigoDe(QStringLiteral("a25")))),
                 ano);
        QCOMPARE(pasta->query(QStringLiteral("SELECT LENGTH(Presidente) FROM TBCargosConselho WHERE ano <> '2025' "
                                             "OR ano IS NULL")),
                 QStringLiteral("255"));
    }

    void falhaDoBancoChegaAoUsuario()
    {
        UsrCargosConselho w;
        // The store is refused by the engine.
        pasta->exec("CREATE TRIGGER recusa BEFORE INSERT ON TBCargosConselho BEGIN "
                    "SELECT RAISE(ABORT, 'gravação recusada'); END");
        for (ComboNomes *c : {w.CBPresidente, w.CBVice, w.CBSecretario, w.CBTesoureiro})
            c->setEditText(QStringLiteral("X"));
        w.txtata->setText(QStringLiteral("1"));
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->messages.size(), 1);
        const MessageShown &m = tela->messages[0];
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        QVERIFY(m.text.contains(QStringLiteral("Módulo:\t\tFormulário UsrCargosConselho\r\n")));
        QVERIFY(m.text.contains(QStringLiteral("Procedimento:\tcmdCadastroConselho_Click\r\n")));
        QVERIFY(m.text.contains(QStringLiteral("gravação recusada")));
        QVERIFY(!cn().isOpen());
        QCOMPARE(pasta->query("SELECT COUNT(*) FROM TBCargosConselho"), QStringLiteral("0"));
        QCOMPARE(w.CBPresidente->currentText(), QStringLiteral("X"));
        // The window goes on working.
        tela->clear();
        pasta->exec("DROP TRIGGER recusa");
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos no Conselho efetuado com sucesso"));
    }

    void falhaAoAbrir()
    {
        // An officer table that lacks a column the council list reads.
        pasta->exec("CREATE TABLE TBOficiaisNova (codigo INTEGER PRIMARY KEY, Membro TEXT, CargoOficial TEXT, "
                    "DataInvestidura TEXT, DataInicial TEXT, DataFinal TEXT, ata TEXT, Ativo TEXT)");
        pasta->exec("DROP TABLE TBOficiais");
        pasta->exec("ALTER TABLE TBOficiaisNova RENAME TO TBOficiais");
        UsrCargosConselho w;
        QCOMPARE(tela->messages.size(), 1);
        QVERIFY(tela->messages[0].text.contains(QStringLiteral("Procedimento:\tForm_Load")));
        QVERIFY(estadoNovo(w));
    }

    void focoEOrdemDeTab()
    {
        UsrCargosConselho w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto focado = [](QWidget *alvo) {
            QWidget *f = QApplication::focusWidget();
            return f && (f == alvo || alvo->isAncestorOf(f));
        };
        QTRY_VERIFY(focado(w.CBAno));
        const QList<QWidget *> ordem = {w.CBPresidente, w.CBVice, w.CBSecretario, w.CBTesoureiro, w.txtata,
                                        w.cmdCadastroConselho};
        for (QWidget *proximo : ordem) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(focado(proximo), qPrintable(proximo->objectName()));
        }
    }

    void fechamentoMostraFrame()
    {
        {
            UsrCargosConselho w;
            w.show();
            w.close();
            QCOMPARE(framesMostrados, 1);
        }
        UsrCargosConselho w;
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(framesMostrados, 2);
    }
};

QTEST_MAIN(TestConselho)
#include "test_conselho.moc"
