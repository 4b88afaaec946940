/*
 * Implements the shell's shared controls. Password boxes share one proxy style, created on first
 * use and owned by the application, that draws "*" for each character. Captions are tied to their
 * boxes through Qt's buddy mechanism: each '&' is doubled while a buddy is set and restored when
 * the buddy is removed. ComboListaLarga installs a ModeloEntradas as its model and marks its
 * cached list width stale on any model change, measuring again only when the drop-down opens.
 * BarraStatus builds four sunken panels and rewrites the date and time panels every second from
 * agora().
 */
#include "shell/controlesshell.h"

#include "base/clock.h"
#include "shell/conventions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QMouseEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace tessavar {

namespace {

// The platform's password box shows a bullet; these windows show "*".
class EstiloSenha : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The character goes back as an int code; every other hint falls through to the base
        // style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *estiloSenha()
{
    // One instance for the whole program, owned by the application object.
    static QPointer<QStyle> estilo;
    // A QPointer turns null if the style is deleted, so a later call builds a new one rather than
    // returning a dangling pointer.
    if (!estilo) {
        estilo = new EstiloSenha;
        // This has to run once the application object exists, so that the style has an owner.
        estilo->setParent(qApp);
    }
    return estilo;
}

} // namespace

void pintaFundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    // A child widget does not paint the Window role unless autoFillBackground is on, so the
    // palette change alone would show nothing.
    w->setAutoFillBackground(true);
}

void mascaraSenha(QLineEdit *box)
{
    box->setEchoMode(QLineEdit::Password);
    // The style is set on this box only, so only masked boxes draw the "*".
    box->setStyle(estiloSenha());
}

namespace {

// A caption's text as it shows, whether it names a box or not.
QString textoMostrado(const QLabel *legenda)
{
    QString texto = legenda->text();
    // With a buddy, each '&' that shows is stored as "&&" (see defineLegenda); without one it is
    // stored as shown. Example: stored "P&&D" with a buddy shows "P&D".
    if (legenda->buddy())
        texto.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return texto;
}

} // namespace

void defineLegenda(QLabel *legenda, QWidget *caixa)
{
    // The text is read as it shows first, so calling this again on a caption that already has a
    // buddy does not double its '&' twice: "P&D" is stored as "P&&D" each time.
    QString texto = textoMostrado(legenda);
    // The text goes in while no buddy reads it as a mnemonic, and comes back
    // once none does: a caption never grabs a shortcut on the way.
    if (caixa) {
        legenda->setText(texto.replace(QLatin1Char('&'), QStringLiteral("&&")));
        legenda->setBuddy(caixa);
    } else {
        // The buddy is dropped before the single '&' comes back, so a label with a buddy never
        // holds it.
        legenda->setBuddy(nullptr);
        legenda->setText(texto);
    }
}

QLabel *criaLegenda(const QString &texto, QWidget *caixa)
{
    // caixa must be non-null. The label gets the box's parent because Qt looks for buddies among
    // siblings only.
    auto *legenda = new QLabel(texto, caixa->parentWidget());
    defineLegenda(legenda, caixa);
    // Placed just before the box in the parent's child order, as if it had been created first.
    legenda->stackUnder(caixa);
    return legenda;
}

QString legendaDe(const QWidget *caixa)
{
    const QWidget *pai = caixa ? caixa->parentWidget() : nullptr;
    if (!pai)
        return QString();
    // Only direct children are searched, which is where criaLegenda puts captions; the first match
    // wins.
    for (const QLabel *l : pai->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->buddy() == caixa)
            return textoMostrado(l);
    }
    return QString();
}

LabelLink::LabelLink(const QString &texto, QWidget *parent) : QLabel(texto, parent)
{
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
}

void LabelLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first. The signal fires only when the release lands inside the label,
    // so dragging off before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicado();
}

ModeloEntradas::ModeloEntradas(QObject *parent) : QAbstractListModel(parent) {}

int ModeloEntradas::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no rows under it.
    return parent.isValid() ? 0 : int(textos_.size());
}

QVariant ModeloEntradas::data(const QModelIndex &index, int role) const
{
    const int i = index.row();
    if (!index.isValid() || i < 0 || i >= textos_.size() || index.column() != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return textos_.at(i);
    if (role == Qt::UserRole)
        return valores_.at(i);
    // Other roles come from the row's map; a role never set yields an invalid QVariant.
    return outros_.at(i).value(role);
}

bool ModeloEntradas::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int i = index.row();
    if (!index.isValid() || i < 0 || i >= textos_.size() || index.column() != 0)
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        textos_[i] = value.toString();
    else if (role == Qt::UserRole)
        valores_[i] = value;
    else if (value.isValid())
        outros_[i].insert(role, value);
    else
        outros_[i].remove(role);
    // Display and edit share one string, so a change to either is reported for both, and views
    // showing either role refresh.
    const QList<int> papeis = role == Qt::DisplayRole || role == Qt::EditRole
                                  ? QList<int>{Qt::DisplayRole, Qt::EditRole}
                                  : QList<int>{role};
    emit dataChanged(index, index, papeis);
    return true;
}

Qt::ItemFlags ModeloEntradas::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool ModeloEntradas::insertRows(int row, int count, const QModelIndex &parent)
{
    // row may equal the size, which appends at the end.
    if (parent.isValid() || row < 0 || row > textos_.size() || count <= 0)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    // The three lists stay the same length, since data() indexes all of them by row.
    textos_.insert(row, count, QString());
    valores_.insert(row, count, QVariant());
    outros_.insert(row, count, QMap<int, QVariant>());
    endInsertRows();
    return true;
}

