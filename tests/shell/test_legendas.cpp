// Every caption of every window whole on screen, every drop-down list as
// wide as its longest entry, and every box showing the start of a long text
// the window puts into it: each window opened as the program opens it, each
// caption measured with the font its control really draws with.

#include "controls/seletordata.h"
#include "janelas_teste.h"
#include "data/atualizacao.h"
#include "support/visivel.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTreeWidget>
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

// The window's text boxes the user can reach, a date box's own text aside.
QList<QLineEdit *> caixasDeTexto(QWidget *janela)
{
    QList<QLineEdit *> caixas;
    for (QLineEdit *e : janela->findChildren<QLineEdit *>()) {
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()
            && !qobject_cast<SeletorData *>(e->parentWidget()))
            caixas << e;
    }
    return caixas;
}

// A box as the tests name it: an editable combo for its line edit.
QWidget *caixaDe(QLineEdit *e)
{
    auto *combo = qobject_cast<QComboBox *>(e->parentWidget());
    return combo && combo->lineEdit() == e ? static_cast<QWidget *>(combo) : e;
}

// Each box of the window that does not show the start of its text, and how
// many show a text wider than themselves.
QStringList semInicioNaJanela(QWidget *janela, int *longas = nullptr)
{
    QStringList falhas;
    for (QLineEdit *e : caixasDeTexto(janela)) {
        const QString erro = semInicio(caixaDe(e));
        if (!erro.isEmpty())
            falhas << erro;
        if (longas && e->fontMetrics().horizontalAdvance(e->text()) > e->width())
            ++*longas;
    }
    return falhas;
}

