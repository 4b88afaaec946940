// Every caption of every window whole on screen, and every drop-down list as
// wide as its longest entry: each window opened as the program opens it, each
// caption measured with the font its control really draws with.

#include "church/seletordata.h"
#include "janelas_teste.h"
#include "programa/programa.h"
#include "shell/lancamento.h"
#include "shell/login.h"
#include "shell/mensagem.h"
#include "shell/previa.h"
#include "shell/picturebutton.h"
#include "shell/principal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

using Abre = std::function<QWidget *()>;

// What of a caption's text the user must see: a row of leader dots may run
// into its box; the words before it may not.
QString semPontilhado(const QString &texto)
{
    QString t = texto;
    while (t.endsWith(QLatin1Char('.')) && t.size() > 1 && t.at(t.size() - 2) == QLatin1Char('.'))
        t.chop(1);
    return t;
}

// The window's name and the captions it cuts ("" when none).
QStringList legendasCortadas(QWidget *janela)
{
    QStringList cortes;
    auto corta = [&](const QWidget *w, const QString &texto, const char *medida, int precisa, int tem) {
        cortes << QStringLiteral("%1 \"%2\": %3 %4 px, room %5")
                      .arg(w->objectName(), texto, QLatin1String(medida))
                      .arg(precisa)
                      .arg(tem);
    };
    for (QLabel *l : janela->findChildren<QLabel *>()) {
        const QString texto = semPontilhado(l->text());
        if (texto.isEmpty() || l->wordWrap() || Qt::mightBeRichText(texto))
            continue;
        const QFontMetrics fm = l->fontMetrics();
        const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (fm.horizontalAdvance(texto) > area.width())
            corta(l, texto, "width", fm.horizontalAdvance(texto), area.width());
        if (fm.height() > area.height())
            corta(l, texto, "height", fm.height(), area.height());
    }
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>()) {
        const bool opcao = qobject_cast<QRadioButton *>(b);
        if ((!opcao && !qobject_cast<QCheckBox *>(b)) || b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect area = b->style()->subElementRect(
            opcao ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        const QFontMetrics fm = b->fontMetrics();
        const int precisa = fm.horizontalAdvance(b->text());
        if (precisa > area.width())
            corta(b, b->text(), "width", precisa, area.width());
        if (fm.height() > b->height())
            corta(b, b->text(), "height", fm.height(), b->height());
    }
    for (QGroupBox *g : janela->findChildren<QGroupBox *>()) {
        if (g->title().isEmpty())
            continue;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = g->alignment();
        const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (!g->rect().contains(titulo))
            corta(g, g->title(), "width", titulo.right() + 1, g->width());
    }
    // A control in a frame lies wholly inside it.
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        QWidget *pai = w->parentWidget();
        // (A combo's or a date box's own parts are the control's business.)
        if (!pai || pai == janela || w->isWindow() || qobject_cast<QComboBox *>(pai)
            || qobject_cast<SeletorData *>(pai))
            continue;
        if (!(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
              || qobject_cast<QComboBox *>(w) || qobject_cast<SeletorData *>(w)))
            continue;
        if (!pai->rect().contains(w->geometry()))
            cortes << QStringLiteral("%1 outside %2: %3,%4 %5x%6 in %7x%8")
                          .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                               pai->objectName())
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(pai->width())
                          .arg(pai->height());
    }
    return cortes;
}

} // namespace

class TestLegendas : public QObject, public AmbienteJanelas {
    Q_OBJECT

    // Every window of the program, as it opens.
    static QList<QPair<QString, Abre>> janelas()
    {
        QList<QPair<QString, Abre>> t = {
            {QStringLiteral("UsrLogin"), [] { return new UsrLogin; }},
            {QStringLiteral("UsrPrincipal"), [] { return new UsrPrincipal; }},
            {QStringLiteral("uSRmENSAGEM"),
             [] {
                 auto *m = new uSRmENSAGEM;
                 m->perguntaSaida();
                 return m;
             }},
            {QStringLiteral("JanelaPrevia"),
             [] {
                 ReportRequest pedido;
                 pedido.title = QStringLiteral("Relatório");
                 pedido.clientArea = QSize(12000, 9000);
                 pedido.pageCount = 1;
                 pedido.paint = [](QPagedPaintDevice *) { return true; };
                 return new JanelaPrevia(pedido);
             }},
        };
        for (const BotaoLancamento &b : tabelaLancamento()) {
            if (const FabricaJanela f = fabricaJanela(b.objeto))
                t << qMakePair(b.objeto, Abre([f] { return f(nullptr); }));
        }
        return t;
    }

private slots:
    void initTestCase()
    {
        registraJanelas();
        carregaFontes();
        padrao_ = QApplication::font();
    }
    void init() { novoAmbiente(); }
    void cleanup()
    {
        fimAmbiente();
        QApplication::setFont(padrao_);
    }

