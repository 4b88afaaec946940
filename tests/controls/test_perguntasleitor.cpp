// What a screen reader asks of a text box's text, and that every question
// gets an answer: the word, sentence, line or paragraph before, at and
// after each place of a date box (a date, emptied, half typed), a plain
// box, the phone mask and an editable combo's text. Where Qt's own reading
// of a line edit answers, the box answers alike; where it never returns,
// the box gives the answer written here. Each question is asked in a child
// process with an alarm, so that a question that never returns fails the
// test instead of hanging it. Offsets at the integer limits are asked too:
// the sanitizer build checks that they are answered without overflow.

#include "base/clock.h"
#include "controls/combos.h"
#include "controls/mascaras.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "support/gestos.h"

#include <QAccessibleTextInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <climits>
#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessavar;
using tessavar::test::JanelaData;

namespace {

using Tipo = QAccessible::TextBoundaryType;
const QList<Tipo> tipos = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                           QAccessible::SentenceBoundary,  QAccessible::ParagraphBoundary,
                           QAccessible::LineBoundary,      QAccessible::NoBoundary};

QString nomeTipo(Tipo t)
{
    switch (t) {
    case QAccessible::CharBoundary: return QStringLiteral("char");
    case QAccessible::WordBoundary: return QStringLiteral("word");
    case QAccessible::SentenceBoundary: return QStringLiteral("sentence");
    case QAccessible::ParagraphBoundary: return QStringLiteral("paragraph");
    case QAccessible::LineBoundary: return QStringLiteral("line");
    default: return QStringLiteral("none");
    }
}

enum class Pergunta { Antes, Em, Depois };

QString nomePergunta(Pergunta p)
{
    return p == Pergunta::Antes ? QStringLiteral("before") : p == Pergunta::Em ? QStringLiteral("at")
                                                                                : QStringLiteral("after");
}

QString pergunta(QAccessibleTextInterface *t, Pergunta p, int lugar, Tipo tipo, bool doQt)
{
    int inicio = 0;
    int fim = 0;
    QString texto;
    // Qt's own reading of a line edit: the text interface's helpers, the
    // caret standing for -2 as Qt's interface for a line edit puts it.
    const int l = doQt && lugar == -2 ? t->cursorPosition() : lugar;
    if (doQt) {
        texto = p == Pergunta::Antes ? t->QAccessibleTextInterface::textBeforeOffset(l, tipo, &inicio, &fim)
                : p == Pergunta::Em  ? t->QAccessibleTextInterface::textAtOffset(l, tipo, &inicio, &fim)
                                     : t->QAccessibleTextInterface::textAfterOffset(l, tipo, &inicio, &fim);
    } else {
        texto = p == Pergunta::Antes ? t->textBeforeOffset(l, tipo, &inicio, &fim)
                : p == Pergunta::Em  ? t->textAtOffset(l, tipo, &inicio, &fim)
                                     : t->textAfterOffset(l, tipo, &inicio, &fim);
    }
    return QStringLiteral("\"%1\" %2-%3").arg(texto).arg(inicio).arg(fim);
}

// The answers to the questions at `lugares`, asked in a child process; a
// question whose answer does not come within a quarter of a second (each
// takes microseconds) is "no answer", the child is ended and a new one asked
// from the next place. The child's alarm ends it should the test itself stop.
QStringList respostas(const std::function<QString(int)> &responde, const QList<int> &lugares)
{
    QStringList r;
    while (r.size() < lugares.size()) {
        int canal[2];
        if (::pipe(canal) != 0)
            qFatal("pipe");
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::close(canal[0]);
            ::alarm(30);
            for (int i = int(r.size()); i < lugares.size(); ++i) {
                const QByteArray linha = responde(lugares.at(i)).toUtf8() + '\n';
                (void)!::write(canal[1], linha.constData(), size_t(linha.size()));
            }
            ::_exit(0);
        }
        ::close(canal[1]);
        QByteArray lido;
        bool calado = false;
        for (;;) {
            pollfd espera{canal[0], POLLIN, 0};
            if (::poll(&espera, 1, 250) != 1) {
                calado = true;
                break;
            }
            char bloco[4096];
            const ssize_t n = ::read(canal[0], bloco, sizeof bloco);
            if (n <= 0)
                break;
            lido.append(bloco, int(n));
        }
        if (calado)
            ::kill(filho, SIGKILL);
        ::close(canal[0]);
        ::waitpid(filho, nullptr, 0);
        for (const QByteArray &l : lido.split('\n')) {
            if (!l.isEmpty())
                r << QString::fromUtf8(l);
        }
        if (r.size() < lugares.size())
            r << QStringLiteral("no answer");
    }
    return r;
}

