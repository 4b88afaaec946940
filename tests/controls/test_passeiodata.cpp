// Every short sequence of keys at every point of a date box: through the
// typing rules, from an empty box, from a date and from a stored date
// before 1900 with the caret in each part, and in a box whose dates lie
// ahead, checking what the user can see after every key; seeded random
// longer sequences beside it, and others that mix the keys with what a
// screen reader or a voice-control program writes into the box, at the
// place it names or whole; and shorter walks through the widget itself, with
// real key events and writes through its accessible interface, checking
// that its text, caret, selection and focus follow the rules action for
// action, and that a reader's review keys change none of them.

#include "base/clock.h"
#include "controls/edicaodata.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "janeladata.h"
#include "support/gestos.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <random>
#include <vector>

using namespace tessavar;
using tessavar::test::JanelaData;

namespace {

enum class Tecla { D0, D1, D3, D5, D7, D9, Tab, BTab, Esquerda, Direita, Home, End, Barra, Backspace, Delete, Tudo, Cima, Baixo };

const std::vector<Tecla> todas = {Tecla::D0,       Tecla::D1,     Tecla::D3,       Tecla::D5,      Tecla::D7,
                                  Tecla::D9,       Tecla::Tab,    Tecla::BTab,     Tecla::Esquerda, Tecla::Direita,
                                  Tecla::Home,     Tecla::End,    Tecla::Barra,    Tecla::Backspace, Tecla::Delete};

// The keys of the random sequences: the walk's, and Ctrl+A (what is typed
// or deleted over the whole text selected) and the steps Up and Down (an
// emptied box stepped shows today, then typed into).
std::vector<Tecla> sorteaveis()
{
    std::vector<Tecla> teclas = todas;
    teclas.insert(teclas.end(), {Tecla::Tudo, Tecla::Cima, Tecla::Baixo});
    return teclas;
}

bool ehDigito(Tecla t)
{
    return t <= Tecla::D9;
}

QChar digitoDe(Tecla t)
{
    static const char digitos[] = {'0', '1', '3', '5', '7', '9'};
    return QLatin1Char(digitos[int(t)]);
}

QString nome(Tecla t)
{
    switch (t) {
    case Tecla::Tab: return QStringLiteral("{Tab}");
    case Tecla::BTab: return QStringLiteral("{BTab}");
    case Tecla::Esquerda: return QStringLiteral("{Left}");
    case Tecla::Direita: return QStringLiteral("{Right}");
    case Tecla::Home: return QStringLiteral("{Home}");
    case Tecla::End: return QStringLiteral("{End}");
    case Tecla::Barra: return QStringLiteral("/");
    case Tecla::Backspace: return QStringLiteral("{BS}");
    case Tecla::Delete: return QStringLiteral("{Del}");
    case Tecla::Tudo: return QStringLiteral("{All}");
    case Tecla::Cima: return QStringLiteral("{Up}");
    case Tecla::Baixo: return QStringLiteral("{Down}");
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
    case Tecla::Home: e.entra(EdicaoData::Dia); return true;
    case Tecla::End: e.entra(EdicaoData::Ano); return true;
    case Tecla::Barra: e.separador(); return true;
    case Tecla::Backspace: e.apaga(true); return true;
    case Tecla::Delete: e.apaga(false); return true;
    case Tecla::Tudo: e.selecionaTudo(); return true;
    case Tecla::Cima: e.passo(1); return true;
    case Tecla::Baixo: e.passo(-1); return true;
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
    case Tecla::Home: QTest::keyClick(w, Qt::Key_Home); break;
    case Tecla::End: QTest::keyClick(w, Qt::Key_End); break;
    case Tecla::Barra: QTest::keyClick(w, Qt::Key_Slash, Qt::NoModifier); break;
    case Tecla::Backspace: QTest::keyClick(w, Qt::Key_Backspace); break;
    case Tecla::Delete: QTest::keyClick(w, Qt::Key_Delete); break;
    case Tecla::Tudo: QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); break;
    case Tecla::Cima: QTest::keyClick(w, Qt::Key_Up); break;
    case Tecla::Baixo: QTest::keyClick(w, Qt::Key_Down); break;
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
// a day its month has, a year from 1900 on. The years before it that the
// walks show come from 1880, which the window set: steps of the day or the
// month across a year's end keep the year the window's, and no key of
// theirs types an 8, so a year of the 1800s is never typed by them.
QDate lida(const QString &mostrada)
{
    for (int i = 0; i < mostrada.size(); ++i) {
        if (i != 2 && i != 5 && !mostrada.at(i).isDigit())
            return QDate();
    }
    const QDate d(mostrada.mid(6, 4).toInt(), mostrada.mid(3, 2).toInt(), mostrada.mid(0, 2).toInt());
    return d.isValid() && d.year() >= 1800 ? d : QDate();
}

// What the user sees of the box before a key, and whether the caret has
// just moved on by itself (the key before was a digit that took it into
// the next part): `feita` is then the part just typed.
struct Visto {
    QString texto;
    EdicaoData::Parte parte; // where the caret is, as the rules keep it
    EdicaoData::Parte mostrada; // the part the caret or selection is shown in
    bool tudo;
    bool anoCheio; // the caret after a year typed whole
    bool vazia;
    int feita; // -1: none

    Visto(const EdicaoData &e, int feita_)
        : texto(e.exibicao()), parte(e.atual()),
          // A selection of the whole text is typed over from the day.
          mostrada(e.tudo() ? EdicaoData::Dia : EdicaoData::parteNaPosicao(e.inicioSelecao())), tudo(e.tudo()),
          anoCheio(!e.tudo() && e.tamanhoSelecao() == 0 && e.inicioSelecao() == 10), vazia(e.vazia()),
          feita(feita_)
    {
    }
};

// The part a digit just typed took the caret out of, as the screen shows
// it: -1 when the caret did not move on by itself.
int moveuSo(Tecla t, const Visto &antes, const EdicaoData &depois)
{
    return ehDigito(t) && depois.atual() > antes.mostrada ? int(antes.mostrada) : -1;
}

// A part the key did not go into, as it shows before and after the key: as
// it was, or, where a tool's deletion left it unfinished beside the caret
// (a day of one digit, a year of two), finished by the key's move, its
// digits kept at its end.
bool mesmaParte(const QString &antes, const QString &depois)
{
    if (depois == antes)
        return true;
    const QString digitos = QString(antes).remove(QLatin1Char('_'));
    return !digitos.isEmpty() && antes.contains(QLatin1Char('_')) && !depois.contains(QLatin1Char('_'))
           && depois.endsWith(digitos);
}

// What the box must show after a key, from what it showed before; "" when
// all is well.
QString confere(const EdicaoData &f, Tecla t, const Visto &antes, bool fica)
{
    const QString &de = antes.texto;
    const QString depois = f.exibicao();
    const auto mudou = [&] { return de + QStringLiteral(" -> ") + depois; };
    // The box is left only by Tab from the year or Shift+Tab from the
    // day, as the caret was shown, and never right after it moved on.
    const bool sai = antes.feita < 0 && ((t == Tecla::Tab && antes.parte == EdicaoData::Ano)
                                         || (t == Tecla::BTab && antes.parte == EdicaoData::Dia));
    if (fica == sai)
        return fica ? QStringLiteral("stayed in the box") : QStringLiteral("left the box");
    // A year never holds more than four digits.
    if (depois.size() != 10)
        return QStringLiteral("shows ") + depois;
    if (ehDigito(t)) {
        // A fifth digit of a year typed whole changes nothing.
        if (antes.anoCheio) {
            if (depois != de)
                return QStringLiteral("a year's fifth digit changed it: ") + mudou();
        } else {
            // The digit lands where the caret was shown: it is the last
            // digit of that part, even when the caret then moved on.
            QString parte = parteMostrada(depois, antes.mostrada);
            parte.remove(QLatin1Char('_'));
            if (!parte.endsWith(digitoDe(t)))
                return QStringLiteral("the digit did not land in the part shown: ") + mudou();
            // The other parts stay; in an empty box, or over the whole text
            // selected, they become today's.
            const bool novo = antes.vazia || antes.tudo;
            for (int p = EdicaoData::Dia; p <= EdicaoData::Ano; ++p) {
                const QString esperada = parteMostrada(novo ? QStringLiteral("15/12/2026") : de, p);
                if (p != antes.mostrada && !mesmaParte(esperada, parteMostrada(depois, p)))
                    return QStringLiteral("changed another part: ") + mudou();
            }
        }
    }
    // Backspace and Delete change only the part the caret was shown in;
    // Backspace right after the caret moved on by itself, only the part just
    // typed. The one exception is the whole text selected, which they may
    // empty at once.
    if ((t == Tecla::Backspace || t == Tecla::Delete) && !antes.tudo) {
        const int apagada = t == Tecla::Backspace && antes.feita >= 0 ? antes.feita : int(antes.mostrada);
        for (int p = EdicaoData::Dia; p <= EdicaoData::Ano; ++p) {
            if (p != apagada && !mesmaParte(parteMostrada(de, p), parteMostrada(depois, p)))
                return QStringLiteral("deleted in another part: ") + mudou();
        }
    }
    // The date held is the one the box shows, once the part being typed
    // is finished, as a save finishes it.
    EdicaoData terminada = f;
    terminada.terminaAtual();
    if (terminada.date() != lida(terminada.exibicao()) || f.date() != terminada.date())
        return QStringLiteral("holds ") + f.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" showing ")
               + terminada.exibicao();
    return QString();
}

// Walks every sequence of up to `profundidade` keys from `e`, checking after
// each key what the box must show.
class Passeio {
public:
    explicit Passeio(const std::vector<Tecla> &teclas_) : teclas(teclas_) {}
    const std::vector<Tecla> &teclas;
    long sequencias = 0;
    QString falha;

