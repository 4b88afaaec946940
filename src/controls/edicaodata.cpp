#include "controls/edicaodata.h"

#include "base/clock.h"

#include <QRegularExpression>

namespace tessavar {

namespace {

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A time that may follow a stored date.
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
    // Terms and assemblies lie at most twenty years ahead: beyond that a year
    // is one gone by.
    int completo = seculo + yy;
    if (completo > ano + 20)
        completo -= 100;
    else if (completo <= ano + 20 - 100)
        completo += 100;
    return completo;
}

EdicaoData::Parte EdicaoData::parteNaPosicao(int posicao)
{
    if (posicao <= inicios[Mes] - 1)
        return Dia;
    if (posicao <= inicios[Ano] - 1)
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
        t += partes_[p].leftJustified(larguras[p], QLatin1Char('_'));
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
    return !anoAntigo_ && d.isValid() && d < primeiraData();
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
    return inicios[atual_] + (digitando_ ? partes_[atual_].size() : 0);
}

int EdicaoData::tamanhoSelecao() const
{
    if (tudo_)
        return exibicao().size();
    return digitando_ ? 0 : larguras[atual_];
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

void EdicaoData::comecaDeHoje()
{
    // Also in a box that Backspace, Delete or a cut has just emptied, whose
    // part is left as being typed: today's part is selected, to be typed over.
    poePartes(hoje());
    digitando_ = false;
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
    // A tool's deletion may leave a part unfinished beside the one the caret
    // is in: all of them are finished.
    for (Parte p : {Dia, Mes, Ano})
        termina(p);
    digitando_ = false;
    acabouDeSair_.reset();
}

void EdicaoData::esvaziaTudo()
{
    poePartes(QDate());
    atual_ = Dia;
    tudo_ = false;
    digitando_ = false;
}

// ---------------------------------------------------------------------------
// What the window and the user do

void EdicaoData::define(const QDate &d)
{
    poePartes(d.isValid() && d <= ultimaData() ? d : QDate());
    atual_ = Dia;
    digitando_ = false;
    tudo_ = false;
    intocada_ = true;
    acabouDeSair_.reset();
    anoAntigo_ = !vazia() && d < primeiraData();
}

void EdicaoData::chegaPorTab(bool frente)
{
    entra(frente ? Dia : Ano);
}

void EdicaoData::digito(QChar c)
{
    pelaPessoa([&] {
        acabouDeSair_.reset();
        // Typed over the whole text: a new date.
        if (tudo_)
            esvaziaTudo();
        // An empty box typed into starts from today: the other parts are
        // today's, and the part the caret is in is typed anew.
        if (vazia())
            comecaDeHoje();
        QString &p = partes_[atual_];
        if (!digitando_) {
            // A part the caret came into is typed over.
            p.clear();
            digitando_ = true;
        } else if (p.size() >= larguras[atual_]) {
            // A year typed whole takes no more digits.
            return;
        }
        p += c;
        // A part is whole at its width, or at one digit that no second one
        // could follow: a day from 4, a month from 2.
        const bool inteira = p.size() == larguras[atual_] || (atual_ == Dia && c > QLatin1Char('3'))
                             || (atual_ == Mes && c > QLatin1Char('1'));
        if (!inteira || atual_ == Ano)
            return;
        const Parte feita = atual_;
        entra(static_cast<Parte>(atual_ + 1));
        acabouDeSair_ = feita;
    });
}

void EdicaoData::digita(const QString &texto)
{
    for (const QChar c : texto) {
        if (ehDigito(c))
            digito(c);
        else if (ehSeparador(c))
            separador();
    }
}

void EdicaoData::separador()
{
    // It ends the part being typed; after a part that moved on by itself it
    // is the separator already passed.
    if (acabouDeSair_) {
        acabouDeSair_.reset();
        return;
    }
    if (digitando_ && !partes_[atual_].isEmpty() && atual_ < Ano)
        pelaPessoa([this] { entra(static_cast<Parte>(atual_ + 1)); });
}

void EdicaoData::apaga(bool paraTras)
{
    const std::optional<Parte> feita = acabouDeSair_;
    acabouDeSair_.reset();
    // Nothing shown, nothing deleted: a stored text the box could not show
    // stays as stored.
    pelaPessoa([&] {
        if (paraTras && feita) {
            // Backspace right after the caret moved on by itself erases the
            // part just typed, not the one it moved to.
            atual_ = *feita;
            partes_[atual_].chop(1);
            digitando_ = true;
            return;
        }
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
    // A step of the day or the month keeps an old year the window set.
    pelaPessoa(
        [&] {
            acabouDeSair_.reset();
            tudo_ = false;
            if (vazia()) {
                // An empty box steps from today, as typing does: its first step shows today.
                comecaDeHoje();
                return;
            }
            terminaAtual();
            const QDate d = formada();
            // A text that makes no date has none to step from.
            if (!d.isValid())
                return;
            QDate novo = atual_ == Dia ? d.addDays(passos) : atual_ == Mes ? d.addMonths(passos) : d.addYears(passos);
            if (atual_ == Ano)
                anoAntigo_ = false;
            const QDate piso = anoAntigo_ ? QDate(1, 1, 1) : primeiraData();
            if (!novo.isValid() || novo < piso)
                novo = piso;
            else if (novo > ultimaData())
                novo = ultimaData();
            poePartes(novo);
        },
        atual_ == Ano ? MudaAno::Sim : MudaAno::Nao);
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

void EdicaoData::esquerda()
{
    // Right after the caret moved on by itself: back into the part just typed.
    const Parte para = acabouDeSair_ ? *acabouDeSair_ : static_cast<Parte>(qMax<int>(Dia, atual_ - 1));
    entra(para);
}

void EdicaoData::direita()
{
    // Right after the caret moved on by itself, the move is made already.
    const Parte para = acabouDeSair_ ? atual_ : static_cast<Parte>(qMin<int>(Ano, atual_ + 1));
    entra(para);
}

bool EdicaoData::tab(bool frente)
{
    // Right after the caret moved on by itself no key leaves the box: Tab is
    // the move already made, Shift+Tab goes back into the part just typed.
    if (acabouDeSair_) {
        entra(frente ? atual_ : *acabouDeSair_);
        return true;
    }
    const int para = atual_ + (frente ? 1 : -1);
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
        acabouDeSair_.reset();
    });
}

} // namespace tessavar
