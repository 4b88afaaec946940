// Every short sequence of keys at every point of a date box: through the
// typing rules, from an empty box and from a date with the caret in each
// part, checking what the user can see after every key; and a shorter walk
// through the widget itself, with real key events, checking that its text,
// caret and focus follow the rules key for key.

#include "base/clock.h"
#include "church/edicaodata.h"
#include "church/seletordata.h"
#include "janeladata.h"
#include "support/gestos.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <vector>

using namespace tessavar;
using tessavar::test::JanelaData;

namespace {

enum class Tecla { D0, D1, D3, D9, Tab, BTab, Esquerda, Direita, Barra, Backspace, Delete };

const std::vector<Tecla> todas = {Tecla::D0,       Tecla::D1,      Tecla::D3,    Tecla::D9,
                                  Tecla::Tab,      Tecla::BTab,    Tecla::Esquerda, Tecla::Direita,
                                  Tecla::Barra,    Tecla::Backspace, Tecla::Delete};

bool ehDigito(Tecla t)
{
    return t == Tecla::D0 || t == Tecla::D1 || t == Tecla::D3 || t == Tecla::D9;
}

QChar digitoDe(Tecla t)
{
    return t == Tecla::D0 ? QLatin1Char('0') : t == Tecla::D1 ? QLatin1Char('1') : t == Tecla::D3 ? QLatin1Char('3')
                                                                                                    : QLatin1Char('9');
}

QString nome(Tecla t)
{
    switch (t) {
    case Tecla::Tab: return QStringLiteral("{Tab}");
    case Tecla::BTab: return QStringLiteral("{BTab}");
    case Tecla::Esquerda: return QStringLiteral("{Left}");
    case Tecla::Direita: return QStringLiteral("{Right}");
    case Tecla::Barra: return QStringLiteral("/");
    case Tecla::Backspace: return QStringLiteral("{BS}");
    case Tecla::Delete: return QStringLiteral("{Del}");
    default: return QString(digitoDe(t));
    }
}

// A key as the date box hands it to the rules: false when it left the box.
bool aplica(EdicaoData &e, Tecla t)
{
    switch (t) {
    case Tecla::Tab: return e.tab(true);
    case Tecla::BTab: return e.tab(false);
    case Tecla::Esquerda: e.esquerda(); return true;
    case Tecla::Direita: e.direita(); return true;
    case Tecla::Barra: e.separador(); return true;
    case Tecla::Backspace: e.apaga(true); return true;
    case Tecla::Delete: e.apaga(false); return true;
    default: e.digito(digitoDe(t)); return true;
    }
}

// The same key pressed on whatever has the focus.
void pressiona(Tecla t)
{
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    switch (t) {
    case Tecla::Tab: QTest::keyClick(w, Qt::Key_Tab); break;
    case Tecla::BTab: QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Tecla::Esquerda: QTest::keyClick(w, Qt::Key_Left); break;
    case Tecla::Direita: QTest::keyClick(w, Qt::Key_Right); break;
    case Tecla::Barra: QTest::keyClick(w, Qt::Key_Slash, Qt::NoModifier); break;
    case Tecla::Backspace: QTest::keyClick(w, Qt::Key_Backspace); break;
    case Tecla::Delete: QTest::keyClick(w, Qt::Key_Delete); break;
    default: QTest::keyClick(w, Qt::Key(Qt::Key_0 + digitoDe(t).digitValue())); break;
    }
}

constexpr int inicio[] = {0, 3, 6};
constexpr int largura[] = {2, 2, 4};

QString parteMostrada(const QString &mostrada, int parte)
{
    return mostrada.mid(inicio[parte], largura[parte]);
}

// The date a finished box shows, as its user reads it: every place a digit,
// a day its month has, a year from 1900 on (every year of these walks that
// is not the starting one was typed).
QDate lida(const QString &mostrada)
{
    for (int i = 0; i < mostrada.size(); ++i) {
        if (i != 2 && i != 5 && !mostrada.at(i).isDigit())
            return QDate();
    }
    const QDate d(mostrada.mid(6, 4).toInt(), mostrada.mid(3, 2).toInt(), mostrada.mid(0, 2).toInt());
    return d.isValid() && d >= QDate(1900, 1, 1) ? d : QDate();
}

// Walks every sequence of up to `profundidade` keys from `e`, checking after
// each key what the box must show. `moveuSo` tells that the caret has just
// moved on by itself, as seen on the screen: the key before was a digit
// that took the caret into the next part.
class Passeio {
public:
    explicit Passeio(const std::vector<Tecla> &teclas_) : teclas(teclas_) {}
    const std::vector<Tecla> &teclas;
    long sequencias = 0;
    QString falha;

    void anda(const EdicaoData &e, int profundidade, bool moveuSo, const QString &caminho)
    {
        for (const Tecla t : teclas) {
            if (!falha.isEmpty())
                return;
            EdicaoData f = e;
            const QString antes = f.exibicao();
            const EdicaoData::Parte parteAntes = f.atual();
            const bool vaziaAntes = f.vazia();
            const bool fica = aplica(f, t);
            const QString onde = caminho + nome(t);
            ++sequencias;
            confere(f, t, onde, antes, parteAntes, vaziaAntes, moveuSo, fica);
            // The keys after leaving the box are not the box's.
            if (fica && profundidade > 1)
                anda(f, profundidade - 1, ehDigito(t) && f.atual() > parteAntes, onde);
        }
    }

private:
    void erro(const QString &onde, const QString &o_que)
    {
        if (falha.isEmpty())
            falha = onde + QStringLiteral(": ") + o_que;
    }