    void anda(const EdicaoData &e, int profundidade, int feita)
    {
        for (const Tecla t : teclas) {
            if (!falha.isEmpty())
                return;
            EdicaoData f = e;
            const Visto antes(f, feita);
            const bool fica = aplica(f, t);
            ++sequencias;
            caminho.push_back(t);
            const QString erro = confere(f, t, antes, fica);
            if (!erro.isEmpty()) {
                for (const Tecla k : caminho)
                    falha += nome(k);
                falha += QStringLiteral(": ") + erro;
                return;
            }
            // The keys after leaving the box are not the box's.
            if (fica && profundidade > 1)
                anda(f, profundidade - 1, moveuSo(t, antes, f));
            caminho.pop_back();
        }
    }

private:
    std::vector<Tecla> caminho;
};

struct Inicio {
    const char *nome;
    QDate data;
    EdicaoData::Parte parte;
    EdicaoData::Anos anos;
};

// An empty box, a date, a stored date before 1900 (its day and month can be
// typed, its year is kept), in each part; and a box whose dates lie ahead.
const std::vector<Inicio> inicios = {
    {"empty, day", QDate(), EdicaoData::Dia, EdicaoData::Anos::AteEste},
    {"empty, month", QDate(), EdicaoData::Mes, EdicaoData::Anos::AteEste},
    {"empty, year", QDate(), EdicaoData::Ano, EdicaoData::Anos::AteEste},
    {"10/04/1980, day", QDate(1980, 4, 10), EdicaoData::Dia, EdicaoData::Anos::AteEste},
    {"10/04/1980, month", QDate(1980, 4, 10), EdicaoData::Mes, EdicaoData::Anos::AteEste},
    {"10/04/1980, year", QDate(1980, 4, 10), EdicaoData::Ano, EdicaoData::Anos::AteEste},
    {"stored 10/04/1880, day", QDate(1880, 4, 10), EdicaoData::Dia, EdicaoData::Anos::AteEste},
    {"stored 10/04/1880, month", QDate(1880, 4, 10), EdicaoData::Mes, EdicaoData::Anos::AteEste},
    {"stored 10/04/1880, year", QDate(1880, 4, 10), EdicaoData::Ano, EdicaoData::Anos::AteEste},
    {"years ahead, empty, day", QDate(), EdicaoData::Dia, EdicaoData::Anos::Proximos},
    {"years ahead, 10/04/1980, year", QDate(1980, 4, 10), EdicaoData::Ano, EdicaoData::Anos::Proximos},
};

EdicaoData comeca(const Inicio &i)
{
    EdicaoData e(i.anos);
    e.define(i.data);
    e.entra(i.parte);
    return e;
}

// The box showing the start's date, reached by Tab from the box before it
// as a user reaches it, its part entered; and the rules taken there alike.
EdicaoData entraPorTab(JanelaData &j, const Inicio &i)
{
    j.antes->setFocus(Qt::OtherFocusReason);
    j.d->defineData(i.data);
    QTest::keyClick(j.antes, Qt::Key_Tab);
    if (i.parte != EdicaoData::Dia)
        j.d->selecionaParte(i.parte);
    EdicaoData e(i.anos);
    e.define(i.data);
    e.chegaPorTab(true);
    e.entra(i.parte);
    return e;
}

// The rules' text, then their selection as "[start,end)" or their caret as
// "|place", as a reader is told them (test::estadoAcessivel).
QString estadoDasRegras(const EdicaoData &e)
{
    if (e.tamanhoSelecao() == 0)
        return QStringLiteral("%1 |%2").arg(e.exibicao()).arg(e.inicioSelecao());
    return QStringLiteral("%1 [%2,%3)").arg(e.exibicao()).arg(e.inicioSelecao()).arg(e.inicioSelecao() + e.tamanhoSelecao());
}

} // namespace

