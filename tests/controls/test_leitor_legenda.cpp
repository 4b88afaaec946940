// A caption made its box's label: the box is named by it and related to it,
// the caption shows as it did before, an '&' in it included, and makes no
// shortcut; it can name another box or none again.

#include "controls/combos.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "support/gestos.h"
#include "support/legendasleitor.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// A window with two boxes, the first with a caption left of it, and beside
// them a label that shows the same text and names nothing.
struct JanelaLegenda {
    QWidget janela;
    QLineEdit *caixa = new QLineEdit(&janela);
    QLineEdit *outra = new QLineEdit(&janela);
    QLabel *legenda;
    QLabel *simples;

    explicit JanelaLegenda(const QString &texto)
    {
        janela.resize(400, 100);
        caixa->setObjectName(QStringLiteral("caixa"));
        caixa->setGeometry(160, 10, 200, 24);
        outra->setObjectName(QStringLiteral("outra"));
        outra->setGeometry(160, 40, 200, 24);
        legenda = criaLegenda(texto, caixa);
        legenda->setGeometry(10, 10, 140, 24);
        simples = new QLabel(texto, &janela);
        simples->setGeometry(10, 70, 140, 24);
    }

    // The caption drawn as the label that names nothing draws the same text.
    bool mostraComoSimples() const { return legenda->grab().toImage() == simples->grab().toImage(); }
};

} // namespace

class TestLeitorLegenda : public QObject {
    Q_OBJECT
private slots:
    // Captions as shown: the box is named by each, whatever '&' it holds.
    void aCaptionNamesItsBoxAsItShows_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("plain") << QStringLiteral("Nome do Pai");
        QTest::newRow("an & between words") << QStringLiteral("Pai & Mãe");
        QTest::newRow("an & before a letter") << QStringLiteral("Pai &Mãe");
        QTest::newRow("two & together") << QStringLiteral("A&&B");
        QTest::newRow("an & at the end") << QStringLiteral("Fone &");
    }
    void aCaptionNamesItsBoxAsItShows()
    {
        QFETCH(QString, texto);
        JanelaLegenda j(texto);
        QVERIFY(mostraAtiva(&j.janela));
        QCOMPARE(confereLegenda(j.janela, {QStringLiteral("caixa"), {texto}}), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(j.caixa)->text(QAccessible::Name), texto);
        QCOMPARE(QAccessible::queryAccessibleInterface(j.legenda)->text(QAccessible::Name), texto);
        QCOMPARE(legendaDe(j.caixa), texto);
        QCOMPARE(legendaDe(j.outra), QString());
        QVERIFY(j.mostraComoSimples());
        // It stands before its box, as a caption made first does.
        const QObjectList filhos = j.janela.children();
        QCOMPARE(filhos.indexOf(j.legenda) + 1, filhos.indexOf(j.caixa));
    }

    // No Alt key moves the focus to the box: the caption has no mnemonic.
    void aCaptionWithAnAmpersandMakesNoShortcut()
    {
        JanelaLegenda j(QStringLiteral("Pai &Mãe"));
        QVERIFY(mostraAtiva(&j.janela));
        j.outra->setFocus();
        QTest::keyClick(&j.janela, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), j.outra);
    }

    // Moved to another box, and then to none, it still shows as before.
    void aCaptionNamesAnotherBoxOrNone()
    {
        JanelaLegenda j(QStringLiteral("Pai &Mãe"));
        QVERIFY(mostraAtiva(&j.janela));
        defineLegenda(j.legenda, j.outra);
        QCOMPARE(QAccessible::queryAccessibleInterface(j.outra)->text(QAccessible::Name), QStringLiteral("Pai &Mãe"));
        QCOMPARE(QAccessible::queryAccessibleInterface(j.caixa)->text(QAccessible::Name), QString());
        QVERIFY(j.mostraComoSimples());
        defineLegenda(j.legenda, nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(j.outra)->text(QAccessible::Name), QString());
        QCOMPARE(j.legenda->text(), QStringLiteral("Pai &Mãe"));
        QVERIFY(j.mostraComoSimples());
    }

    // The register windows' captions placed in twips name their boxes too.
    void aCaptionPlacedInTwipsNamesItsBox()
    {
        QWidget janela;
        auto *caixa = new QLineEdit(&janela);
        caixa->setObjectName(QStringLiteral("txtpai"));
        QLabel *legenda = criaRotulo(&janela, QStringLiteral("Pai"), 120, 30, 1000, 255, caixa);
        QCOMPARE(confereLegenda(janela, {QStringLiteral("txtpai"), {QStringLiteral("Pai")}}), QString());
        QCOMPARE(legenda->geometry(), QRect(twips(120), twips(30), twips(1000), twips(255)));
        QLabel *solta = criaRotulo(&janela, QStringLiteral("Membros:"), 120, 400, 1000, 255);
        QCOMPARE(solta->buddy(), nullptr);
        QCOMPARE(legendasSemCaixa(janela), QStringList{QStringLiteral("Membros:")});
    }
};

QTEST_MAIN(TestLeitorLegenda)
#include "test_leitor_legenda.moc"
