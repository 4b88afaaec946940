#pragma once
// A date box with a calendar drop-down that can also be empty, read and set
// as the text the tables keep: "dd/MM/yyyy", or "" for no date.
//
// It is edited part by part, as users expect of a date box; how each key,
// paste and step changes the date is EdicaoData's (edicaodata.h). The box
// shows what EdicaoData holds. An accessibility tool writes into it through
// the line edit's own accessible interface (acessodata.h), which hands the
// write to the rules with the place the tool named; any other change of
// its text made by other means than its keys reaches the rules whole, so
// the box never shows a text other than the one it holds. Its calendar
// opens on the date shown, or today's month when none.

#include "controls/edicaodata.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace tessavar {

class SeletorData : public QWidget {
    Q_OBJECT
public:
    using Parte = EdicaoData::Parte;
    static constexpr Parte Dia = EdicaoData::Dia;
    static constexpr Parte Mes = EdicaoData::Mes;
    static constexpr Parte Ano = EdicaoData::Ano;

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
    // Shows a date, whatever its year (an old roll's too); an invalid one
    // leaves the box empty.
    void defineData(const QDate &dia);
    void setDate(const QDate &dia) { defineData(dia); }
    bool vazia() const { return edicao_.vazia(); }
    void limpa();
    // Neither empty nor a date: a part missing, a day its month has not, a
    // typed date before 01/01/1900.
    bool invalida() const { return edicao_.invalida(); }
    // Which years a two-digit year typed here stands for: those up to this
    // one, or, in a box whose dates may lie ahead, up to twenty years ahead.
    void defineAnos(EdicaoData::Anos anos) { edicao_.defineAnos(anos); }
    // What a rewrite of a shown record leaves as stored: a box that shows no
    // date because the stored text makes none, not changed by the user since
    // the window showed it, or one that shows a text that makes no date
    // (never written as another date).
    bool deixaOGuardado() const { return (vazia() && edicao_.intocada()) || invalida(); }

    // Whether the check takes an empty box: an act's own date refuses it.
    enum class Vazia { Aceita, Recusa };
    // The check a save makes before it reads the box: true when the box is
    // empty (unless `seVazia` refuses it) or shows a date. Otherwise shows
    // mensagemInvalida(legenda), or mensagemAntiga(legenda) for a typed date
    // before 01/01/1900, puts the focus into the box and gives false.
    bool confere(const QString &legenda, Vazia seVazia = Vazia::Aceita);
    // The same for several boxes in screen order, each with its caption on
    // screen: false at the first one refused.
    static bool conferem(const QList<QPair<SeletorData *, QString>> &caixas);
    // "A data informada em \"<caption>\" não é uma data válida.", the
    // caption without its row of dots, its blanks single.
    static QString mensagemInvalida(const QString &legenda);
    // The same for a date before the first the box takes.
    static QString mensagemAntiga(const QString &legenda);

    // The part the caret is in, and a part selected as a click selects it.
    Parte parteAtual() const { return edicao_.atual(); }
    void selecionaParte(Parte parte);

    QLineEdit *lineEdit() const;
    QCalendarWidget *calendarWidget();
    QString displayFormat() const { return formato(); }

    // The date a stored text stands for, as defineTexto reads it; invalid when none.
    static QDate leTexto(const QString &texto);
    static QString formato() { return QStringLiteral("dd/MM/yyyy"); }
    // The earliest date the box takes.
    static QDate primeiraData() { return EdicaoData::primeiraData(); }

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
    friend class AcessoData;

    // A key the box takes: true when it was handled here.
    bool tecla(QKeyEvent *evento);
    void clicaNoTexto(const QPoint &ponto);
    void abreCalendario();
    void escolhidaNoCalendario(const QDate &dia);
    void cola(const QString &texto);
    void copia() const;
    // The box's text changed: by the box itself, or written by other means.
    void textoMudou(const QString &texto);
    // A write or a caret move by an accessibility tool, as an edit of the
    // user's; a disabled box takes none.
    void pelaFerramenta(const std::function<void(EdicaoData &)> &acao);
    // Runs an edit of the user's: shown, and signalled when the date changed.
    template <typename F>
    void edita(F &&acao);
    void mostra();
    // Tells a screen reader what the box now shows differently: the stretch
    // of text changed, and in the box the user is in, the caret and the part
    // selected.
    void avisaLeitores();
    void sinaliza();

    // What the box showed when a reader was last told.
    struct Mostrado {
        QString texto;
        int caret = 0;
        int inicio = -1; // the selection; -1 when none
        int fim = -1;
    };
    Mostrado mostrado_;

    EdicaoData edicao_;
    QDate sinalizada_;
    int rodaGuardada_ = 0;
    bool mostrando_ = false; // the box itself writes its text
    bool entrando_ = false;  // the focus is arriving: Qt tells it after

    Texto *texto_ = nullptr;
    QToolButton *seta_ = nullptr;
    QCalendarWidget *calendario_ = nullptr;
};

} // namespace tessavar