class TestPasseioData : public QObject {
    Q_OBJECT
private slots:
    void init() { fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0))); }
    void cleanup() { fixaRelogio(QDateTime()); }
    void regras_data();
    void regras();
    void sorteadas();
    void caixa_data();
    void caixa();
    void comEscritasDeFora();
    void comEscritasNoLugar();
    void caixaComFerramenta_data();
    void caixaComFerramenta();
};


void TestPasseioData::regras_data()
{
    // Every sequence of up to five of the fifteen keys from each start, and
    // of up to six from the year of a date, where a correction by Backspace
    // starts and the shortest emptying and retyping (Delete, Left, Delete,
    // Left, Delete, a digit) ends: some fifteen seconds in all here, the
    // depth-six walk most of it.
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("profundidade");
    for (int i = 0; i < int(inicios.size()); ++i)
        QTest::newRow(inicios[i].nome) << i << (qstrcmp(inicios[i].nome, "10/04/1980, year") == 0 ? 6 : 5);
}

void TestPasseioData::regras()
{
    QFETCH(int, indice);
    QFETCH(int, profundidade);
    Passeio passeio(todas);
    passeio.anda(comeca(inicios[indice]), profundidade, -1);
    QVERIFY2(passeio.falha.isEmpty(), qPrintable(passeio.falha));
    QVERIFY(passeio.sequencias > 100000);
}

