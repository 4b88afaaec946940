#pragma once
// What the council and deacons' board tests share: a fresh folder and screen
// per test, officers to seed, the user's gestures on the boxes, the window's
// fields and button states, and checks that both windows pass alike.

#include "church/cargosano.h"
#include "data/database.h"
#include "shell/conventions.h"
#include "support/ambiente.h"
#include "support/gestos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace tessavar::test {

// A fresh program folder and scripted screen for each test, and the times a
// window gave the main window's launch frame back.
struct Bancada : AmbienteJanelas {
    void abre()
    {
        novoAmbiente();
        pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
    }

    void fecha() { fimAmbiente(); }

    void oficial(const QString &membro, const QString &cargo, const QString &final, const QString &ativo,
                 const QString &congrega) const
    {
        pasta->exec(QStringLiteral("INSERT INTO TBOficiais (Membro, CargoOficial, DataFinal, Ativo, OndeCongrega) "
                                   "VALUES ('%1', '%2', '%3', '%4', '%5')")
                        .arg(membro, cargo, final, ativo, congrega));
    }

    // Exactly one ordinary message box was shown: this text with this icon.
    void umaMensagem(const QString &texto, MsgIcon icone) const
    {
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages[0].text, texto);
        QCOMPARE(tela->messages[0].icon, icone);
    }

    // The last box is the error report of a window's procedure, and the
    // connection was left closed.
    void relatorioDeErro(const QString &janela, const QString &procedimento) const
    {
        QVERIFY(!tela->messages.isEmpty());
        const MessageShown &m = tela->messages.last();
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        QVERIFY2(m.text.contains(QStringLiteral("Módulo:\t\tFormulário ") + janela + QStringLiteral("\r\n")),
                 qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("Procedimento:\t") + procedimento + QStringLiteral("\r\n")),
                 qPrintable(m.text));
        QVERIFY(!cn().isOpen());
    }
};

// The office boxes, in storage order.
inline QList<ComboNomes *> cargos(const CargosAno &w)
{
    return w.findChildren<ComboNomes *>();
}

inline bool estadoNovo(const CargosAno &w)
{
    return filho<BotaoImagem>(w, "cmdCadastroConselho")->isEnabled() && !filho<BotaoImagem>(w, "cmdAlterarConselho")->isEnabled() && filho<BotaoImagem>(w, "Cmdlimpar")->isEnabled();
}

inline bool estadoEdicao(const CargosAno &w)
{
    return !filho<BotaoImagem>(w, "cmdCadastroConselho")->isEnabled() && filho<BotaoImagem>(w, "cmdAlterarConselho")->isEnabled() && filho<BotaoImagem>(w, "Cmdlimpar")->isEnabled();
}

// The office boxes in storage order, then the minutes box.
inline QStringList campos(const CargosAno &w)
{
    QStringList out;
    for (const ComboNomes *c : cargos(w))
        out << c->currentText();
    return out << filho<QLineEdit>(w, "txtata")->text();
}

inline QStringList camposVazios(const CargosAno &w)
{
    return QStringList(cargos(w).size() + 1, QString());
}

// Sets the office boxes and the minutes box from code, in the order of campos().
inline void preenche(CargosAno &w, const QStringList &valores)
{
    for (int i = 0; i < cargos(w).size(); ++i)
        cargos(w).at(i)->setEditText(valores.at(i));
    filho<QLineEdit>(w, "txtata")->setText(valores.last());
}

inline void preenche(CargosAno &w, const QString &nome, const QString &ata)
{
    QStringList valores(cargos(w).size(), nome);
    preenche(w, valores << ata);
}

// Cadastrar with these fields (as campos() lists them): with a message, that
// one box with the window's icon, nothing stored in the table and the fields
// as they were; without, the checks pass and one row is stored.
inline void confereVerificacao(const Bancada &b, CargosAno &w, const QString &tabela, const QStringList &valores,
                               const QString &mensagem, MsgIcon icone)
{
    preenche(w, valores);
    w.cmdCadastroConselho_Click();
    const QString linhas = b.pasta->query(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
    if (mensagem.isEmpty()) {
        QCOMPARE(linhas, QStringLiteral("1"));
        return;
    }
    b.umaMensagem(mensagem, icone);
    QCOMPARE(linhas, QStringLiteral("0"));
    QCOMPARE(campos(w), valores);
}

// A look-up that shows a row with an empty president leaves the buttons as
// they were: in the new state, and in the edit state after a look-up that
// showed a president.
inline void presidenteVazioNaoMudaBotoes(CargosAno &w, const QString &anoSemPresidente, const QString &ata,
                                         const QString &anoComPresidente)
{
    filho<ComboEditavel>(w, "CBAno")->setEditText(anoSemPresidente);
    w.Ver_Click();
    QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), ata);
    QVERIFY(estadoNovo(w));
    filho<ComboEditavel>(w, "CBAno")->setEditText(anoComPresidente);
    w.Ver_Click();
    QVERIFY(estadoEdicao(w));
    filho<ComboEditavel>(w, "CBAno")->setEditText(anoSemPresidente);
    w.Ver_Click();
    QCOMPARE(cargos(w).first()->currentText(), QString());
    QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), ata);
    QVERIFY(estadoEdicao(w));
}

