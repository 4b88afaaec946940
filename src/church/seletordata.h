#pragma once
// A date box with a calendar drop-down that can also be empty, read and set
// as the text the tables keep: "dd/MM/yyyy", or "" for no date.
//
// It is edited part by part, as users expect of a date box: a click into the
// day, the month or the year selects that part, typed digits replace it, and
// a part typed whole moves on to the next ("/" moves on too; Tab and the
// arrows go from part to part). Parts are taken as typed: a day is checked
// against its month only once the whole date is there, and a text that
// makes no date stays on screen as typed, never replaced by another date;
// the window's save refuses it (confere). A two-digit year becomes four
// digits when its part is left: up to this year's last two digits it is
// this century's, above them the last one's (85 -> 1985, 07 -> 2007).
// Typing, the wheel or a step key in an empty box start from today's date;
// its calendar opens on today's month. No date before 01/01/1900 is shown
// by a step or read.
//
// An empty box shows "__/__/____"; one being typed shows the digits typed,
// "_" where one is still missing.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace tessavar {

class SeletorData : public QWidget {
    Q_OBJECT
public:
    enum Parte { Dia, Mes, Ano };

    explicit SeletorData(QWidget *parent = nullptr);
    ~SeletorData() override;

    // "dd/MM/yyyy" of the date shown; "" when the box is empty or shows no
    // whole date (see invalida).
    QString texto() const;
    // The date shown; invalid when the box is empty or shows no whole date.
    QDate date() const;
    // What the box shows.
    QString text() const;
    // Shows a stored date: "dd/MM/yyyy", also written with one-digit day or
    // month, "-" or "." between the parts or a time after it ("1/2/2000",
    // "01-02-2000 00:00:00"). "" or a text that is no such date leaves the
    // box empty.
    void defineTexto(const QString &texto);
    // Shows a date; an invalid one, or one outside the box's range, leaves
    // the box empty.
    void defineData(const QDate &dia);
    void setDate(const QDate &dia) { defineData(dia); }
    bool vazia() const;
    void limpa();
    // Neither empty nor a whole date from 01/01/1900 on: a part missing, a
    // day its month has not, letters aside nothing else.
    bool invalida() const;
    // What a rewrite of a shown record leaves as stored: a box that shows no
    // date because the stored text makes none, not changed by the user since
    // the window showed it, or one that shows a text that makes no date
    // (never written as another date).
    bool deixaOGuardado() const { return (vazia() && intocada_) || invalida(); }

    // The check a save makes before it reads the box: true when the box is
    // empty or shows a whole date. Otherwise shows `mensagem`, or
    // mensagemInvalida(legenda) when none is given, puts the focus into the
    // box and gives false.
    bool confere(const QString &legenda, const QString &mensagem = QString());
    // The same for several boxes in screen order, each with its caption on
    // screen: false at the first one refused.
    static bool conferem(const QList<QPair<SeletorData *, QString>> &caixas);
    // "A data informada em \"<caption>\" não é uma data válida.", the
    // caption without its row of dots.
    static QString mensagemInvalida(const QString &legenda);

    // The part the caret is in, and a part selected as a click selects it.
    Parte parteAtual() const { return atual_; }
    void selecionaParte(Parte parte);

    QLineEdit *lineEdit() const;
    QCalendarWidget *calendarWidget();
    QString displayFormat() const { return formato(); }

    // The date a stored text stands for, as defineTexto reads it; invalid when none.
    static QDate leTexto(const QString &texto);
    static QString formato() { return QStringLiteral("dd/MM/yyyy"); }
    // The earliest date the box takes.
    static QDate primeiraData() { return QDate(1900, 1, 1); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The date shown changed, by the user or by the window (an invalid date:
    // the box no longer shows a whole date).
    void dateChanged(const QDate &dia);
    // The user pressed the mouse on the box: on its text or on its arrow.
    void clicada();

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void wheelEvent(QWheelEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    bool focusNextPrevChild(bool proximo) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    class Texto;
    friend class Texto;

    // A key the box takes: true when it was handled here.
    bool tecla(QKeyEvent *evento);
    void clicaNoTexto(const QPoint &ponto);
    void abreCalendario();
    void escolhidaNoCalendario(const QDate &dia);

    void digito(QChar c);
    void separador();
    void apaga(bool paraTras);
    void passo(int passos);
    void cola(const QString &texto);
    void copia() const;
    // Moves the caret into a part, the one it leaves taken as typed so far.
    void entra(Parte parte);
    // A part as typed so far, finished: a one-digit day or month with its
    // zero, a two-digit year in four digits.
    void termina(Parte parte);
    void terminaAtual();
    // The box emptied, the caret at the day.
    void esvaziaTudo();
    void poePartes(const QDate &dia);
    // After a change by the user: shown, and signalled when the date changed.
    void mudou();
    void mostra();
    void sinaliza();

    QString partes_[3];
    Parte atual_ = Dia;
    // Digits typed into the current part since the caret entered it: the
    // next one is added to them rather than starting the part again.
    bool digitando_ = false;
    // The whole text selected: a digit starts a new date, a deletion empties the box.
    bool tudo_ = false;
    bool intocada_ = true; // not changed by the user since the window last set it
    QDate sinalizada_;
    int rodaGuardada_ = 0;

    Texto *texto_ = nullptr;
    QToolButton *seta_ = nullptr;
    QCalendarWidget *calendario_ = nullptr;
};

} // namespace tessavar