void TestPasseioData::sorteadas()
{
    // Longer sequences than the walk reaches: 300,000 of 8 to 14 keys, each
    // from one of the starts, always the same ones (a fixed seed).
    std::mt19937 sorte(20261215);
    std::uniform_int_distribution<int> qualInicio(0, int(inicios.size()) - 1);
    std::uniform_int_distribution<int> quantas(8, 14);
    const std::vector<Tecla> teclas = sorteaveis();
    std::uniform_int_distribution<int> qualTecla(0, int(teclas.size()) - 1);
    for (int n = 0; n < 300000; ++n) {
        const Inicio &i = inicios[size_t(qualInicio(sorte))];
        EdicaoData e = comeca(i);
        int feita = -1;
        QString caminho;
        const int quantasTeclas = quantas(sorte);
        for (int k = 0; k < quantasTeclas; ++k) {
            const Tecla t = teclas[size_t(qualTecla(sorte))];
            caminho += nome(t);
            const Visto antes(e, feita);
            const bool fica = aplica(e, t);
            const QString erro = confere(e, t, antes, fica);
            QVERIFY2(erro.isEmpty(), qPrintable(QLatin1String(i.nome) + QStringLiteral(": ") + caminho
                                                + QStringLiteral(": ") + erro));
            if (!fica)
                break;
            feita = moveuSo(t, antes, e);
        }
    }
}

void TestPasseioData::caixa_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < int(inicios.size()); ++i)
        QTest::newRow(inicios[i].nome) << i;
}