bool ModeloEntradas::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > textos_.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    textos_.remove(row, count);
    valores_.remove(row, count);
    outros_.remove(row, count);
    endRemoveRows();
    return true;
}

void ModeloEntradas::acrescenta(const QStringList &textos, const QVariantList &valores)
{
    if (textos.isEmpty())
        return;
    const int inicio = int(textos_.size());
    // Example: with 3 entries and 2 new texts, rows 3 to 4 are announced.
    beginInsertRows(QModelIndex(), inicio, inicio + int(textos.size()) - 1);
    textos_ << textos;
    valores_.reserve(textos_.size());
    // value(i) is an invalid QVariant past the end of valores, so extra texts get no value; extra
    // values are ignored.
    for (int i = 0; i < textos.size(); ++i)
        valores_ << valores.value(i);
    // resize gives each new row an empty map of other roles.
    outros_.resize(textos_.size());
    endInsertRows();
}

ComboListaLarga::ComboListaLarga(QWidget *parent) : QComboBox(parent)
{
    // Entries as plain lists: a name combo holds thousands.
    setModel(new ModeloEntradas(this));
    // Only mark the width stale here: a fill of thousands of names measures
    // nothing until the list is opened.
    auto velha = [this] { larguraItens_ = -1; };
    // Every model signal that can change an entry's text resets the cached width.
    QAbstractItemModel *m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, velha);
    connect(m, &QAbstractItemModel::rowsRemoved, this, velha);
    connect(m, &QAbstractItemModel::modelReset, this, velha);
    connect(m, &QAbstractItemModel::dataChanged, this, velha);
    connect(m, &QAbstractItemModel::layoutChanged, this, velha);
}

void ComboListaLarga::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        larguraItens_ = -1;
    QComboBox::changeEvent(event);
}

void ComboListaLarga::ajustaLargura()
{
    QAbstractItemView *lista = view();
    if (larguraItens_ < 0) {
        // The list's own measure of its rows: text, icon and the item margins,
        // in the font the list draws with.
        larguraItens_ = count() > 0 ? lista->sizeHintForColumn(modelColumn()) : 0;
    }
    // The list's frame is counted on both sides. A scrollbar's width is added only when there are
    // more entries than the list shows at once.
    int largura = larguraItens_ + 2 * lista->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, lista);
    if (count() > maxVisibleItems())
        largura += lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista->verticalScrollBar());
    if (const QScreen *tela = screen()) {
        // What the drop-down's own frame takes around the list.
        int volta = 0;
        if (const QWidget *moldura = lista->parentWidget()) {
            const QMargins m = moldura->contentsMargins();
            volta = m.left() + m.right();
            if (const QLayout *l = moldura->layout())
                volta += l->contentsMargins().left() + l->contentsMargins().right();
        }
        // Example: an available width of 1920 and frame margins of 2 and 2 cap the list at 1916.
        largura = std::min(largura, tela->availableGeometry().width() - volta);
    }
    // Only a minimum is set, so the list can still be wider than this. std::max keeps a negative
    // result from a tiny screen at 0.
    lista->setMinimumWidth(std::max(0, largura));
}

void ComboListaLarga::showPopup()
{
    // Measured just before opening, so filling in many names costs no measuring until the list is
    // shown.
    ajustaLargura();
    QComboBox::showPopup();
}

BarraStatus::BarraStatus(const QString &primeiro, const QString &quarto,
                         const QVector<int> &largurasTwips, QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // Four panels are always made; a panel with no width in largurasTwips gets no size constraint.
    for (int i = 0; i < 4; ++i) {
        auto *rotulo = new QLabel(this);
        rotulo->setObjectName(QStringLiteral("Painel%1").arg(i + 1));
        rotulo->setFrameShape(QFrame::Panel);
        rotulo->setFrameShadow(QFrame::Sunken);
        // Left to right from the window's edge; the last panel takes what is left.
        if (i < largurasTwips.size()) {
            if (i == 3)
                rotulo->setMinimumWidth(twips(largurasTwips.at(i)));
            else
                rotulo->setFixedWidth(twips(largurasTwips.at(i)));
        }
        // Only the fourth panel has stretch, so it takes the space the fixed panels leave.
        addWidget(rotulo, i == 3 ? 1 : 0);
        paineis_ << rotulo;
    }
    paineis_[0]->setText(primeiro);
    paineis_[3]->setText(quarto);
    // On a narrow screen the fixed widths may clip a text: it can still be read.
    paineis_[0]->setToolTip(primeiro);
    paineis_[3]->setToolTip(quarto);
    paineis_[1]->setAlignment(Qt::AlignCenter);
    paineis_[2]->setAlignment(Qt::AlignCenter);
    // Filled at once, so the date and time panels are not empty until the first tick.
    atualizaHora();
    relogio_ = new QTimer(this);
    relogio_->setInterval(1000);
    connect(relogio_, &QTimer::timeout, this, &BarraStatus::atualizaHora);
    relogio_->start();
}

QString BarraStatus::painel(int numero) const
{
    // numero counts from 1; anything outside 1 to 4 gives an empty string.
    if (numero < 1 || numero > paineis_.size())
        return QString();
    return paineis_.at(numero - 1)->text();
}

void BarraStatus::atualizaHora()
{
    const QDateTime momento = agora();
    paineis_[1]->setText(momento.date().toString(QStringLiteral("dd/MM/yyyy")));
    // Minutes only: the one-second tick makes a new minute show within a second of the program
    // clock reaching it.
    paineis_[2]->setText(momento.time().toString(QStringLiteral("HH:mm")));
}

} // namespace tessavar