// A box as the reader finds it, and the answers it must give where Qt's
// reading never returns, as "question type place" → answer.
struct Caixa {
    QString nome;
    QAccessibleTextInterface *texto;
    QHash<QString, QString> ondeOQtNaoResponde;
};

} // namespace

class TestPerguntasLeitor : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void todaPerguntaTemResposta();
    void noslimitesDosInteiros();
};

void TestPerguntasLeitor::todaPerguntaTemResposta()
{
    JanelaData j;
    auto *fone = new MascaraEntrada(Mascara::TelefoneDDD, &j.janela);
    auto *combo = new ComboEditavel(&j.janela);
    auto *comBranco = new QLineEdit(QStringLiteral(" PAI"), &j.janela);
    auto *data2 = new SeletorData(&j.janela);
    auto *data3 = new SeletorData(&j.janela);
    fone->setGeometry(140, 10, 120, 24);
    combo->setGeometry(140, 40, 120, 24);
    comBranco->setGeometry(140, 70, 120, 24);
    data2->setGeometry(140, 100, 120, 24);
    data3->setGeometry(140, 130, 120, 24);
    j.janela.resize(300, 170);
    j.antes->setText(QStringLiteral("PAI"));
    combo->setEditText(QStringLiteral("MARIA SILVA"));
    QVERIFY(test::mostraAtiva(&j.janela));

    // A date; emptied by a tool; half typed, the focus in it (leaving the
    // box would finish the year).
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QCOMPARE(test::estadoAcessivel(test::caixaAcessivel(j.d)), QStringLiteral("10/04/1980 |0"));
    data2->defineTexto(QStringLiteral("10/04/1980"));
    test::escritaAcessivel(test::caixaAcessivel(data2), QStringLiteral("set:"));
    QCOMPARE(data2->text(), QStringLiteral("__/__/____"));
    data3->defineTexto(QStringLiteral("10/04/1980"));
    data3->setFocus();
    test::teclas(QStringLiteral("{End}19"), data3);
    QCOMPARE(test::estadoAcessivel(test::caixaAcessivel(data3)), QStringLiteral("10/04/19__ |8"));

    const auto de = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->textInterface(); };
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(combo);
    QAccessibleTextInterface *doCombo = nullptr;
    for (int i = 0; i < a->childCount(); ++i) {
        if (a->child(i)->textInterface())
            doCombo = a->child(i)->textInterface();
    }
    QVERIFY(doCombo);

    // Where Qt's reading never returns: at the end of a text that ends in a
    // word (also -1, AT-SPI's end, and the caret standing there), for words
    // and sentences; and for words at the start of a text that does not
    // begin with one. The answers are the last word or sentence, and an
    // empty stretch where no word is.
    const QList<Caixa> caixas = {
        {QStringLiteral("a date"), test::caixaAcessivel(j.d)->textInterface(),
         {{QStringLiteral("at word 10"), QStringLiteral("\"1980\" 6-10")},
          {QStringLiteral("at word -1"), QStringLiteral("\"1980\" 6-10")},
          {QStringLiteral("at sentence 10"), QStringLiteral("\"10/04/1980\" 0-10")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\"10/04/1980\" 0-10")}}},
        {QStringLiteral("a date emptied"), test::caixaAcessivel(data2)->textInterface(),
         {{QStringLiteral("at word 0"), QStringLiteral("\"\" 0-0")},
          {QStringLiteral("at word -2"), QStringLiteral("\"\" 0-0")},
          {QStringLiteral("at sentence 10"), QStringLiteral("\"__/__/____\" 0-10")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\"__/__/____\" 0-10")}}},
        {QStringLiteral("a date half typed"), test::caixaAcessivel(data3)->textInterface(),
         {{QStringLiteral("at word 10"), QStringLiteral("\"19__\" 6-10")},
          {QStringLiteral("at word -1"), QStringLiteral("\"19__\" 6-10")},
          {QStringLiteral("at sentence 10"), QStringLiteral("\"10/04/19__\" 0-10")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\"10/04/19__\" 0-10")}}},
        {QStringLiteral("a plain box"), de(j.antes),
         {{QStringLiteral("at word 3"), QStringLiteral("\"PAI\" 0-3")},
          {QStringLiteral("at word -1"), QStringLiteral("\"PAI\" 0-3")},
          {QStringLiteral("at word -2"), QStringLiteral("\"PAI\" 0-3")},
          {QStringLiteral("at sentence 3"), QStringLiteral("\"PAI\" 0-3")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\"PAI\" 0-3")},
          {QStringLiteral("at sentence -2"), QStringLiteral("\"PAI\" 0-3")}}},
        {QStringLiteral("a plain box that begins with a blank"), de(comBranco),
         {{QStringLiteral("at word 0"), QStringLiteral("\"\" 0-0")},
          {QStringLiteral("at word 4"), QStringLiteral("\"PAI\" 1-4")},
          {QStringLiteral("at word -1"), QStringLiteral("\"PAI\" 1-4")},
          {QStringLiteral("at word -2"), QStringLiteral("\"PAI\" 1-4")},
          {QStringLiteral("at sentence 4"), QStringLiteral("\" PAI\" 0-4")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\" PAI\" 0-4")},
          {QStringLiteral("at sentence -2"), QStringLiteral("\" PAI\" 0-4")}}},
        // The caret at the end, where the mask puts it.
        {QStringLiteral("the phone mask"), de(fone),
         {{QStringLiteral("at word 0"), QStringLiteral("\"\" 0-0")},
          {QStringLiteral("at sentence 13"), QStringLiteral("\"(__)____-____\" 0-13")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\"(__)____-____\" 0-13")},
          {QStringLiteral("at sentence -2"), QStringLiteral("\"(__)____-____\" 0-13")}}},
        {QStringLiteral("an editable combo"), doCombo,
         {{QStringLiteral("at word 11"), QStringLiteral("\"SILVA\" 6-11")},
          {QStringLiteral("at word -1"), QStringLiteral("\"SILVA\" 6-11")},
          {QStringLiteral("at word -2"), QStringLiteral("\"SILVA\" 6-11")},
          {QStringLiteral("at sentence 11"), QStringLiteral("\"MARIA SILVA\" 0-11")},
          {QStringLiteral("at sentence -1"), QStringLiteral("\"MARIA SILVA\" 0-11")},
          {QStringLiteral("at sentence -2"), QStringLiteral("\"MARIA SILVA\" 0-11")}}},
    };

    QStringList problemas;
    for (const Caixa &c : caixas) {
        QVERIFY2(c.texto, qPrintable(c.nome));
        const int n = c.texto->characterCount();
        QList<int> lugares = {-2, -1};
        for (int l = 0; l <= n + 1; ++l)
            lugares << l;
        QStringList semResposta;
        for (const Pergunta p : {Pergunta::Antes, Pergunta::Em, Pergunta::Depois}) {
            for (const Tipo tipo : tipos) {
                const QStringList nossas = respostas([&](int l) { return pergunta(c.texto, p, l, tipo, false); },
                                                     lugares);
                const QStringList doQt = respostas([&](int l) { return pergunta(c.texto, p, l, tipo, true); },
                                                   lugares);
                for (int i = 0; i < lugares.size(); ++i) {
                    const QString chave = QStringLiteral("%1 %2 %3").arg(nomePergunta(p), nomeTipo(tipo))
                                              .arg(lugares.at(i));
                    const QString onde = c.nome + QStringLiteral(", ") + chave + QStringLiteral(": ");
                    if (doQt.at(i) == QLatin1String("no answer")) {
                        semResposta << chave;
                        if (nossas.at(i) != c.ondeOQtNaoResponde.value(chave))
                            problemas << onde + nossas.at(i) + QStringLiteral(" where Qt gives no answer");
                    } else if (nossas.at(i) != doQt.at(i)) {
                        problemas << onde + nossas.at(i) + QStringLiteral(" against Qt's ") + doQt.at(i);
                    }
                }
            }
        }
        // Every answer written here stands where Qt's reading gives none.
        for (const QString &chave : c.ondeOQtNaoResponde.keys()) {
            if (!semResposta.contains(chave))
                problemas << c.nome + QStringLiteral(", ") + chave + QStringLiteral(": Qt answers there");
        }
    }
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QLatin1Char('\n'))));
}