    // Each window at the desktop fonts a Debian desktop may give: Qt's own
    // default, and DejaVu Sans (the widest of the usual faces) at 10 and 11
    // points.
    void everyCaptionIsWhole_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QFont>("fonte");
        const QList<QPair<QString, QFont>> fontes = {
            {QStringLiteral("Qt default"), padrao_},
            {QStringLiteral("DejaVu Sans 10"), QFont(QStringLiteral("DejaVu Sans"), 10)},
            {QStringLiteral("DejaVu Sans 11"), QFont(QStringLiteral("DejaVu Sans"), 11)},
        };
        for (const auto &j : janelas()) {
            for (const auto &f : fontes)
                QTest::addRow("%s, %s", qPrintable(j.first), qPrintable(f.first)) << j.first << f.second;
        }
    }
    void everyCaptionIsWhole()
    {
        QFETCH(QString, janela);
        QFETCH(QFont, fonte);
        QApplication::setFont(fonte);
        std::unique_ptr<QWidget> w(abre(janela));
        QVERIFY(mostraAtiva(w.get()));
        QStringList cortes = legendasCortadas(w.get());
        // The movement window changes its panels and date caption with the kind.
        if (w->objectName() == QStringLiteral("UsrMovimentacao")) {
            for (QRadioButton *tipo : filho<QWidget>(w.get(), "Frame1")->findChildren<QRadioButton *>()) {
                clica(tipo);
                for (const QString &c : legendasCortadas(w.get()))
                    cortes << tipo->text() + QStringLiteral(": ") + c;
            }
        }
        QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join(QStringLiteral("; "))));
    }

    // Every combo of every window, at the program's fonts: its drop-down list
    // opens as wide as the longest entry, also one added after the list was
    // first opened, and never wider than the screen.
    void everyDropDownListShowsItsLongestEntry_data()
    {
        QTest::addColumn<QString>("janela");
        for (const auto &j : janelas())
            QTest::newRow(qPrintable(j.first)) << j.first;
    }
    void everyDropDownListShowsItsLongestEntry()
    {
        QFETCH(QString, janela);
        std::unique_ptr<QWidget> w(abre(janela));
        QVERIFY(mostraAtiva(w.get()));
        const QRect areaTela = w->screen()->availableGeometry();
        const QList<QComboBox *> combos = w->findChildren<QComboBox *>();
        for (QComboBox *c : combos) {
            const QString nome = c->objectName();
            abreLista(c); // the list as the window filled it
            QString longo = QStringLiteral("ANA MARIA D'ÁVILA DOS SANTOS");
            while (c->view()->fontMetrics().horizontalAdvance(longo) < c->width() + 100)
                longo += QStringLiteral(" PEREIRA");
            acrescenta(c, longo);
            abreLista(c);
            QAbstractItemView *v = c->view();
            const int precisa = v->fontMetrics().horizontalAdvance(longo);
            const QRect linha = v->visualRect(v->model()->index(c->findText(longo), c->modelColumn()));
            QVERIFY2(linha.width() >= precisa && v->viewport()->width() >= precisa,
                     qPrintable(QStringLiteral("%1: %2 px of %3").arg(nome).arg(v->viewport()->width()).arg(precisa)));
            QVERIFY2(v->window()->width() <= areaTela.width(), qPrintable(nome));
            c->hidePopup();

            acrescenta(c, QString(500, QChar(u'Á')));
            abreLista(c);
            QVERIFY2(v->window()->width() <= areaTela.width(),
                     qPrintable(QStringLiteral("%1: %2 px").arg(nome).arg(v->window()->width())));
            QVERIFY2(v->viewport()->width() >= precisa, qPrintable(nome));
            c->hidePopup();
        }
    }

    // The report window's name list, filled from members whose names differ
    // only near their middle, shows them whole; a name of 500 characters
    // makes it as wide as the screen, no wider, the first time it opens.
    void theReportNameListShowsSimilarNamesWhole()
    {
        const QStringList nomes = {
            QStringLiteral("ANA CAROLINA DE SOUZA MENDES DOS SANTOS"),
            QStringLiteral("ANA CAROLINA DE SOUZA MENEZES DOS SANTOS"),
            QStringLiteral("BENEDITO JOSÉ D'ÁVILA CORDEIRO"),
        };
        const QString enorme = QStringLiteral("JOÃO D'ÁVILA ").repeated(39).left(500);
        for (const QString &n : nomes + QStringList{enorme})
            pasta->exec(QStringLiteral("insert into TBMembros (Membro, Ativo) values ('%1', 'SIM')")
                            .arg(QString(n).replace(QLatin1Char('\''), QStringLiteral("''"))));
        std::unique_ptr<QWidget> w(abre(QStringLiteral("ChameleonBtn6")));
        QVERIFY(mostraAtiva(w.get()));
        auto *c = filho<QComboBox>(w.get(), "CBMembro3");
        abreLista(c);
        QAbstractItemView *v = c->view();
        for (const QString &n : nomes) {
            const int i = c->findText(n);
            QVERIFY2(i >= 0, qPrintable(n));
            const int precisa = v->fontMetrics().horizontalAdvance(n);
            QVERIFY(v->visualRect(v->model()->index(i, 0)).width() >= precisa);
            QVERIFY2(v->viewport()->width() >= precisa, qPrintable(n));
        }
        QVERIFY(c->findText(enorme) >= 0);
        QVERIFY(v->window()->width() <= w->screen()->availableGeometry().width());
        QVERIFY(v->window()->width() > w->screen()->availableGeometry().width() - 20);
        c->hidePopup();
    }

private:
    // Creates a window by its name in janelas() (its load step runs).
    static QWidget *abre(const QString &janela)
    {
        for (const auto &j : janelas()) {
            if (j.first == janela)
                return j.second();
        }
        return nullptr;
    }
    // Opens a combo's drop-down list as its arrow does.
    static void abreLista(QComboBox *c)
    {
        c->showPopup();
        QTRY_VERIFY(c->view()->isVisible() || c->count() == 0);
    }
    // An entry added as a window's fill adds it: no signal of the combo.
    static void acrescenta(QComboBox *c, const QString &texto)
    {
        c->hidePopup();
        const QSignalBlocker b(c);
        c->addItem(texto);
    }

    QFont padrao_;
};

QTEST_MAIN(TestLegendas)
#include "test_legendas.moc"
