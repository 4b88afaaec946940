#pragma once
// A date the pastor register keeps as three combos, day, month name and
// year, stored as their texts: when a save checks it and what it takes.

#include <QObject>
#include <QString>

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

// The three combos of one date. The date counts as changed once any of its
// combos is typed into, pasted into or picked from since the record was
// shown or the form cleared (mostrada()); the three are then checked
// together. An unchanged date is written back as it was shown and never
// refused, whatever a stored record holds.
class DataCombos : public QObject {
public:
    // `legenda` names the date in a refusal; with a `painel`, the date is
    // checked only while that panel shows.
    DataCombos(ComboEditavel *dia, ComboEditavel *mes, ComboEditavel *ano, const QString &legenda,
               QWidget *painel, QObject *pai);

    // The program has just written the combos: nothing is the user's yet.
    void mostrada() { mudada_ = false; }
    // A save's check: refused, it names the date and puts the focus on its day.
    bool confere() const;

private:
    ComboEditavel *dia_;
    ComboEditavel *mes_;
    ComboEditavel *ano_;
    QString legenda_;
    QWidget *painel_;
    bool mudada_ = false;
};

} // namespace tessavar
