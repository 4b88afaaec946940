#pragma once
// How a date box takes what the user does, without the widget: the three
// parts as typed so far, the part the caret is in, and every key, paste or
// step applied to them. The date box (SeletorData) shows exibicao() and
// hands every key, click and change of its text to this class, so the
// rules can be tried key by key without a window.
//
// The rules, as users expect of a date box:
// - A click into the day, the month or the year selects that part; typed
//   digits replace it, and a part typed whole moves on to the next: a day
//   at two digits or from 4, a month at two digits or from 2. A year of
//   four digits takes no more: a fifth is dropped.
// - Right after a part moved on by itself, no key leaves the box. The
//   forward keys (Tab, Right, "/", "." or "-") are the move already made;
//   Shift+Tab and Left go back into the part just typed, so the next digits
//   retype it; Backspace erases that part's last digit, the caret back in
//   it. So "15", Tab, "03", Tab, "1990" gives 15/03/1990 with the caret
//   still in the year. Any other key ends it.
// - Otherwise Tab leaves the box only from the year, Shift+Tab only from
//   the day; Tab into the box enters the day, Shift+Tab the year.
// - Parts are taken as typed: a day is checked against its month only once
//   the whole date is there, and a text that makes no date stays as typed.
// - A two-digit year becomes four digits when its part is left or read: up
//   to this year's last two digits this century's, above them the last
//   one's (85 -> 1985, 07 -> 2007); in a box whose dates may lie ahead, at
//   most twenty years ahead of this one (46 -> 2046, 47 -> 1947 in 2026).
// - Typing, a step or the wheel in an empty box start from today. A box
//   emptied by Backspace, Delete or a cut is as empty: the next digit goes
//   into the part the caret is in, the other parts from today; a step shows
//   today with that part selected, to be typed over.
// - A year typed or stepped is never before 1900: a step stops at
//   01/01/1900 and a typed one is refused (antesDoInicio). A date the window
//   sets is shown whatever its year, and its year stays as it was when only
//   the day or the month is typed or stepped, so an old roll keeps its dates
//   and can still be corrected.
// - A text that does not come from the keys (a paste, or a text written
//   into the box by a screen reader or a voice-control program) is read for
//   what was put in. A tool's write reaches the box through its own
//   accessible text (acessodata.h) with the place it names: an insert at a
//   place, a stretch deleted, a stretch replaced, or the whole text written
//   anew (a replace of all of it, or the value set). An insert or a replace
//   is first read as the text it makes of what the box shows, its empty
//   places left out: when that is a whole date in the box's own shape
//   (dd/MM/yyyy) from 1900 on, or with a stored old year kept as it stands,
//   it takes the box, so a tool that corrects a digit by deleting it and
//   inserting the new one at its place ("10/04/1980", "1" deleted, "2" put
//   at 0) keeps the date it meant (20/04/1980). Otherwise only what was
//   written counts: the stretch inserted, or the whole new text. A date alone
//   ("31/03/1990", "31.3.90", "31031990", year first as "1990-03-31",
//   blanks or a time after it allowed) becomes the whole box, wherever it
//   went; one that makes no date is shown as written and a save refuses it.
//   Digits and separators alone that fit are typed in as keys into the part
//   holding the place, after that part's digits before it ("20" put before
//   the year's "1980" gives 2020; put after the day's "10", they are typed
//   on from "10" as keys would be). Anything else (letters, other signs,
//   line breaks, two dates, more digits than the part has room for from its
//   start) changes nothing. A stretch deleted takes the digits it covered
//   out of their parts, the others kept in order ("1980" without its first
//   two is "80"), and finishes no part: a year left as "19" waits, as after
//   Backspace, the caret after what is left of the first part it touched
//   (a stretch of separators alone changes nothing); a part so left
//   unfinished beside the caret is finished by the next move, as a part
//   left is. A replace of a
//   stretch is that deletion and that insert as one action, and changes
//   nothing where the insert would change nothing. A whole text written
//   blank empties the box, one in the box's own shape ("15/__/1980") takes
//   its parts as they stand, and the text the box shows, written again,
//   changes nothing.
// - A text that reaches the box's line edit by any other way arrives whole,
//   without its place (escritaDeFora): it is read, in this order, as an
//   insert (nothing removed) at the first place it may have gone, as one
//   stretch deleted (its parts then finished), or as the whole text written
//   anew, each as above.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace tessavar {

class EdicaoData {
public:
    enum Parte { Dia, Mes, Ano };
    // Which years a two-digit year stands for.
    enum class Anos {
        AteEste, // not after this year: dates of birth, of record, gone by
        Proximos // up to twenty years ahead: terms and assemblies
    };

    explicit EdicaoData(Anos anos = Anos::AteEste) : anos_(anos) {}

    void defineAnos(Anos anos) { anos_ = anos; }
    Anos anos() const { return anos_; }

    // --- What it holds

    // What the box shows: "dd/MM/yyyy" as typed so far, "_" for each digit
    // still missing; "__/__/____" when empty.
    QString exibicao() const;
    // The date shown; invalid when the box is empty, shows no whole date, or
    // shows a date before 01/01/1900 whose year the user typed or stepped.
    QDate date() const;
    // "dd/MM/yyyy" of date(), or "".
    QString texto() const;
    bool vazia() const;
    // Neither empty nor a date: a part missing, a day its month has not, a
    // typed date before 01/01/1900.
    bool invalida() const { return !vazia() && !date().isValid(); }
    // Shows a whole date before 01/01/1900 whose year the user typed or stepped.
    bool antesDoInicio() const;
    // Not changed by the user since the window last set it.
    bool intocada() const { return intocada_; }

