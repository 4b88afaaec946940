#pragma once
// The bookkeeping by which a print of the report window decides which filters
// its rows and its title come from.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "reports/impressao.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;

namespace tessavar {

// The filters of a print that loads its list by them, so that its title and
// its rows come from the same filters. It keeps the texts its list was last
// loaded by (a load by this print's own loaders) and, per box, the text the
// user last typed or picked there (a paste, or a text that a screen reader or
// a voice-control program wrote into it, counts as typed). The user has
// changed a box since that load when the box still shows what the user made
// it and the load did not use that text; a box emptied or written by the
// program (after a print, by another row's icon or pick, through
// ComboEditavel::limpa() and escreve()) is no change. At a print:
// - a box changed by the user: the list is loaded by what the boxes show;
// - else the list is loaded again by the last load's texts (another report
//   may have filled a shared list since), and the title is that load's;
// - nothing loaded by this print yet: the guard first, on the list as it
//   stands (the icon was never clicked), then a load by the boxes;
// and then the guard on the loaded list. The boxes' texts are read as the
// screen shows them (textoVisivel()). A box whose text the print names
// as the entry it matches gives that entry to the load as well as to the
// title, so that both name the same thing.
class FiltrosImpressao : public QObject {
    Q_OBJECT
public:
    // `carrega` loads the list by texts given in the order of `caixas` and
    // reports it with carregou(). `avisaSemCarga` false: a print before any
    // load of its own loads by the boxes without the first guard.
    FiltrosImpressao(const QList<ComboEditavel *> &caixas, const ListaRegistros &lista,
                     std::function<void(const QStringList &)> carrega, bool avisaSemCarga, QObject *parent);

    // One of the print's loaders has filled the list by these texts, one per
    // box (an empty text for a box it does not apply).
    void carregou(const QStringList &textos);

    // The text of `caixa`, one of the boxes, stands at a print for the entry
    // of its list it names (textoDaEntrada(), `outras` counting as entries):
    // the list is loaded by that entry and paraImprimir() gives it.
    FiltrosImpressao &nomeiaEntrada(const ComboEditavel *caixa, const QStringList &outras = {});

    // The user has changed a box since the last load.
    bool mudada() const;

    // The print's list loaded and guarded as above; `antes`, when given, runs
    // the print's own guards on the texts before the load. The texts the rows
    // were loaded by, or nothing when a guard stopped the print.
    std::optional<QStringList> paraImprimir(ImprimeRelatorio &impressao, const QString &guarda,
                                            const std::function<bool(const QStringList &)> &antes = {});

private:
    QStringList textosDasCaixas() const;

    QList<ComboEditavel *> caixas_;
    const ListaRegistros &lista_;
    std::function<void(const QStringList &)> carrega_;
    bool avisaSemCarga_;
    std::optional<QStringList> carga_;        // the texts of the last load
    QList<std::optional<QString>> doUsuario_; // per box, what the user last made it
    QList<std::optional<QStringList>> outras_; // per box that names its entry, the entries beside its list
};

// A box's text as the screen shows it, and so as the user could have typed
// it: a control character (no key types one, but a paste or another program
// can write it) shows as a blank, an invisible mark (of writing direction, of
// zero width) as nothing.
QString textoVisivel(const QString &texto);

// The entry of the box's list that `texto` names apart from letter case and
// surrounding blanks, as the entry itself is written (an exact entry first;
// `outras` count as entries too); `texto` unchanged when it names none.
QString textoDaEntrada(const QComboBox &caixa, const QString &texto, const QStringList &outras = {});

} // namespace tessavar