    void confere(const EdicaoData &f, Tecla t, const QString &onde, const QString &antes, EdicaoData::Parte parteAntes,
                 bool vaziaAntes, bool moveuSo, bool fica)
    {
        // The box is left only by Tab from the year or Shift+Tab from the
        // day, as the caret was shown, and never right after it moved on.
        const bool sai = !moveuSo && ((t == Tecla::Tab && parteAntes == EdicaoData::Ano)
                                      || (t == Tecla::BTab && parteAntes == EdicaoData::Dia));
        if (fica == sai)
            erro(onde, fica ? QStringLiteral("stayed in the box") : QStringLiteral("left the box"));
        const QString depois = f.exibicao();
        // A year never holds more than four digits.
        if (depois.size() != 10)
            erro(onde, QStringLiteral("shows ") + depois);
        // A digit changes only the part the caret was shown in; in an empty
        // box the others become today's.
        if (ehDigito(t)) {
            for (int p = EdicaoData::Dia; p <= EdicaoData::Ano; ++p) {
                if (p == parteAntes)
                    continue;
                const QString esperada = parteMostrada(vaziaAntes ? QStringLiteral("15/12/2026") : antes, p);
                if (parteMostrada(depois, p) != esperada)
                    erro(onde, QStringLiteral("changed another part: ") + antes + QStringLiteral(" -> ") + depois);
            }
        }
        // The date held is the one the box shows, once the part being typed
        // is finished, as a save finishes it.
        EdicaoData terminada = f;
        terminada.terminaAtual();
        if (terminada.date() != lida(terminada.exibicao()) || f.date() != terminada.date())
            erro(onde, QStringLiteral("holds ") + f.date().toString(QStringLiteral("dd/MM/yyyy"))
                           + QStringLiteral(" showing ") + terminada.exibicao());
    }
};

struct Inicio {
    const char *nome;
    QDate data;
    EdicaoData::Parte parte;
};

const std::vector<Inicio> inicios = {
    {"empty, day", QDate(), EdicaoData::Dia},         {"empty, month", QDate(), EdicaoData::Mes},
    {"empty, year", QDate(), EdicaoData::Ano},        {"10/04/1980, day", QDate(1980, 4, 10), EdicaoData::Dia},
    {"10/04/1980, month", QDate(1980, 4, 10), EdicaoData::Mes}, {"10/04/1980, year", QDate(1980, 4, 10), EdicaoData::Ano},
};

} // namespace

class TestPasseioData : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void regras_data();
    void regras();
    void caixa_data();
    void caixa();
};

void TestPasseioData::regras_data()
{
    // Every sequence of up to six keys from the day, where typing starts,
    // and of up to five from the other parts: a few seconds in all.
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("profundidade");
    for (int i = 0; i < int(inicios.size()); ++i)
        QTest::newRow(inicios[i].nome) << i << (inicios[i].parte == EdicaoData::Dia ? 6 : 5);
}

void TestPasseioData::regras()
{
    QFETCH(int, indice);
    QFETCH(int, profundidade);
    const Inicio &i = inicios[indice];
    EdicaoData e;
    e.define(i.data);
    e.entra(i.parte);
    Passeio passeio(todas);
    passeio.anda(e, profundidade, false, QString());
    QVERIFY2(passeio.falha.isEmpty(), qPrintable(passeio.falha));
    QVERIFY(passeio.sequencias > 100000);
}

void TestPasseioData::caixa_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(inicios.size()); ++i)
        QTest::newRow(inicios[i].nome) << i;
}

void TestPasseioData::caixa()
{
    // Every sequence of up to five keys of a smaller set, each pressed on
    // the widget that has the focus, against the rules fed the same keys.
    QFETCH(int, indice);
    const Inicio &i = inicios[indice];
    const std::vector<Tecla> teclas = {Tecla::D1, Tecla::D9, Tecla::Tab, Tecla::BTab, Tecla::Esquerda, Tecla::Backspace};
    JanelaData j;
    QVERIFY(test::mostraAtiva(&j.janela));
    QLineEdit *texto = j.d->lineEdit();
    const int profundidade = 5;
    long total = 1;
    for (int k = 0; k < profundidade; ++k)
        total *= long(teclas.size());
    for (long n = 0; n < total; ++n) {
        j.d->setFocus(Qt::OtherFocusReason);
        j.d->defineData(i.data);
        j.d->selecionaParte(i.parte);
        EdicaoData e;
        e.define(i.data);
        e.entra(i.parte);
        QString caminho;
        long resto = n;
        for (int k = 0; k < profundidade; ++k) {
            const Tecla t = teclas[size_t(resto % long(teclas.size()))];
            resto /= long(teclas.size());
            caminho += nome(t);
            pressiona(t);
            const bool fica = aplica(e, t);
            const QByteArray onde = caminho.toUtf8();
            QVERIFY2(j.d->hasFocus() == fica, onde.constData());
            QVERIFY2(j.d->text() == e.exibicao(), onde.constData());
            if (!fica)
                break;
            if (e.tamanhoSelecao() == 0) {
                QVERIFY2(!texto->hasSelectedText(), onde.constData());
                QVERIFY2(texto->cursorPosition() == e.inicioSelecao(), onde.constData());
            } else {
                QVERIFY2(texto->selectionStart() == e.inicioSelecao(), onde.constData());
                QVERIFY2(texto->selectedText().size() == e.tamanhoSelecao(), onde.constData());
            }
        }
        // No key ever reached the boxes around it.
        QVERIFY2(j.antes->text().isEmpty() && j.outra->text().isEmpty(), qPrintable(caminho));
    }
}

QTEST_MAIN(TestPasseioData)
#include "test_passeiodata.moc"
