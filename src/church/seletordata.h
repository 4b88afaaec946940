#pragma once
// A date box with a calendar drop-down that can also be empty, read and set
// as the text the tables keep: "dd/MM/yyyy", or "" for no date.

#include <QDateEdit>
#include <QString>

namespace tessavar {

class SeletorData : public QDateEdit {
    Q_OBJECT
public:
    explicit SeletorData(QWidget *parent = nullptr);

    // "dd/MM/yyyy", or "" when no date is set.
    QString texto() const;
    // Shows a stored date ("dd/MM/yyyy"); "" or a text that is no such date
    // leaves the box empty.
    void defineTexto(const QString &texto);
    bool vazia() const;
    void limpa();

    static QString formato() { return QStringLiteral("dd/MM/yyyy"); }
};

} // namespace tessavar