void TestPasseioData::caixa()
{
    // Every sequence of up to four keys of a smaller set, each pressed on
    // the widget that has the focus, against the rules fed the same keys;
    // the box reached by Tab from the one before it, as a user reaches it.
    QFETCH(int, indice);
    const Inicio &i = inicios[indice];
    const std::vector<Tecla> teclas = {Tecla::D1,       Tecla::D5,        Tecla::D9,     Tecla::Tab,
                                       Tecla::BTab,     Tecla::Esquerda,  Tecla::Home,   Tecla::End,
                                       Tecla::Backspace, Tecla::Delete};
    JanelaData j;
    j.d->defineAnos(i.anos);
    QVERIFY(test::mostraAtiva(&j.janela));
    QLineEdit *texto = j.d->lineEdit();
    const int profundidade = 4;
    long total = 1;
    for (int k = 0; k < profundidade; ++k)
        total *= long(teclas.size());
    for (long n = 0; n < total; ++n) {
        EdicaoData e = entraPorTab(j, i);
        QVERIFY(j.d->hasFocus());
        QString caminho;
        long resto = n;
        for (int k = 0; k < profundidade; ++k) {
            const Tecla t = teclas[size_t(resto % long(teclas.size()))];
            resto /= long(teclas.size());
            caminho += nome(t);
            pressiona(t);
            const bool fica = aplica(e, t);
            const QByteArray onde = caminho.toUtf8();
            // The focus is where the key sent it: still in the box, or in
            // the box after it (Tab) or before it (Shift+Tab); no key
            // reaches either of them.
            QWidget *focada = fica ? static_cast<QWidget *>(j.d) : t == Tecla::Tab ? j.outra : j.antes;
            QVERIFY2(QApplication::focusWidget() == focada, onde.constData());
            QVERIFY2(j.antes->text().isEmpty() && j.outra->text().isEmpty(), onde.constData());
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
    }
}

namespace {

// What a tool writes into the box reaches it as the whole new text: a
// stretch inserted at a place, places deleted, or a text written anew; or a
// text pasted.
struct Escrita {
    QString texto;
    QString nome;
    int inserido = 0; // how many characters were put in; 0: none
    bool colada = false; // pasted by Ctrl+V, not written over the box
};

Escrita sorteiaEscrita(std::mt19937 &sorte, const QString &antes)
{
    static const QStringList postos =
        QStringLiteral("0|1|5|9|20|2512|15/03/1990|/|abc| 7|31031990|_|1/2").split(QLatin1Char('|'));
    static const QStringList inteiros =
        QStringLiteral("|15/03/1990|150319901|12345678|1/2/3|__/__/____|15/__/1980|  |3").split(QLatin1Char('|'));
    const int tipo = int(sorte() % 5);
    if (tipo == 4) {
        const QString colada = (sorte() % 2 ? postos : inteiros)[int(sorte() % 9)];
        return {colada, QStringLiteral("{Paste %1}").arg(colada), 0, true};
    }
    if (tipo < 2) {
        const QString posto = postos[int(sorte() % unsigned(postos.size()))];
        const int lugar = int(sorte() % 11);
        return {antes.left(lugar) + posto + antes.mid(lugar), QStringLiteral("{ins %1@%2}").arg(posto).arg(lugar),
                int(posto.size())};
    }
    if (tipo == 2) {
        const int lugar = int(sorte() % 10);
        const int quantos = 1 + int(sorte() % 3);
        return {antes.left(lugar) + antes.mid(lugar + quantos), QStringLiteral("{del %1@%2}").arg(quantos).arg(lugar)};
    }
    const QString inteiro = inteiros[int(sorte() % unsigned(inteiros.size()))];
    return {inteiro, QStringLiteral("{set %1}").arg(inteiro)};
}

// A paste of digits and separators is typed in as its keys: the part the
// caret then moved on from by itself, as the same keys leave it; -1 when
// none (a date alone took the box, or nothing was typed).
int feitaDaColagem(const EdicaoData &antes, const EdicaoData &depois, const QString &colada)
{
    EdicaoData teclas = antes;
    int feita = -1;
    for (const QChar c : colada.trimmed()) {
        const Visto visto(teclas, feita);
        if (EdicaoData::ehDigito(c))
            teclas.digito(c);
        else if (EdicaoData::ehSeparador(c))
            teclas.separador();
        else
            return -1;
        feita = EdicaoData::ehDigito(c) && teclas.atual() > visto.mostrada ? int(visto.mostrada) : -1;
    }
    return teclas.exibicao() == depois.exibicao() && teclas.inicioSelecao() == depois.inicioSelecao() ? feita : -1;
}

// After any write: the box shows a date's shape and holds the date it
// shows, once finished; a year before 1900 that was changed and came back is
// the user's, refused as a typed one. "" when all is well.
QString confereForma(const EdicaoData &e, bool anoMexido)
{
    static const QRegularExpression forma(QStringLiteral("\\A\\d*_*/\\d*_*/\\d*_*\\z"));
    const QString depois = e.exibicao();
    if (depois.size() != 10 || !forma.match(depois).hasMatch())
        return QStringLiteral("shows ") + depois;
    EdicaoData terminada = e;
    terminada.terminaAtual();
    const bool recusada = anoMexido && terminada.antesDoInicio();
    if ((terminada.date() != lida(terminada.exibicao()) && !recusada) || e.date() != terminada.date())
        return QStringLiteral("holds ") + e.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" showing ")
               + terminada.exibicao();
    return QString();
}

// An insert at `lugar`: the parts before the one it went into keep their
// value, unless what was put in is a date alone, which takes the whole box,
// or the box was empty. "" when all is well.
QString confereAntesDoLugar(const QString &antes, const QString &depois, int lugar, const QString &posto)
{
    static const QRegularExpression data(QStringLiteral("\\d{6}|/.*/"));
    if (data.match(posto).hasMatch())
        return QString();
    for (int p = EdicaoData::Dia; p < EdicaoData::parteNaPosicao(lugar); ++p) {
        const QString era = parteMostrada(antes, p).remove(QLatin1Char('_'));
        const QString ficou = parteMostrada(depois, p).remove(QLatin1Char('_'));
        if (!era.isEmpty() && (ficou.isEmpty() || era.toInt() != ficou.toInt()))
            return QStringLiteral("an insert changed a part before it: ") + antes + QStringLiteral(" -> ") + depois;
    }
    return QString();
}

// What must hold after a tool wrote into the box; "" when all is well.
QString confereEscrita(const EdicaoData &e, const QString &antes, const Escrita &escrita, bool anoMexido)
{
    const QString forma = confereForma(e, anoMexido);
    if (!forma.isEmpty() || escrita.inserido == 0)
        return forma;
    // An insert is read at the first place it may have gone.
    int lugar = 0;
    while (antes.left(lugar) + escrita.texto.mid(lugar, escrita.inserido) + antes.mid(lugar) != escrita.texto)
        ++lugar;
    return confereAntesDoLugar(antes, e.exibicao(), lugar, escrita.texto.mid(lugar, escrita.inserido));
}

// What a tool writes through the box's accessible text, at the place it
// names: `posto` put in for the places [de, ate) (an insert when the stretch
// is empty, a deletion when nothing is put in).
struct NoLugar {
    int de = 0;
    int ate = 0;
    QString posto;

    QString nome() const
    {
        if (posto.isEmpty())
            return QStringLiteral("{del %1-%2}").arg(de).arg(ate);
        if (de == ate)
            return QStringLiteral("{ins %1@%2}").arg(posto).arg(de);
        return QStringLiteral("{rep %1-%2 %3}").arg(de).arg(ate).arg(posto);
    }
    // The text the write makes of what the box showed.
    QString feito(const QString &antes) const { return antes.left(de) + posto + antes.mid(ate); }
    void aplica(EdicaoData &e) const
    {
        if (posto.isEmpty())
            e.apagaEntre(de, ate);
        else if (de == ate)
            e.insereEm(de, posto);
        else
            e.trocaEntre(de, ate, posto);
    }
    void aplica(QAccessibleEditableTextInterface *t) const
    {
        if (posto.isEmpty())
            t->deleteText(de, ate);
        else if (de == ate)
            t->insertText(de, posto);
        else
            t->replaceText(de, ate, posto);
    }
};

// One write, or two: a digit corrected as a tool does it, its place deleted
// and the new digit inserted there.
QList<NoLugar> sorteiaNoLugar(std::mt19937 &sorte)
{
    static const QStringList postos =
        QStringLiteral("0|2|4|9|20|85|19|2512|15/03/1990|/|a|_").split(QLatin1Char('|'));
    const int de = int(sorte() % 11);
    const int ate = qMin(10, de + 1 + int(sorte() % 3));
    const QString posto = postos[int(sorte() % unsigned(postos.size()))];
    switch (sorte() % 4) {
    case 0: return {{de, de, posto}};
    case 1: return {{de, ate, QString()}};
    case 2: return {{de, ate, posto}};
    default: {
        const int lugar = qMin(de, 9);
        const QString digito(QChar(QLatin1Char('0' + int(sorte() % 10))));
        return {{lugar, lugar + 1, QString()}, {lugar, lugar, digito}};
    }
    }
}

// What must hold after a write at a place; "" when all is well.
QString confereNoLugar(const EdicaoData &e, const QString &antes, const NoLugar &w, bool anoMexido)
{
    const QString forma = confereForma(e, anoMexido);
    if (!forma.isEmpty())
        return forma;
    const QString depois = e.exibicao();
    const QString mudou = antes + QStringLiteral(" -> ") + depois;
    if (w.posto.isEmpty()) {
        // The digits covered leave their parts, the others stay in order;
        // no part is finished: the caret after what is left of the first
        // part touched.
        int primeira = -1;
        for (int p = EdicaoData::Dia; p <= EdicaoData::Ano; ++p) {
            QString resta;
            for (int i = inicio[p]; i < inicio[p] + largura[p]; ++i) {
                if (!antes.at(i).isDigit())
                    continue;
                if (i < w.de || i >= w.ate)
                    resta += antes.at(i);
                else if (primeira < 0)
                    primeira = p;
            }
            if (parteMostrada(depois, p).remove(QLatin1Char('_')) != resta)
                return QStringLiteral("a deletion left another part: ") + mudou;
        }
        if (primeira < 0)
            return depois == antes ? QString() : QStringLiteral("a deletion of no digit changed it: ") + mudou;
        const int caret = inicio[primeira] + int(parteMostrada(depois, primeira).remove(QLatin1Char('_')).size());
        if (e.tamanhoSelecao() != 0 || e.inicioSelecao() != caret)
            return QStringLiteral("a deletion left the caret at %1+%2, not %3: ")
                       .arg(e.inicioSelecao())
                       .arg(e.tamanhoSelecao())
                       .arg(caret)
                   + mudou;
        return QString();
    }
    // A write that makes a whole date of what the box showed, its empty
    // places left out, gives that date.
    static const QRegularExpression inteira(QStringLiteral("\\A(\\d{2})/(\\d{2})/(\\d{4})\\z"));
    const QString feito = w.feito(antes).remove(QLatin1Char('_'));
    const QRegularExpressionMatch m = inteira.match(feito);
    const QDate d = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()) : QDate();
    if (d.isValid() && d.year() >= 1900)
        return depois == feito ? QString() : QStringLiteral("a write making %1 gave %2").arg(feito, mudou);
    if (w.de <= 0 && w.ate >= 10)
        return QString();
    return confereAntesDoLugar(antes, depois, w.de, w.posto);
}