// A year typed into the year box, then Enter and Tab: no pick from the list,
// so no look-up runs, even for a year in the list that has a row.
inline void anoDigitadoNaoConsulta(CargosAno &w, const QString &anoComLinha)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ComboNomes *presidente = cargos(w).first();
    presidente->setEditText(QStringLiteral("ESCRITO"));
    filho<ComboEditavel>(w, "CBAno")->setFocus();
    digitaNoCombo(filho<ComboEditavel>(w, "CBAno"), anoComLinha);
    QTest::keyClick(filho<ComboEditavel>(w, "CBAno")->lineEdit(), Qt::Key_Return);
    QTest::keyClick(filho<ComboEditavel>(w, "CBAno")->lineEdit(), Qt::Key_Tab);
    QCOMPARE(presidente->currentText(), QStringLiteral("ESCRITO"));
    QVERIFY(estadoNovo(w));
    // Nor is setting the text or the item from code.
    filho<ComboEditavel>(w, "CBAno")->setEditText(anoComLinha);
    filho<ComboEditavel>(w, "CBAno")->setCurrentIndex(filho<ComboEditavel>(w, "CBAno")->findText(anoComLinha));
    QCOMPARE(presidente->currentText(), QStringLiteral("ESCRITO"));
}

// After a look-up that showed a row, one of a year without a row returns the
// window to the new state and forgets the code; Alterar, even called
// directly, then writes nothing (the caller compares the table).
inline void consultaSemLinhaVoltaAoNovo(CargosAno &w, const QString &anoComLinha, const QString &anoSemLinha)
{
    w.show();
    escolheNaLista(filho<ComboEditavel>(w, "CBAno"), anoComLinha);
    QVERIFY(estadoEdicao(w));
    QVERIFY(!filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
    escolheNaLista(filho<ComboEditavel>(w, "CBAno"), anoSemLinha);
    QCOMPARE(campos(w), camposVazios(w));
    QVERIFY(estadoNovo(w));
    QVERIFY(filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
    preenche(w, QStringLiteral("OUTRO"), QStringLiteral("99"));
    w.cmdAlterarConselho_Click();
}

// One notch of the mouse wheel over a combo box.
inline void rodaRoda(QComboBox *combo)
{
    const QPointF ponto(combo->width() / 2.0, combo->height() / 2.0);
    QWheelEvent roda(ponto, combo->mapToGlobal(ponto), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &roda);
}

// The wheel over a box the user is not in changes nothing, nor over the year
// box ever; in the office box that has the focus it steps through the names.
inline void rodaSoNaCaixaComFoco(CargosAno &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *ata = w.findChild<QLineEdit *>(QStringLiteral("txtata"));
    auto *ano = w.findChild<QComboBox *>(QStringLiteral("CBAno"));
    QVERIFY(ata && ano);
    int testadas = 0;
    for (ComboNomes *caixa : w.findChildren<ComboNomes *>()) {
        if (caixa->count() < 2)
            continue;
        ++testadas;
        caixa->setCurrentIndex(0);
        const QString antes = caixa->currentText();
        ata->setFocus();
        rodaRoda(caixa);
        QCOMPARE(caixa->currentText(), antes);
        QCOMPARE(caixa->currentIndex(), 0);
        caixa->setFocus();
        QVERIFY(caixa->hasFocus());
        rodaRoda(caixa);
        QCOMPARE(caixa->currentIndex(), 1);
    }
    QVERIFY(testadas > 0);
    const QString textoAno = ano->currentText();
    ata->setFocus();
    rodaRoda(ano);
    QCOMPARE(ano->currentText(), textoAno);
    ano->setFocus();
    rodaRoda(ano);
    QCOMPARE(ano->currentText(), textoAno);
}

} // namespace tessavar::test
