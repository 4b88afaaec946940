#include "church/edicaodata.h"

#include "base/clock.h"

#include <QRegularExpression>

#include <cstdlib>

namespace tessavar {

namespace {

constexpr int largura[] = {2, 2, 4};
constexpr int inicio[] = {0, 3, 6};

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A time that may follow a date copied from another program.
const QString hora = QStringLiteral("(?:[\\sT]+\\d{1,2}:\\d{2}(?::\\d{2})?)?");

} // namespace

QDate EdicaoData::leGuardada(const QString &texto)
{
    // Day, month and year in this order; a time after the date is dropped.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})") + hora
                                          + QStringLiteral("\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
}

bool EdicaoData::ehSeparador(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-');
}

int EdicaoData::anoCompleto(int yy, Anos anos)
{
    const int ano = hoje().year();
    const int seculo = ano - ano % 100;
    if (anos == Anos::AteEste)
        return yy <= ano % 100 ? seculo + yy : seculo - 100 + yy;
    // The nearest of the three centuries' years; of two as near, the earlier.
    int melhor = seculo - 100 + yy;
    for (const int candidato : {seculo + yy, seculo + 100 + yy}) {
        if (std::abs(candidato - ano) < std::abs(melhor - ano))
            melhor = candidato;
    }
    return melhor;
}

EdicaoData::Parte EdicaoData::parteNaPosicao(int posicao)
{
    if (posicao <= inicio[Mes] - 1)
        return Dia;
    if (posicao <= inicio[Ano] - 1)
        return Mes;
    return Ano;
}

// ---------------------------------------------------------------------------
// What it holds

QString EdicaoData::exibicao() const
{
    QString t;
    for (int p = Dia; p <= Ano; ++p) {
        if (p != Dia)
            t += QLatin1Char('/');
        t += partes_[p].leftJustified(largura[p], QLatin1Char('_'));
    }
    return t;
}

QDate EdicaoData::formada() const
{
    for (const QString &p : partes_) {
        if (p.isEmpty())
            return QDate();
    }
    const QString &ano = partes_[Ano];
    if (ano.size() != 2 && ano.size() != 4)
        return QDate();
    const int y = ano.size() == 2 ? anoCompleto(ano.toInt(), anos_) : ano.toInt();
    const QDate d(y, partes_[Mes].toInt(), partes_[Dia].toInt());
    return d.isValid() && d <= ultimaData() ? d : QDate();
}

QDate EdicaoData::date() const
{
    return antesDoInicio() ? QDate() : formada();
}

bool EdicaoData::antesDoInicio() const
{
    const QDate d = formada();
    return !intocada_ && d.isValid() && d < primeiraData();
}

QString EdicaoData::texto() const
{
    return date().toString(QStringLiteral("dd/MM/yyyy"));
}

bool EdicaoData::vazia() const
{
    return partes_[Dia].isEmpty() && partes_[Mes].isEmpty() && partes_[Ano].isEmpty();
}

int EdicaoData::inicioSelecao() const
{
    if (tudo_)
        return 0;
    return inicio[atual_] + (digitando_ ? partes_[atual_].size() : 0);
}

int EdicaoData::tamanhoSelecao() const
{
    if (tudo_)
        return exibicao().size();
    return digitando_ ? 0 : largura[atual_];
}

// ---------------------------------------------------------------------------
// Inner steps

void EdicaoData::poePartes(const QDate &d)
{
    if (d.isValid()) {
        partes_[Dia] = doisDigitos(d.day());
        partes_[Mes] = doisDigitos(d.month());
        partes_[Ano] = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    } else {
        for (QString &p : partes_)
            p.clear();
    }
}

void EdicaoData::termina(Parte parte)
{
    QString &p = partes_[parte];
    if (parte != Ano && p.size() == 1)
        p.prepend(QLatin1Char('0'));
    else if (parte == Ano && p.size() == 2)
        p = QString::number(anoCompleto(p.toInt(), anos_));
}

void EdicaoData::terminaAtual()
{
    termina(atual_);
    digitando_ = false;
    acabouDeSair_ = -1;
}

void EdicaoData::esvaziaTudo()
{
    poePartes(QDate());
    atual_ = Dia;
    tudo_ = false;
    digitando_ = false;
}

template <typename F>
void EdicaoData::pelaPessoa(F &&acao)
{
    const QString antes = exibicao();
    acao();
    if (exibicao() != antes)
        intocada_ = false;
}

// ---------------------------------------------------------------------------
// What the window and the user do

void EdicaoData::define(const QDate &d)
{
    poePartes(d.isValid() && d <= ultimaData() ? d : QDate());
    digitando_ = false;
    tudo_ = false;
    intocada_ = true;
    acabouDeSair_ = -1;
}

void EdicaoData::digito(QChar c)
{
    pelaPessoa([&] {
        acabouDeSair_ = -1;
        // Typed over the whole text: a new date.
        if (tudo_)
            esvaziaTudo();
        // An empty box typed into starts from today: the other parts are today's.
        if (vazia())
            poePartes(hoje());
        QString &p = partes_[atual_];
        // A part typed whole and typed into again starts again.
        if (!digitando_ || p.size() >= largura[atual_]) {
            p.clear();
            digitando_ = true;
        }
        p += c;
        // A part is whole at its width, or at one digit that no second one
        // could follow: a day from 4, a month from 2.
        const bool inteira = p.size() == largura[atual_] || (atual_ == Dia && c > QLatin1Char('3'))
                             || (atual_ == Mes && c > QLatin1Char('1'));
        if (!inteira)
            return;
        if (atual_ < Ano) {
            const Parte feita = atual_;
            entra(static_cast<Parte>(atual_ + 1));
            acabouDeSair_ = feita;
        } else {
            digitando_ = false;
        }
    });
}

void EdicaoData::separador()
{
    // It ends the part being typed; after a part that moved on by itself it
    // is the separator already passed.
    if (acabouDeSair_ >= 0) {
        acabouDeSair_ = -1;
        return;
    }
    if (digitando_ && !partes_[atual_].isEmpty() && atual_ < Ano)
        pelaPessoa([this] { entra(static_cast<Parte>(atual_ + 1)); });
}

void EdicaoData::apaga(bool paraTras)
{
    acabouDeSair_ = -1;
    // Nothing shown, nothing deleted: a stored text the box could not show
    // stays as stored.
    pelaPessoa([&] {
        QString &p = partes_[atual_];
        if (tudo_) {
            esvaziaTudo();
        } else if (paraTras && digitando_ && !p.isEmpty()) {
            p.chop(1);
        } else if (!p.isEmpty()) {
            p.clear();
            digitando_ = true;
        } else if (paraTras && atual_ > Dia) {
            // An empty part: back into the part before.
            entra(static_cast<Parte>(atual_ - 1));
        }
    });
}

void EdicaoData::passo(int passos)
{
    pelaPessoa([&] {
        acabouDeSair_ = -1;
        tudo_ = false;
        if (vazia()) {
            // An empty box steps from today, as typing does: its first step shows today.
            poePartes(hoje());
            return;
        }
        terminaAtual();
        const QDate d = formada();
        // A text that makes no date has none to step from.
        if (!d.isValid())
            return;
        QDate novo = atual_ == Dia ? d.addDays(passos) : atual_ == Mes ? d.addMonths(passos) : d.addYears(passos);
        if (!novo.isValid() || novo < primeiraData())
            novo = primeiraData();
        else if (novo > ultimaData())
            novo = ultimaData();
        poePartes(novo);
    });
}

bool EdicaoData::colaInteira(const QString &texto)
{
    // Day first, with separators or as its digits alone; or year first, as
    // spreadsheets copy a date.
    static const QRegularExpression separada(QStringLiteral("^\\s*(\\d{1,2})[/.\\- ](\\d{1,2})[/.\\- ](\\d{4}|\\d{2})")
                                             + hora + QStringLiteral("\\s*$"));
    static const QRegularExpression junta(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4}|\\d{2})\\s*$"));
    static const QRegularExpression anoPrimeiro(QStringLiteral("^\\s*(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})") + hora
                                                + QStringLiteral("\\s*$"));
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

void EdicaoData::cola(const QString &texto)
{
    pelaPessoa([&] {
        acabouDeSair_ = -1;
        if (colaInteira(texto))
            return;
        // Anything else is typed in, its letters dropped.
        for (const QChar c : texto) {
            if (ehDigito(c))
                digito(c);
            else if (ehSeparador(c))
                separador();
        }
    });
}

void EdicaoData::escritaDeFora(const QString &texto)
{
    if (texto == exibicao())
        return;
    pelaPessoa([&] {
        acabouDeSair_ = -1;
        // The box's own shape, a part or two changed or emptied: the parts as
        // they stand in it.
        static const QRegularExpression partes(
            QStringLiteral("^\\s*([\\d_]{0,2})[/.-]([\\d_]{0,2})[/.-]([\\d_]{0,4})\\s*$"));
        const QRegularExpressionMatch m = partes.match(texto);
        if (m.hasMatch()) {
            for (int p = Dia; p <= Ano; ++p) {
                partes_[p] = m.captured(p + 1).remove(QLatin1Char('_'));
                termina(static_cast<Parte>(p));
            }
            digitando_ = false;
            tudo_ = false;
            return;
        }
        bool temDigito = false;
        bool soBrancos = true;
        for (const QChar c : texto) {
            temDigito = temDigito || ehDigito(c);
            soBrancos = soBrancos && (c.isSpace() || c == QLatin1Char('_') || ehSeparador(c));
        }
        // Written empty: the box emptied. Letters alone change nothing, as
        // a paste of them does.
        if (!temDigito) {
            if (soBrancos)
                esvaziaTudo();
            return;
        }
        // Anything else is a paste over the whole text.
        tudo_ = true;
        cola(texto);
        tudo_ = false;
    });
}

void EdicaoData::selecionaTudo()
{
    terminaAtual();
    tudo_ = true;
}

void EdicaoData::entra(Parte parte)
{
    terminaAtual();
    atual_ = parte;
    tudo_ = false;
}

int EdicaoData::origem() const
{
    return acabouDeSair_ >= 0 ? acabouDeSair_ : atual_;
}

void EdicaoData::esquerda()
{
    entra(static_cast<Parte>(qMax<int>(Dia, origem() - 1)));
}

void EdicaoData::direita()
{
    entra(static_cast<Parte>(qMin<int>(Ano, origem() + 1)));
}

bool EdicaoData::tab(bool frente)
{
    const int para = origem() + (frente ? 1 : -1);
    if (para < Dia || para > Ano) {
        entra(atual_);
        return false;
    }
    entra(static_cast<Parte>(para));
    return true;
}

void EdicaoData::escolhe(const QDate &d)
{
    pelaPessoa([&] {
        poePartes(d);
        digitando_ = false;
        tudo_ = false;
        acabouDeSair_ = -1;
    });
}

} // namespace tessavar