// A walk with writes: the box as it stands, what it showed of the year at
// the start and whether it changed, what a move just made may be, and the
// actions so far.
struct Andamento {
    EdicaoData e;
    QString anoInicial;
    bool anoMexido = false;
    // The part the caret just moved on from by itself, -1 none; both where a
    // write may have ended that move or not.
    QList<int> feitas = {-1};
    QString caminho;

    void notaAno() { anoMexido = anoMexido || e.exibicao().mid(6) != anoInicial; }
};

// A write drawn and made, checked as its kind must hold; "" when all is well.
using Escreve = std::function<QString(Andamento &, std::mt19937 &)>;

// Keys mixed with writes: 200,000 seeded sequences of 4 to 13 actions from
// every start, four in ten of them writes. After every key the walk's
// checks hold; every write is checked by `escreve`. The first failure, ""
// when none.
QString andaComEscritas(unsigned semente, const Escreve &escreve)
{
    std::mt19937 sorte(semente);
    std::uniform_int_distribution<int> qualInicio(0, int(inicios.size()) - 1);
    const std::vector<Tecla> teclas = sorteaveis();
    for (int n = 0; n < 200000; ++n) {
        const Inicio &i = inicios[size_t(qualInicio(sorte))];
        const EdicaoData e = comeca(i);
        Andamento a{e, e.exibicao().mid(6), false, {-1}, QString()};
        const int acoes = 4 + int(sorte() % 10);
        for (int k = 0; k < acoes; ++k) {
            const QString antes = a.e.exibicao();
            QString erro;
            bool fica = true;
            if (sorte() % 10 < 6) {
                const Tecla t = teclas[sorte() % teclas.size()];
                a.caminho += nome(t);
                const EdicaoData antesDaTecla = a.e;
                fica = aplica(a.e, t);
                a.notaAno();
                EdicaoData terminada = a.e;
                terminada.terminaAtual();
                const bool recusada = a.anoMexido && terminada.antesDoInicio();
                for (const int feita : qAsConst(a.feitas)) {
                    erro = confere(a.e, t, Visto(antesDaTecla, feita), fica);
                    if (erro.startsWith(QLatin1String("holds")) && recusada)
                        erro.clear();
                    if (erro.isEmpty())
                        break;
                }
                a.feitas = {moveuSo(t, Visto(antesDaTecla, -1), a.e)};
            } else {
                erro = escreve(a, sorte);
            }
            if (!erro.isEmpty())
                return QLatin1String(i.nome) + QStringLiteral(": ") + a.caminho + QStringLiteral(": ") + antes
                       + QStringLiteral(": ") + erro;
            if (!fica)
                break;
        }
    }
    return QString();
}

} // namespace

