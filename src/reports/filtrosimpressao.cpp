/*
 * Keeps, for one print, the texts its list was last loaded by and what the user last made each box
 * show, and from these picks the texts the print loads by. The constructor hooks each box's user
 * signals into doUsuario_, and the print's loaders report each load through carregou().
 * paraImprimir() compares the two through mudada(), chooses the texts, calls the loader and guards
 * the result. textoVisivel() and textoDaEntrada() turn a box's raw text into the one that is
 * loaded and shown.
 */
#include "reports/filtrosimpressao.h"

#include <QComboBox>
#include <QLineEdit>

namespace tessavar {

FiltrosImpressao::FiltrosImpressao(const QList<ComboEditavel *> &caixas, const ListaRegistros &lista,
                                   std::function<void(const QStringList &)> carrega, bool avisaSemCarga,
                                   QObject *parent)
    : QObject(parent), caixas_(caixas), lista_(lista), carrega_(std::move(carrega)), avisaSemCarga_(avisaSemCarga)
{
    // Both per-box lists are sized to the boxes here, so index i is valid for every box in
    // mudada(), nomeiaEntrada() and textosDasCaixas().
    doUsuario_.resize(caixas_.size());
    outras_.resize(caixas_.size());
    for (int i = 0; i < caixas_.size(); ++i) {
        ComboEditavel *caixa = caixas_.at(i);
        // Typing, pastes, picks and texts written through the accessibility
        // interface are the user's; the program's own writes raise none.
        connect(caixa, &ComboEditavel::mudadoDeFora, this, [this, i](const QString &t) { doUsuario_[i] = t; });
        connect(caixa, &ComboEditavel::clique, this, [this, i, caixa] { doUsuario_[i] = caixa->currentText(); });
    }
}

void FiltrosImpressao::carregou(const QStringList &textos)
{
    // doUsuario_ is left as it is: a box stops counting as changed because its text now equals the
    // load's text, not because its record is cleared.
    carga_ = textos;
}

bool FiltrosImpressao::mudada() const
{
    for (int i = 0; i < caixas_.size(); ++i) {
        const std::optional<QString> &usuario = doUsuario_.at(i);
        // Before any load the boxes count as empty.
        const QString usado = carga_ ? carga_->value(i) : QString();
        // Example: the user typed "Norte" and a load used "Norte", so there is no change. The
        // program then empties the box, whose text no longer equals "Norte", so there is still no
        // change. If the user picks "Sul" with no load since, that is a change.
        if (usuario && caixas_.at(i)->currentText() == *usuario && *usuario != usado)
            return true;
    }
    return false;
}

FiltrosImpressao &FiltrosImpressao::nomeiaEntrada(const ComboEditavel *caixa, const QStringList &outras)
{
    // A box not among the boxes is ignored. Returning *this lets the call chain onto the result of
    // defineFiltros().
    const auto i = caixas_.indexOf(caixa);
    if (i >= 0)
        outras_[i] = outras;
    return *this;
}

QStringList FiltrosImpressao::textosDasCaixas() const
{
    QStringList textos;
    for (int i = 0; i < caixas_.size(); ++i) {
        const ComboEditavel &c = *caixas_.at(i);
        const std::optional<QStringList> &outras = outras_.at(i);
        const QString texto = textoVisivel(c.currentText());
        textos << (outras ? textoDaEntrada(c, texto, *outras) : texto);
    }
    return textos;
}

std::optional<QStringList> FiltrosImpressao::paraImprimir(ImprimeRelatorio &impressao, const QString &guarda,
                                                          const std::function<bool(const QStringList &)> &antes)
{
    const bool mudou = mudada();
    // The first guard runs only when nothing changed, nothing was loaded by this print yet and
    // avisaSemCarga_ is set.
    if (!mudou && !carga_ && avisaSemCarga_ && !impressao.guarda(lista_.linhas() > 0, guarda))
        return std::nullopt;
    const QStringList textos = mudou || !carga_ ? textosDasCaixas() : *carga_;
    if (antes && !antes(textos))
        return std::nullopt;
    // The loader runs on every path that reaches this line, even when the last load's texts are
    // reused, so the list is refilled before it is printed.
    carrega_(textos);
    if (!impressao.guarda(lista_.linhas() > 0, guarda))
        return std::nullopt;
    return textos;
}

QString textoVisivel(const QString &texto)
{
    QString visivel;
    visivel.reserve(texto.size());
    // Example: "Sul" followed by a left-to-right mark becomes "Sul", and "A\tB" becomes "A B".
    for (const QChar c : texto) {
        if (c.category() == QChar::Other_Format)
            continue;
        const bool quebra = c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        visivel += c.category() == QChar::Other_Control || quebra || c == QChar::ObjectReplacementCharacter
                       ? QChar(QLatin1Char(' '))
                       : c;
    }
    return visivel;
}

QString textoDaEntrada(const QComboBox &caixa, const QString &texto, const QStringList &outras)
{
    QStringList entradas = outras;
    // The outras entries come before the box's items, so they win a case-insensitive match.
    for (int i = 0; i < caixa.count(); ++i)
        entradas << caixa.itemText(i);
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty() || entradas.contains(texto))
        return texto;
    for (const QString &e : entradas) {
        if (QString::compare(e.trimmed(), aparado, Qt::CaseInsensitive) == 0)
            return e;
    }
    return texto;
}

} // namespace tessavar