    // The part the caret is in; digits typed into it since the caret came;
    // the whole text selected.
    Parte atual() const { return atual_; }
    bool digitando() const { return digitando_; }
    bool tudo() const { return tudo_; }
    // Where the caret or selection stands in exibicao(): its start and length.
    int inicioSelecao() const;
    int tamanhoSelecao() const;
    // The part a position of exibicao() lies in; where each part starts, and its width.
    static Parte parteNaPosicao(int posicao);
    static constexpr int inicios[] = {0, 3, 6};
    static constexpr int larguras[] = {2, 2, 4};

    // --- What the window does

    // Shows a date (an invalid one: the box empty), not as a change by the
    // user; the caret goes to the day.
    void define(const QDate &dia);
    // The box got the focus by Tab (frente) or Shift+Tab: the part it enters.
    void chegaPorTab(bool frente);

    // --- What the user does; each is a change by the user when it changes
    // what the box shows.

    void digito(QChar c);
    // Characters as the keys type them: digits and separators, any other dropped.
    void digita(const QString &texto);
    // "/", "." or "-".
    void separador();
    void apaga(bool paraTras);
    // Up/Down, PageUp/PageDown and the wheel: the current part steps.
    void passo(int passos);
    void cola(const QString &texto);
    // What a tool writes at the place it names, places of exibicao(): a
    // text inserted at `lugar`, the places from `de` up to `ate` deleted or
    // replaced by a text, the whole text written anew.
    void insereEm(int lugar, const QString &texto);
    void apagaEntre(int de, int ate);
    void trocaEntre(int de, int ate, const QString &texto);
    void escreveInteira(const QString &texto);
    // The box's text as written by other means, without a place: the whole
    // new text, what was there before with something inserted or deleted,
    // or a text written anew.
    void escritaDeFora(const QString &texto);
    void selecionaTudo();
    // Into a part, the one left taken as typed so far: a click, Home, End.
    void entra(Parte parte);
    void esquerda();
    void direita();
    // Tab (frente) and Shift+Tab: false when the box is to be left.
    bool tab(bool frente);
    // The date typed is finished: a one-digit day or month with its zero, a
    // two-digit year in four, in every part. Leaving the box or a part, Enter
    // and a save's read.
    void terminaAtual();
    // A date picked in the calendar.
    void escolhe(const QDate &dia);

    // A character taken by the box: the ASCII digits and the separators.
    static bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    static bool ehSeparador(QChar c);

    // The date a stored text stands for: "dd/MM/yyyy", also with one-digit
    // day or month, "-" or "." between the parts, or a time after it;
    // invalid when none.
    static QDate leGuardada(const QString &texto);

    static QDate primeiraData() { return QDate(1900, 1, 1); }
    static QDate ultimaData() { return QDate(9999, 12, 31); }
    // A two-digit year in four, as a box of these years takes it.
    static int anoCompleto(int doisDigitos, Anos anos);

private:
    void poePartes(const QDate &dia);
    // An empty box filled from today, as typing or a step into it starts.
    void comecaDeHoje();
    void termina(Parte parte);
    void esvaziaTudo();
    // Runs a user's action: whatever it shows differently is a change by the
    // user, and a year it changed is the user's, unless the action keeps it.
    // An action run inside another is part of it.
    enum class MudaAno { Sim, Nao };
    template <typename F>
    void pelaPessoa(F &&acao, MudaAno ano = MudaAno::Sim);
    // The date the parts make, whatever its year; invalid when none.
    QDate formada() const;
    // A date alone, as a paste or a write takes it: true when it took the box.
    bool colaInteira(const QString &texto);
    // The places of exibicao() from `de` up to `ate` emptied, no part
    // finished; false when no digit stood there.
    bool apagaLugares(int de, int ate);
    // What a tool wrote: `posto` inserted at place `lugar` of exibicao(),
    // or a whole new text; false when it changes nothing.
    bool escritaPosta(int lugar, const QString &posto);
    // The text a tool's write makes of what the box shows, its empty places
    // left out, when that is a date in the box's own shape; none otherwise.
    std::optional<QString> correcaoInteira(const QString &escrita) const;
    // A tool's insert or replace at `lugar` that makes `escrita` of what the
    // box shows, read by `leitura` as any write is, unless `escrita` makes
    // another whole date: that date then takes the box.
    bool escritaCorrigida(int lugar, const QString &escrita, const std::function<bool()> &leitura);
    bool escritaInteira(const QString &texto);
    // Runs a write at a place as the user's action; one refused leaves
    // everything as it was.
    template <typename F>
    void escritaNoLugar(F &&escrita);

    QString partes_[3];
    Parte atual_ = Dia;
    bool digitando_ = false;
    bool tudo_ = false;
    bool intocada_ = true;
    // The part that a digit has just completed, the caret having moved on
    // by itself.
    std::optional<Parte> acabouDeSair_;
    // The year shown is the one the window set, before 1900: no limit holds for it.
    bool anoAntigo_ = false;
    // Inside a user's action (pelaPessoa).
    bool agindo_ = false;
    Anos anos_;
};

template <typename F>
void EdicaoData::pelaPessoa(F &&acao, MudaAno ano)
{
    // The keys a paste or a tool's write types in are one action: only what
    // the whole of it changed counts, not each key on the way.
    if (agindo_) {
        acao();
        return;
    }
    agindo_ = true;
    const QString antes = exibicao();
    const QString anoAntes = partes_[Ano];
    acao();
    agindo_ = false;
    if (exibicao() != antes)
        intocada_ = false;
    // A year the user changed is the user's: the first-date limit holds for it.
    if (ano == MudaAno::Sim && partes_[Ano] != anoAntes)
        anoAntigo_ = false;
}

} // namespace tessavar