void TestPasseioData::comEscritasNoLugar()
{
    // What a tool writes through the box's accessible text, at the place it
    // names, digits corrected as a deletion and an insert among them. After
    // every write the box shows a date's shape and holds what it shows; a
    // deletion takes out only the digits it covered, the caret after what is
    // left of the first part it touched; a write that makes a whole date of
    // what the box showed gives it; otherwise no part before the write's
    // changes.
    const QString falha = andaComEscritas(39, [](Andamento &a, std::mt19937 &sorte) {
        for (const NoLugar &w : sorteiaNoLugar(sorte)) {
            const QString antes = a.e.exibicao();
            const int selecao[] = {a.e.inicioSelecao(), a.e.tamanhoSelecao()};
            a.caminho += w.nome();
            w.aplica(a.e);
            // One that shows nothing changed may have been refused, keeping a
            // move just made, or taken, ending it.
            if (a.e.exibicao() != antes || a.e.inicioSelecao() != selecao[0] || a.e.tamanhoSelecao() != selecao[1])
                a.feitas = {-1};
            else if (!a.feitas.contains(-1))
                a.feitas << -1;
            a.notaAno();
            const QString erro = confereNoLugar(a.e, antes, w, a.anoMexido);
            if (!erro.isEmpty())
                return erro;
        }
        return QString();
    });
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
}

