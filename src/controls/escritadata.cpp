// The date rules for what does not come from the keys: a paste, and a text
// a tool writes into the box, at the place it names or as the whole new text.

#include "controls/edicaodata.h"

#include <QRegularExpression>

#include <functional>

namespace tessavar {

namespace {

// What may stand around a pasted or written date: blanks, a time after it,
// and the one line end a cell copied from a spreadsheet carries. Any other
// line break makes the text no date alone.
const QString antesColada = QStringLiteral("\\A[ \\t]*");
const QString depoisColada = QStringLiteral("(?:[ \\tT]+\\d{1,2}:\\d{2}(?::\\d{2})?)?[ \\t]*(?:\\r?\\n)?\\z");

} // namespace

bool EdicaoData::colaInteira(const QString &texto)
{
    // Day first, with separators or as its digits alone; or year first, as
    // spreadsheets copy a date. Blanks, a time after it or a line end may
    // stand around it; nothing else.
    static const QRegularExpression separada(antesColada
                                             + QStringLiteral("(\\d{1,2})[/.\\- ](\\d{1,2})[/.\\- ](\\d{4}|\\d{2})")
                                             + depoisColada);
    static const QRegularExpression junta(antesColada + QStringLiteral("(\\d{2})(\\d{2})(\\d{4}|\\d{2})")
                                          + depoisColada);
    static const QRegularExpression anoPrimeiro(antesColada + QStringLiteral("(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})")
                                                + depoisColada);
    QRegularExpressionMatch m = anoPrimeiro.match(texto);
    if (m.hasMatch()) {
        partes_[Dia] = m.captured(4);
        partes_[Mes] = m.captured(3);
        partes_[Ano] = m.captured(1);
    } else {
        m = separada.match(texto);
        if (!m.hasMatch())
            m = junta.match(texto);
        if (!m.hasMatch())
            return false;
        partes_[Dia] = m.captured(1);
        partes_[Mes] = m.captured(2);
        partes_[Ano] = m.captured(3);
    }
    for (Parte p : {Dia, Mes, Ano})
        termina(p);
    atual_ = Dia;
    digitando_ = false;
    tudo_ = false;
    return true;
}

namespace {

// The digits a box has room for from the start of each part to its end.
constexpr int lugaresDesde[] = {8, 6, 4};

// A text of digits and separators alone, blanks around them allowed, with
// at most `lugares` digits: those digits and separators.
std::optional<QString> comoTeclas(const QString &texto, int lugares)
{
    static const QRegularExpression teclas(QStringLiteral("\\A[ \\t]*([\\d/.\\-]*)[ \\t]*\\z"));
    const QRegularExpressionMatch m = teclas.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const QString miolo = m.captured(1);
    int digitos = 0;
    for (const QChar c : miolo)
        digitos += EdicaoData::ehDigito(c) ? 1 : 0;
    if (digitos > lugares)
        return std::nullopt;
    return miolo;
}

// The first place where `longo` is `curto` with one stretch put in, or -1.
int lugarPosto(const QString &curto, const QString &longo)
{
    const int posto = longo.size() - curto.size();
    if (posto <= 0)
        return -1;
    for (int lugar = 0; lugar <= curto.size(); ++lugar) {
        if (lugar > 0 && curto.at(lugar - 1) != longo.at(lugar - 1))
            return -1;
        if (QStringView(longo).mid(lugar + posto) == QStringView(curto).mid(lugar))
            return lugar;
    }
    return -1;
}

} // namespace

void EdicaoData::cola(const QString &texto)
{
    pelaPessoa([&] {
        acabouDeSair_.reset();
        if (colaInteira(texto))
            return;
        // Typed in over the whole text, from the day.
        if (const std::optional<QString> teclas = comoTeclas(texto, lugaresDesde[tudo_ ? Dia : atual_]))
            digita(*teclas);
    });
}

bool EdicaoData::apagaLugares(int de, int ate)
{
    // Only the places emptied change: no part is finished, so a year left
    // with two digits waits, as after Backspace, until it is left or read.
    const QString antes = exibicao();
    std::optional<Parte> primeira;
    for (Parte p : {Dia, Mes, Ano}) {
        QString resta;
        for (int i = 0; i < larguras[p]; ++i) {
            const int lugar = inicios[p] + i;
            if (!ehDigito(antes.at(lugar)))
                continue;
            if (lugar < de || lugar >= ate)
                resta += antes.at(lugar);
            else if (!primeira)
                primeira = p;
        }
        partes_[p] = resta;
    }
    // A stretch of separators and blanks alone empties nothing.
    if (!primeira)
        return false;
    // The caret stays where the deletion began, after what is left of that part.
    atual_ = *primeira;
    digitando_ = true;
    tudo_ = false;
    return true;
}

void EdicaoData::escritaDeFora(const QString &texto)
{
    const QString antes = exibicao();
    if (texto == antes)
        return;
    // The digits of a part before the place written are typed again; a
    // year that comes out as it was stays the one the window set.
    pelaPessoa([&] {
        acabouDeSair_.reset();
        // A tool's insert or delete reaches the box as the whole new text.
        // Read first as an insert, at the first place it may have gone, then
        // as one stretch deleted, and only then as a text written anew: a
        // stretch read anywhere else could make a date of the text around it.
        const int posto = lugarPosto(antes, texto);
        if (posto >= 0) {
            escritaPosta(posto, texto.mid(posto, texto.size() - antes.size()));
            return;
        }
        const int tirado = lugarPosto(texto, antes);
        if (tirado >= 0) {
            // Read from the text alone, the deletion is shown finished, the
            // caret where it was.
            const Parte atual = atual_;
            apagaLugares(tirado, tirado + antes.size() - texto.size());
            atual_ = atual;
            terminaAtual();
            tudo_ = false;
            return;
        }
        escritaInteira(texto);
    });
}

bool EdicaoData::escritaPosta(int lugar, const QString &posto)
{
    // A date alone takes the whole box, wherever it went.
    if (colaInteira(posto))
        return true;
    // Digits that fit are typed into the part where they went, as by a user
    // who clicks it and types its digits before that place, then them.
    const Parte parte = parteNaPosicao(lugar);
    const QString mostrada = exibicao();
    QString antesDoLugar;
    for (int i = inicios[parte]; i < lugar; ++i) {
        if (ehDigito(mostrada.at(i)))
            antesDoLugar += mostrada.at(i);
    }
    const std::optional<QString> teclas = comoTeclas(posto, lugaresDesde[parte] - antesDoLugar.size());
    if (!teclas)
        return false;
    entra(parte);
    digita(antesDoLugar + *teclas);
    // Shown as it is read: a one-digit part with its zero, a two-digit year in four.
    terminaAtual();
    return true;
}

bool EdicaoData::escritaInteira(const QString &texto)
{
    if (colaInteira(texto))
        return true;
    bool soBrancos = true;
    for (const QChar c : texto) {
        soBrancos = soBrancos
                    && (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('_') || ehSeparador(c));
    }
    // Written blank: the box emptied.
    if (soBrancos) {
        esvaziaTudo();
        return true;
    }
    // The box's own shape, a part or two changed or emptied: the parts as
    // they stand in it.
    static const QRegularExpression partes(
        QStringLiteral("\\A[ \\t]*([\\d_]{0,2})[/.-]([\\d_]{0,2})[/.-]([\\d_]{0,4})[ \\t]*\\z"));
    const QRegularExpressionMatch m = partes.match(texto);
    if (m.hasMatch()) {
        for (int p = Dia; p <= Ano; ++p) {
            partes_[p] = m.captured(p + 1).remove(QLatin1Char('_'));
            termina(static_cast<Parte>(p));
        }
        digitando_ = false;
        tudo_ = false;
        return true;
    }
    // Digits that fit the box, typed over the whole text from the day.
    if (const std::optional<QString> teclas = comoTeclas(texto, lugaresDesde[Dia])) {
        entra(Dia);
        tudo_ = true;
        digita(*teclas);
        terminaAtual();
        return true;
    }
    // Anything else changes nothing: the box keeps what it showed.
    return false;
}


// ---------------------------------------------------------------------------
// A tool's write at the place it names

template <typename F>
void EdicaoData::escritaNoLugar(F &&escrita)
{
    // A write refused changes nothing: not the caret, nor a move just made.
    const EdicaoData antes = *this;
    pelaPessoa([&] {
        acabouDeSair_.reset();
        if (!escrita())
            *this = antes;
    });
}

std::optional<QString> EdicaoData::correcaoInteira(const QString &escrita) const
{
    // A tool corrects a digit as a deletion of it and an insert of the new
    // one: the text that makes, the empty places left out, is a whole date
    // in the box's own shape.
    QString t = escrita;
    t.remove(QLatin1Char('_'));
    static const QRegularExpression forma(QStringLiteral("\\A(\\d{2})/(\\d{2})/(\\d{4})\\z"));
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // A real date: from the first the box takes on, or with the stored old
    // year the window set, kept as it stands.
    const bool anoGuardado = anoAntigo_ && m.captured(3) == partes_[Ano];
    if (!d.isValid() || (d < primeiraData() && !anoGuardado))
        return std::nullopt;
    return t;
}

bool EdicaoData::escritaCorrigida(int lugar, const QString &escrita, const std::function<bool()> &leitura)
{
    const std::optional<QString> inteira = correcaoInteira(escrita);
    const EdicaoData antes = *this;
    const bool lida = leitura();
    // Where the write read as before shows that date, it stands as read,
    // caret and all; otherwise the date the text makes takes the box, the
    // part written selected.
    if (!inteira || (lida && exibicao() == *inteira))
        return lida;
    *this = antes;
    for (Parte p : {Dia, Mes, Ano})
        partes_[p] = inteira->mid(inicios[p], larguras[p]);
    atual_ = parteNaPosicao(lugar);
    digitando_ = false;
    tudo_ = false;
    return true;
}

void EdicaoData::insereEm(int lugar, const QString &posto)
{
    if (lugar < 0 || lugar > exibicao().size() || posto.isEmpty())
        return;
    const QString escrita = exibicao().insert(lugar, posto);
    escritaNoLugar([&] { return escritaCorrigida(lugar, escrita, [&] { return escritaPosta(lugar, posto); }); });
}

void EdicaoData::apagaEntre(int de, int ate)
{
    de = qMax(0, de);
    ate = qMin(int(exibicao().size()), ate);
    if (de >= ate)
        return;
    escritaNoLugar([&] { return apagaLugares(de, ate); });
}

void EdicaoData::trocaEntre(int de, int ate, const QString &posto)
{
    if (de <= 0 && ate >= exibicao().size()) {
        escreveInteira(posto);
        return;
    }
    if (posto.isEmpty()) {
        apagaEntre(de, ate);
        return;
    }
    if (de < 0 || de > ate || ate > exibicao().size())
        return;
    // The stretch deleted, then the text inserted where it began, as one
    // action: where the insert is refused, the deletion is not made either.
    const QString escrita = exibicao().replace(de, ate - de, posto);
    escritaNoLugar([&] {
        return escritaCorrigida(de, escrita, [&] {
            apagaLugares(de, ate);
            return escritaPosta(de, posto);
        });
    });
}

void EdicaoData::escreveInteira(const QString &texto)
{
    // The text it shows, written again, changes nothing: caret and selection stay.
    if (texto == exibicao())
        return;
    escritaNoLugar([&] { return escritaInteira(texto); });
}

} // namespace tessavar
