#pragma once
// A date box with a calendar drop-down that can also be empty, read and set
// as the text the tables keep: "dd/MM/yyyy", or "" for no date.
//
// It is edited part by part, as users expect of a date box: a click into
// the day, the month or the year selects that part, and typed digits
// replace it. Typing into an empty box starts from today's date at the day;
// its calendar opens on today's month.

#include <QDateEdit>
#include <QString>

namespace tessavar {

class SeletorData : public QDateEdit {
    Q_OBJECT
public:
    explicit SeletorData(QWidget *parent = nullptr);

    // "dd/MM/yyyy", or "" when no date is set.
    QString texto() const;
    // Shows a stored date: "dd/MM/yyyy", also written with one-digit day or
    // month, "-" or "." between the parts or a time after it ("1/2/2000",
    // "01-02-2000 00:00:00"). "" or a text that is no such date leaves the
    // box empty.
    void defineTexto(const QString &texto);
    // Shows a date; an invalid one, or one outside the box's range, leaves
    // the box empty.
    void defineData(const QDate &data);
    bool vazia() const;
    void limpa();

    // The date a stored text stands for, as defineTexto reads it; invalid when none.
    static QDate leTexto(const QString &texto);
    static QString formato() { return QStringLiteral("dd/MM/yyyy"); }

signals:
    // The user pressed the mouse on the box: on its text or on its arrow.
    void clicada();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
};

} // namespace tessavar