void TestPasseioData::caixaComFerramenta_data()
{
    caixa_data();
}

void TestPasseioData::caixaComFerramenta()
{
    // The widget itself, from each start: 300 seeded sequences of 4 to 10
    // actions, keys pressed on it (a reader's review keys on the keypad
    // among them) mixed with what a tool writes through its accessible
    // interface at the place it names. After every action the focus is in
    // the box until a key leaves it, no key reaches another box, and the
    // text, caret and selection its accessible text tells are those of the
    // rules after the same actions; a review key changes none of them.
    QFETCH(int, indice);
    const Inicio &i = inicios[indice];
    const std::vector<Tecla> teclas = sorteaveis();
    static const Qt::Key revisao[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                      Qt::Key_Home, Qt::Key_End,  Qt::Key_Left,   Qt::Key_Right};
    JanelaData j;
    j.d->defineAnos(i.anos);
    QVERIFY(test::mostraAtiva(&j.janela));
    QAccessibleInterface *a = test::caixaAcessivel(j.d);
    QAccessibleEditableTextInterface *escreve = a->editableTextInterface();
    QVERIFY(escreve);
    std::mt19937 sorte(unsigned(indice) + 1);
    for (int n = 0; n < 300; ++n) {
        EdicaoData e = entraPorTab(j, i);
        QVERIFY(j.d->hasFocus());
        QString caminho;
        const int acoes = 4 + int(sorte() % 7);
        for (int k = 0; k < acoes; ++k) {
            const QString antes = test::estadoAcessivel(a);
            bool fica = true;
            const unsigned qual = sorte() % 20;
            if (qual < 9) {
                const Tecla t = teclas[sorte() % teclas.size()];
                caminho += nome(t);
                pressiona(t);
                fica = aplica(e, t);
            } else if (qual < 12) {
                const Qt::Key tecla = revisao[sorte() % 8];
                caminho += QStringLiteral("{KP-%1}").arg(QKeySequence(tecla).toString());
                QTest::keyClick(j.d, tecla, Qt::KeypadModifier);
                QVERIFY2(test::estadoAcessivel(a) == antes, qPrintable(caminho));
            } else {
                for (const NoLugar &w : sorteiaNoLugar(sorte)) {
                    caminho += w.nome();
                    w.aplica(escreve);
                    w.aplica(e);
                }
            }
            const QByteArray onde = (QLatin1String(i.nome) + QStringLiteral(": ") + caminho).toUtf8();
            // Only Tab and Shift+Tab leave, into the box after or before it.
            QWidget *focada = fica ? static_cast<QWidget *>(j.d) : caminho.endsWith(nome(Tecla::Tab)) ? j.outra : j.antes;
            QVERIFY2(QApplication::focusWidget() == focada, onde.constData());
            QVERIFY2(j.antes->text().isEmpty() && j.outra->text().isEmpty(), onde.constData());
            if (!fica)
                break;
            const QString visto = test::estadoAcessivel(a);
            QVERIFY2(visto == estadoDasRegras(e),
                     qPrintable(QString::fromUtf8(onde) + QStringLiteral(": ") + visto + QStringLiteral(" against ")
                                + estadoDasRegras(e)));
        }
    }
}
void TestPasseioData::comEscritasDeFora()
{
    // Texts that reach the box's line edit whole, without their place (set
    // on it by other means than its accessible interface), and pastes. After
    // every write the box shows a date's shape and holds what it shows, and
    // an insert changes no part before the one it went into.
    const QString falha = andaComEscritas(7, [](Andamento &a, std::mt19937 &sorte) {
        const QString antes = a.e.exibicao();
        const Escrita escrita = sorteiaEscrita(sorte, antes);
        a.caminho += escrita.nome;
        const EdicaoData anterior = a.e;
        if (escrita.colada)
            a.e.cola(escrita.texto);
        else
            a.e.escritaDeFora(escrita.texto);
        // A text written as it stood changes nothing, an automatic move's
        // keys included; a paste moves on as its keys do.
        if (escrita.colada)
            a.feitas = {feitaDaColagem(anterior, a.e, escrita.texto)};
        else if (escrita.texto != antes)
            a.feitas = {-1};
        a.notaAno();
        return confereEscrita(a.e, antes, escrita, a.anoMexido);
    });
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
}


QTEST_MAIN(TestPasseioData)
#include "test_passeiodata.moc"