// A text for an SQL literal.
QString literal(const QString &texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A record stored with the window's own columns, each a long text unless given.
struct Registro {
    QString tabela;
    QStringList longas;                  // columns holding a long text
    QList<QPair<QString, QString>> fixas; // columns with a value of their own
};

// How a window shows a stored record: a row of its list clicked, or an entry
// of a name combo picked (after an option, where the window needs one).
struct Exibicao {
    QString rotulo;
    QString janela;
    QList<Registro> registros;
    QString opcao;
    QString lista;
    QString combo;
    int longas; // boxes that then show a text wider than themselves
};

const QString kLongo = QStringLiteral("JOSÉ ROBERTO D'ÁVILA DA CONCEIÇÃO ");

const QList<Exibicao> &exibicoes()
{
    static const QList<Exibicao> t = {
        {QStringLiteral("church, row picked"), QStringLiteral("CadIgreja"),
         {{QStringLiteral("TbIgrejas"),
           {QStringLiteral("Igreja"), QStringLiteral("endereco"), QStringLiteral("num"), QStringLiteral("complemento"),
            QStringLiteral("bairro"), QStringLiteral("CIDADE"), QStringLiteral("UF"), QStringLiteral("cep"),
            QStringLiteral("DDD"), QStringLiteral("foneigreja"), QStringLiteral("fonecelular"), QStringLiteral("Email"),
            QStringLiteral("Sinodo"), QStringLiteral("Presbiterio")},
           {}}},
         QString(), QStringLiteral("LstIgreja"), QString(), 14},
        {QStringLiteral("congregation, row picked"), QStringLiteral("ChameleonBtn1"),
         {{QStringLiteral("TBCongregacoes"),
           {QStringLiteral("Congregacao"), QStringLiteral("Igreja"), QStringLiteral("endereco"), QStringLiteral("numero"),
            QStringLiteral("complemento"), QStringLiteral("bairro"), QStringLiteral("CIDADE"), QStringLiteral("UF"),
            QStringLiteral("cep"), QStringLiteral("DDD"), QStringLiteral("fone"), QStringLiteral("Celular"),
            QStringLiteral("Email")},
           {}}},
         QString(), QStringLiteral("LstCongregacao"), QString(), 13},
        {QStringLiteral("member, row picked"), QStringLiteral("ChameleonBtn2"),
         {{QStringLiteral("TBMembros"),
           {QStringLiteral("Membro"), QStringLiteral("Pai"), QStringLiteral("Mae"), QStringLiteral("Nacionalidade"),
            QStringLiteral("Naturalidade"), QStringLiteral("profissão"), QStringLiteral("Rua"), QStringLiteral("bairro"),
            QStringLiteral("CIDADE"), QStringLiteral("Telefone"), QStringLiteral("Celular"), QStringLiteral("Email"),
            QStringLiteral("Conjuge"), QStringLiteral("OndeCongrega"), QStringLiteral("AtaArrolamento"),
            QStringLiteral("registro")},
           {{QStringLiteral("Ativo"), QStringLiteral("SIM")}, {QStringLiteral("Ecivil"), QStringLiteral("CASADO")}}}},
         QString(), QStringLiteral("LstMembros"), QString(), 16},
        {QStringLiteral("pastor, name picked"), QStringLiteral("ChameleonBtn3"),
         {{QStringLiteral("TBPastores"),
           {QStringLiteral("Campo"), QStringLiteral("Pai"), QStringLiteral("Mae"), QStringLiteral("Ecivil"),
            QStringLiteral("Rua"), QStringLiteral("bairro"), QStringLiteral("CIDADE"), QStringLiteral("Telefone"),
            QStringLiteral("Celular"), QStringLiteral("Email"), QStringLiteral("Nacionalidade"),
            QStringLiteral("registro"), QStringLiteral("Naturalidade"), QStringLiteral("atapastor")},
           {{QStringLiteral("Pastor"), QStringLiteral("REV. ") + kLongo.repeated(12)},
            {QStringLiteral("Ativo"), QStringLiteral("SIM")},
            {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")}}}},
         QString(), QString(), QStringLiteral("CbMembro"), 15},
        {QStringLiteral("officer, row picked"), QStringLiteral("ChameleonBtn4"),
         {{QStringLiteral("TBOficiais"),
           {QStringLiteral("Membro"), QStringLiteral("ata"), QStringLiteral("OndeCongrega")},
           {{QStringLiteral("CargoOficial"), QStringLiteral("PRESBÍTERO")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}}}},
         QString(), QStringLiteral("LstOficiais"), QString(), 3},
        {QStringLiteral("officer, member picked"), QStringLiteral("ChameleonBtn4"),
         {{QStringLiteral("TBMembros"),
           {QStringLiteral("Membro"), QStringLiteral("OndeCongrega")},
           {{QStringLiteral("Ativo"), QStringLiteral("SIM")}, {QStringLiteral("Sexo"), QStringLiteral("M")}}}},
         QString(), QString(), QStringLiteral("CBMembro"), 2},
        {QStringLiteral("movement, member picked"), QStringLiteral("ChameleonBtn5"),
         {{QStringLiteral("TBMembros"), {QStringLiteral("Membro")}, {{QStringLiteral("Ativo"), QStringLiteral("SIM")}}}},
         QStringLiteral("Option2"), QString(), QStringLiteral("CBMembroTransferência"), 1},
    };
    return t;
}

void semeia(const TestFolder &pasta, const Registro &r)
{
    QStringList colunas, valores;
    for (const QString &c : r.longas) {
        colunas << QLatin1Char('"') + c + QLatin1Char('"');
        valores << literal(textoLongo(kLongo));
    }
    for (const auto &c : r.fixas) {
        colunas << QLatin1Char('"') + c.first + QLatin1Char('"');
        valores << literal(c.second);
    }
    pasta.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(r.tabela, colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
}

// An entry of a combo picked as the user picks it: the click on its arrow
// gives the combo the focus.
void escolhe(QComboBox *c, int indice)
{
    c->setFocus(Qt::MouseFocusReason);
    escolheIndice(c, indice);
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

    // In every register and report window, each text box (masked boxes and
    // editable combos too) shows the start of a long text the window writes
    // into it while the user is elsewhere, also when it writes the same text
    // again; a key the user types goes where the user clicked, and the caret
    // stays right after it.
    void everyBoxShowsTheStartOfALongTextWrittenIntoIt_data()
    {
        QTest::addColumn<QString>("janela");
        for (const BotaoLancamento &b : tabelaLancamento()) {
            if (fabricaJanela(b.objeto))
                QTest::newRow(qPrintable(b.objeto)) << b.objeto;
        }
    }
    void everyBoxShowsTheStartOfALongTextWrittenIntoIt()
    {
        QFETCH(QString, janela);
        std::unique_ptr<QWidget> w(abre(janela));
        QVERIFY(mostraAtiva(w.get()));
        QPushButton *fora = nullptr;
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            if (!fora && b->isVisible() && b->isEnabled())
                fora = b;
        }
        QVERIFY(fora);
        const QString texto = textoLongo(QStringLiteral("MARIA D'ÁVILA SÃO JOSÉ 7 "));
        QStringList falhas;
        // (The accounts window opens with its boxes disabled.)
        for (QLineEdit *e : caixasDeTexto(w.get())) {
            QWidget *caixa = caixaDe(e);
            fora->setFocus(Qt::TabFocusReason);
            // A box that takes fewer characters keeps room for one more.
            const int cabe = e->maxLength() < texto.size() ? e->maxLength() - 1 : int(texto.size());
            e->setText(texto.left(cabe));
            const QString primeira = semInicio(caixa);
            e->setText(e->text());
            const QString segunda = semInicio(caixa);
            for (const QString &erro : {primeira, segunda}) {
                if (!erro.isEmpty())
                    falhas << erro;
            }
            QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 2, e->height() / 2));
            const int onde = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            QTest::keyClick(e, Qt::Key_7);
            if (e->text().mid(onde, 1) != QLatin1String("7") || e->cursorPosition() != onde + 1)
                falhas << QStringLiteral("%1: typed at %2, caret at %3").arg(caixa->objectName()).arg(onde).arg(e->cursorPosition());
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("; "))));
    }

    // A stored record whose every text is long, shown by the window's own
    // pick: each box shows the start of its value, the name picked too ("REV."
    // of a pastor's name), and so after the same record is shown again.
    void theBoxesOfARecordShownShowTheStartOfItsValues_data()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < exibicoes().size(); ++i)
            QTest::newRow(qPrintable(exibicoes().at(i).rotulo)) << i;
    }
    void theBoxesOfARecordShownShowTheStartOfItsValues()
    {
        QFETCH(int, caso);
        const Exibicao &e = exibicoes().at(caso);
        for (const auto &passo : {AtualizaTBMembros, AtualizaTBPastores, AtualizaTBCongregacoes, AtualizaTbIgrejas})
            passo();
        for (const Registro &r : e.registros)
            semeia(*pasta, r);
        std::unique_ptr<QWidget> w(abre(e.janela));
        QVERIFY(mostraAtiva(w.get()));
        if (!e.opcao.isEmpty()) {
            auto *o = filho<QRadioButton>(w.get(), e.opcao);
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        }
        for (int vez = 0; vez < 2; ++vez) {
            if (!e.lista.isEmpty())
                escolheLinha(filho<QTreeWidget>(w.get(), e.lista), 0);
            else
                escolhe(filho<QComboBox>(w.get(), e.combo), 0);
            int longas = 0;
            const QStringList falhas = semInicioNaJanela(w.get(), &longas);
            QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("; "))));
            QCOMPARE(longas, e.longas);
        }
    }

    // The report window's name box, after each of two long names that differ
    // only in their middle is picked in turn, shows the start of the name
    // picked; so does the roll's "Local...." with two long congregations.
    void theReportBoxesShowTheStartOfEachEntryPicked()
    {
        const QStringList nomes = {
            QStringLiteral("MARIA APARECIDA D'ÁVILA DE SOUZA MENDES DOS SANTOS FALCÃO"),
            QStringLiteral("MARIA APARECIDA D'ÁVILA DE SOUZA MENEZES DOS SANTOS FALCÃO"),
        };
        for (const QString &n : nomes)
            pasta->exec(QStringLiteral("insert into TBMembros (Membro, Ativo) values (%1, 'SIM')").arg(literal(n)));
        const QStringList locais = {
            QStringLiteral("CONGREGAÇÃO PRESBITERIANA VILA SÃO JOSÉ DOS CAMPOS D'ÁGUA"),
            QStringLiteral("CONGREGAÇÃO PRESBITERIANA VILA SÃO JOÃO DOS CAMPOS D'ÁGUA"),
        };
        for (const QString &l : locais)
            pasta->exec(QStringLiteral("insert into TBCongregacoes (Congregacao) values (%1)").arg(literal(l)));
        std::unique_ptr<QWidget> w(abre(QStringLiteral("ChameleonBtn6")));
        QVERIFY(mostraAtiva(w.get()));
        for (const auto &par : {qMakePair(QStringLiteral("CBMembro3"), nomes), qMakePair(QStringLiteral("CBCongregacao"), locais)}) {
            auto *c = filho<QComboBox>(w.get(), par.first);
            for (const QString &texto : par.second + par.second) {
                escolhe(c, c->findText(texto));
                QCOMPARE(c->currentText(), texto);
                QVERIFY(c->fontMetrics().horizontalAdvance(texto) > c->lineEdit()->width());
                const QString erro = semInicio(c);
                QVERIFY2(erro.isEmpty(), qPrintable(erro));
            }
        }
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