void TestPerguntasLeitor::noslimitesDosInteiros()
{
    // Places at and near the integer limits, reversed ones too, asked of a
    // plain box, the phone mask and a date box: answered as places outside
    // the text, and writes at them change nothing outside the text.
    JanelaData j;
    auto *fone = new MascaraEntrada(Mascara::TelefoneDDD, &j.janela);
    fone->setGeometry(140, 10, 120, 24);
    j.antes->setText(QStringLiteral("PAI"));
    j.d->defineTexto(QStringLiteral("10/04/1980"));
    QVERIFY(test::mostraAtiva(&j.janela));
    const QList<int> limites = {INT_MIN, INT_MIN + 1, -3, INT_MAX - 1, INT_MAX};
    struct Alvo {
        QWidget *w;
        QString texto;
    };
    for (const Alvo &alvo : {Alvo{j.antes, QStringLiteral("PAI")}, Alvo{fone, QStringLiteral("(__)____-____")},
                             Alvo{j.d, QStringLiteral("10/04/1980")}}) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(alvo.w);
        QAccessibleTextInterface *t = a->textInterface();
        QVERIFY(t);
        const int n = int(alvo.texto.size());
        for (const int l : limites) {
            const QString onde = QStringLiteral("%1 at %2").arg(alvo.texto).arg(l);
            QVERIFY2(t->characterRect(l).isNull(), qPrintable(onde));
            QCOMPARE(t->text(l, l + (l < INT_MAX ? 1 : 0)), QString());
            for (const Tipo tipo : tipos) {
                int inicio = 0;
                int fim = 0;
                for (const QString &r : {t->textBeforeOffset(l, tipo, &inicio, &fim),
                                         t->textAtOffset(l, tipo, &inicio, &fim),
                                         t->textAfterOffset(l, tipo, &inicio, &fim)})
                    QVERIFY2(r.isEmpty(), qPrintable(onde));
            }
            if (l != -3)
                QVERIFY2(t->offsetAtPoint(QPoint(l, l)) == -1, qPrintable(onde));
        }
        // Stretches from one limit to the other: the whole text, or nothing
        // when reversed.
        QCOMPARE(t->text(INT_MIN, INT_MAX), alvo.texto);
        QCOMPARE(t->text(INT_MAX, INT_MIN), QString());
        QCOMPARE(t->text(-3, n + 3), alvo.texto);
        QCOMPARE(t->text(n - 1, INT_MAX), alvo.texto.right(1));
        // Caret and selection set at the limits stay within the text.
        QAccessibleEditableTextInterface *e = a->editableTextInterface();
        QVERIFY(e);
        for (const int l : limites) {
            t->setCursorPosition(l);
            QVERIFY(t->cursorPosition() >= 0 && t->cursorPosition() <= n);
            t->setSelection(0, l, 0);
            t->setSelection(0, INT_MIN, INT_MAX);
            t->addSelection(l, INT_MAX);
            t->scrollToSubstring(l, INT_MAX);
            t->removeSelection(0);
        }
        QCOMPARE(a->text(QAccessible::Value), alvo.texto);
    }
    // Writes at the limits: a plain box takes them at its ends; the date
    // box changes nothing for a place outside it.
    QAccessibleEditableTextInterface *simples = QAccessible::queryAccessibleInterface(j.antes)->editableTextInterface();
    simples->insertText(INT_MAX, QStringLiteral("S"));
    simples->insertText(INT_MIN, QStringLiteral("O"));
    QCOMPARE(j.antes->text(), QStringLiteral("OPAIS"));
    simples->deleteText(INT_MAX, INT_MIN);
    QCOMPARE(j.antes->text(), QStringLiteral("OPAIS"));
    simples->replaceText(INT_MIN + 1, 1, QStringLiteral("D"));
    QCOMPARE(j.antes->text(), QStringLiteral("DPAIS"));
    simples->deleteText(4, INT_MAX);
    QCOMPARE(j.antes->text(), QStringLiteral("DPAI"));
    simples->deleteText(INT_MIN, INT_MAX);
    QCOMPARE(j.antes->text(), QString());
    QAccessibleEditableTextInterface *data = test::caixaAcessivel(j.d)->editableTextInterface();
    for (const int l : limites) {
        data->insertText(l, QStringLiteral("15/03/1990"));
        data->replaceText(l, l < 0 ? -1 : INT_MAX, QStringLiteral("2"));
        QCOMPARE(j.d->text(), QStringLiteral("10/04/1980"));
    }
    data->deleteText(INT_MAX - 1, INT_MAX);
    data->deleteText(INT_MAX, INT_MIN);
    data->deleteText(INT_MIN, -1);
    QCOMPARE(j.d->text(), QStringLiteral("10/04/1980"));
    // From one limit to the other is all of it.
    data->replaceText(INT_MIN, INT_MAX, QStringLiteral("15/03/1990"));
    QCOMPARE(j.d->text(), QStringLiteral("15/03/1990"));
    data->deleteText(INT_MIN, INT_MAX);
    QCOMPARE(j.d->text(), QStringLiteral("__/__/____"));
}

QTEST_MAIN(TestPerguntasLeitor)
#include "test_perguntasleitor.moc"
