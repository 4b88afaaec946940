#pragma once
// A date the pastor register keeps as three combos, day, month name and
// year, stored as their texts: when a save checks it and what it takes.

#include <QString>
#include <QStringList>

class QWidget;

namespace tessavar {

class ComboEditavel;

// Whether a date given as day, month name and year texts stands: each part
// may be left empty, and a part given must be one. A month given is one of
// the twelve names (any case, blanks around it), a year given four digits,
// a day given a number from 1 to 31 that its month has; an empty month or
// year asks nothing more of the day than 1 to 31 (29 February without a
// year).
bool dataEmCombosValida(const QString &dia, const QString &mes, const QString &ano);

// The three combos of one date. The date counts as changed when any of its
// combos holds another text than the one it showed when the record was
// shown or the form cleared (mostrada()), whoever wrote it; the three are
// then checked together. An unchanged date is written back as it was shown
// and never refused, whatever a stored record holds.
class DataCombos {
public:
    // `legenda` names the date in a refusal; with a `painel`, the date is
    // checked only while that panel shows.
    DataCombos(ComboEditavel *dia, ComboEditavel *mes, ComboEditavel *ano, const QString &legenda, QWidget *painel);

    // The program has just written the combos: what they show now is the record's.
    void mostrada();
    // A save's check: refused, it names the date and puts the focus on its day.
    bool confere() const;

private:
    QStringList textos() const;

    ComboEditavel *dia_;
    ComboEditavel *mes_;
    ComboEditavel *ano_;
    QString legenda_;
    QWidget *painel_;
    QStringList mostrados_;
};

} // namespace tessavar
