// The record list's header sort, the lookup and name combos and the option
// groups.

#include "base/clock.h"
#include "controls/blocolinhas.h"
#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/mascaras.h"
#include "data/consulta.h"
#include "data/database.h"
#include "support/gestos.h"
#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace tessavar;
using tessavar::test::ScriptedUi;
using tessavar::test::TestFolder;

namespace {

// Builds the list most tests use: three columns, with the code column given width 0, which
// colunasOcultas checks is a hidden column. The 120-pixel height shows only a few rows, so the 200
// rows of selecionadaVisivel have to scroll.
std::unique_ptr<ListaRegistros> novaLista()
{
    auto l = std::make_unique<ListaRegistros>(QList<ColunaLista>{
        {QStringLiteral("Codigo"), 0}, {QStringLiteral("NOME"), 2000}, {QStringLiteral("NUM."), 800}});
    l->resize(400, 120);
    return l;
}

// Clears first, so calling it again replaces the rows rather than adding to them. The data makes
// each sort distinct. By name the keys are 3,2,1 (ÁGATA, ANA, MARIA). By the number column
// compared as text they are also 3,2,1 ("1" < "10" < "2"), where numeric order would give 3,1,2.
void carrega(ListaRegistros *l)
{
    l->limpa();
    l->adicionaLinha({QStringLiteral("1"), QStringLiteral("MARIA"), QStringLiteral("2")});
    l->adicionaLinha({QStringLiteral("2"), QStringLiteral("ANA"), QStringLiteral("10")});
    l->adicionaLinha({QStringLiteral("3"), QStringLiteral("ÁGATA"), QStringLiteral("1")});
}

// The column-0 keys in the order the list shows them, joined by commas, e.g. "1,2,3" before any
// sort.
QString chaves(const ListaRegistros *l)
{
    QStringList k;
    for (int i = 0; i < l->linhas(); ++i)
        k << l->texto(i, 0);
    return k.join(QLatin1Char(','));
}

// Clicks the middle of a section in the header viewport's coordinates, since the header takes
// mouse events on its viewport. sectionViewportPosition accounts for the header's scrolling and
// for the zero-width code column.
void clicaCabecalho(ListaRegistros *l, int coluna)
{
    QHeaderView *h = l->header();
    const QPoint p(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

} // namespace

class TestControles : public QObject {
    Q_OBJECT
private slots:
    void cliquesNoCabecalho_data();
    void cliquesNoCabecalho();
    void colunasOcultas();
    void ordemMantidaAoRecarregar();
    void selecionadaVisivel();
    void escolhaPorCliqueETeclado();
    void comboNaoMudaTexto();
    void comboNomesOrdenado();
    void muitasLinhasDeUmaVez_data();
    void muitasLinhasDeUmaVez();
    void comboNomesMuitosDeUmaVez();
    void blocoComoLinhasLidas();
    void recargaSemRestosDasLinhasAnteriores();
    void comboAceitaDigitado();
    void cliqueSoDaLista();
    void carregaDatas();
    void opcoesSemEscolha();
    void linhasDeUmaVez_data();
    void linhasDeUmaVez();
};

// Each row lists the columns clicked in turn and the keys expected after. A second click on the
// same column reverses the order. Moving to another column starts ascending again, which is why
// {1, 1, 2} ends ascending by number.
void TestControles::cliquesNoCabecalho_data()
{
    QTest::addColumn<QList<int>>("cliques");
    QTest::addColumn<QString>("ordem");
    QTest::newRow("sem clique") << QList<int>{} << "1,2,3";
    QTest::newRow("nome asc") << QList<int>{1} << "3,2,1";
    QTest::newRow("nome desc") << QList<int>{1, 1} << "1,2,3";
    QTest::newRow("nome asc de novo") << QList<int>{1, 1, 1} << "3,2,1";
    QTest::newRow("numero como texto") << QList<int>{2} << "3,2,1";
    QTest::newRow("outra coluna sempre asc") << QList<int>{1, 1, 2} << "3,2,1";
    QTest::newRow("numero desc") << QList<int>{2, 2} << "1,2,3";
}

void TestControles::cliquesNoCabecalho()
{
    QFETCH(QList<int>, cliques);
    QFETCH(QString, ordem);
    auto l = novaLista();
    l->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.get()));
    carrega(l.get());
    for (int c : cliques)
        clicaCabecalho(l.get(), c);
    QCOMPARE(chaves(l.get()), ordem);
    // Any header click marks the list as sorted, even when the order shown happens to match the
    // unsorted one.
    QCOMPARE(l->ordenada(), !cliques.isEmpty());
}

void TestControles::colunasOcultas()
{
    auto l = novaLista();
    QVERIFY(l->isColumnHidden(0));
    QCOMPARE(l->columnWidth(0), 0);
    QVERIFY(!l->isColumnHidden(1));
    QCOMPARE(l->headerItem()->text(1), QStringLiteral("NOME"));
    // Missing values come as empty text.
    QTreeWidgetItem *i = l->adicionaLinha({QStringLiteral("9")});
    QCOMPARE(i->text(0), QStringLiteral("9"));
    QCOMPARE(i->text(2), QString());
}

void TestControles::ordemMantidaAoRecarregar()
{
    auto l = novaLista();
    carrega(l.get());
    l->OrdenaColuna(1);
    // The order survives the reload in carrega. Equal names keep insertion order, so the expected
    // 1,4,2,5,3 reads MARIA, BEATRIZ, ANA (2, there first), ANA (5), ÁGATA.
    l->OrdenaColuna(1); // descending by name
    carrega(l.get());
    l->adicionaLinha({QStringLiteral("4"), QStringLiteral("BEATRIZ"), QString()});
    l->adicionaLinha({QStringLiteral("5"), QStringLiteral("ANA"), QString()});
    QCOMPARE(chaves(l.get()), QStringLiteral("1,4,2,5,3"));
    // The initial sort of a window, then the first click reverses it.
    auto m = novaLista();
    // defineOrdem sorts without a click, and the rows loaded after it arrive sorted. The next
    // OrdenaColuna on the same column counts as the second click and reverses to descending.
    m->defineOrdem(1, Qt::AscendingOrder);
    carrega(m.get());
    QCOMPARE(chaves(m.get()), QStringLiteral("3,2,1"));
    m->OrdenaColuna(1);
    QCOMPARE(chaves(m.get()), QStringLiteral("1,2,3"));
    // An empty list sorts and scrolls nothing.
    auto v = novaLista();
    // Sorting an empty list must still record the column and order, with no row to sort or scroll
    // to.
    v->OrdenaColuna(2);
    QVERIFY(v->ordenada());
    QCOMPARE(v->linhas(), 0);
}

void TestControles::selecionadaVisivel()
{
    auto l = novaLista();
    l->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.get()));
    // Names are zero-padded (N000 to N199), so text order matches numeric order.
    for (int i = 0; i < 200; ++i)
        l->adicionaLinha({QString::number(i), QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'))});
    l->selecionaLinha(l->linha(5));
    QTreeWidgetItem *sel = l->linhaSelecionada();
    QCOMPARE(sel->text(0), QStringLiteral("5"));
    l->OrdenaColuna(1);
    // Descending, N005 moves to place 194 of 200, far below the 120-pixel viewport. The check
    // below proves the sort keeps the same item selected and scrolls it into view.
    l->OrdenaColuna(1); // descending: row 5 is near the end now
    QCOMPARE(l->linhaSelecionada(), sel);
    QVERIFY(l->viewport()->rect().intersects(l->visualItemRect(sel)));
}

void TestControles::escolhaPorCliqueETeclado()
{
    auto l = novaLista();
    l->show();
    QApplication::setActiveWindow(l.get());
    QVERIFY(QTest::qWaitForWindowActive(l.get()));
    carrega(l.get());
    // linhaEscolhida carries the chosen item, read back through the spy as a QTreeWidgetItem
    // pointer.
    QSignalSpy spy(l.get(), &ListaRegistros::linhaEscolhida);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->linha(1)).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QTreeWidgetItem *>()->text(0), QStringLiteral("2"));
    // Down is sent to the viewport and to the list itself, and at least one of them must move the
    // choice. The count is only bounded below, and the last emission must name row "3".
    QTest::keyClick(l->viewport(), Qt::Key_Down);
    QTest::keyClick(l.get(), Qt::Key_Down);
    QVERIFY(spy.count() >= 2);
    QCOMPARE(spy.last().at(0).value<QTreeWidgetItem *>()->text(0), QStringLiteral("3"));
}

void TestControles::comboNaoMudaTexto()
{
    ComboEditavel c;
    c.setEditText(QStringLiteral("2026"));
    QSignalSpy idx(&c, &QComboBox::currentIndexChanged);
    QSignalSpy txt(&c, &QComboBox::editTextChanged);
    // adiciona on an editable combo adds items while keeping the typed text and the absent current
    // index, and emits neither signal.
    c.adiciona(QStringList{QStringLiteral("1999"), QStringLiteral("2000")});
    QCOMPARE(c.count(), 2);
    QCOMPARE(c.currentIndex(), -1);
    QCOMPARE(c.currentText(), QStringLiteral("2026"));
    QCOMPARE(idx.count(), 0);
    QCOMPARE(txt.count(), 0);

    QComboBox plano; // not editable
    // The helpers leave a plain combo with no current item, where QComboBox's own addItem on an
    // empty box makes the first item current. Once an item is chosen, adding another keeps it.
    adicionaItens(&plano, {QStringLiteral("A"), QStringLiteral("B")});
    QCOMPARE(plano.currentIndex(), -1);
    plano.setCurrentIndex(1);
    adicionaItem(&plano, QStringLiteral("C"));
    QCOMPARE(plano.currentIndex(), 1);
    // semEscolha leaves an editable combo with empty text.
    semEscolha(&c);
    QCOMPARE(c.currentText(), QString());
}

void TestControles::comboNomesOrdenado()
{
    ComboNomes c;
    c.setEditText(QStringLiteral("JOSÉ"));
    // Insertion keeps the list sorted with accents ordered beside their base letter (ÁLVARO before
    // ANA, ÉDSON after BRUNO). Duplicates are kept, and the typed text is untouched.
    for (const char *n : {"MARIA", "ÁLVARO", "BRUNO", "ANA", "MARIA", "ÉDSON"})
        c.adiciona(QString::fromUtf8(n));
    QStringList itens;
    for (int i = 0; i < c.count(); ++i)
        itens << c.itemText(i);
    QCOMPARE(itens, (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("ANA"), QStringLiteral("BRUNO"),
                                 QStringLiteral("ÉDSON"), QStringLiteral("MARIA"), QStringLiteral("MARIA")}));
    QCOMPARE(c.currentIndex(), -1);
    QCOMPARE(c.currentText(), QStringLiteral("JOSÉ"));
    // A chosen entry stays chosen when others come before it.
    c.setCurrentIndex(2);
    c.adiciona(QStringLiteral("AARÃO"));
    QCOMPARE(c.currentText(), QStringLiteral("BRUNO"));
    QCOMPARE(c.currentIndex(), 3);
}

void TestControles::comboAceitaDigitado()
{
    QWidget w;
    auto *c = new ComboNomes(&w);
    c->adiciona(QStringLiteral("SEDE"));
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    c->setFocus();
    QSignalSpy ativado(c, &QComboBox::activated);
    semEscolha(c);
    // The Return after typing a prefix of an entry must neither complete it, insert the text nor
    // emit activated. The combo has no completer at all.
    QTest::keyClicks(c->lineEdit(), QStringLiteral("SE"));
    QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    QCOMPARE(c->currentText(), QStringLiteral("SE")); // no completion to "SEDE"
    QCOMPARE(c->count(), 1);                          // nothing inserted
    QCOMPARE(ativado.count(), 0);
    QVERIFY(c->completer() == nullptr);
}

void TestControles::cliqueSoDaLista()
{
    // Qt 6.4 reports typed text that matches an entry as `activated` (on Enter
    // and on leaving the box); only a pick from the list is the Click.
    QWidget w;
    auto *c = new ComboNomes(&w);
    auto *outro = new QLineEdit(&w);
    outro->move(0, 40);
    c->adiciona(QStringList{QStringLiteral("SEDE"), QStringLiteral("JARDIM"), QStringLiteral("PRAIA")});
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy clique(c, &ComboEditavel::clique);
    QSignalSpy ativado(c, &QComboBox::activated);
    c->setFocus();
    // Typing an existing entry and pressing Return, to the combo and then straight to its line
    // edit, is text, not a pick.
    QTest::keyClicks(c, QStringLiteral("SEDE"));
    QTest::keyClick(c, Qt::Key_Return);
    QTest::keyClick(c->lineEdit(), Qt::Key_Enter); // straight at the line edit
    c->lineEdit()->setText(QStringLiteral("JARDIM"));
    outro->setFocus(Qt::TabFocusReason); // leaving the box ends the edit too
    QCOMPARE(c->currentText(), QStringLiteral("JARDIM"));
    QVERIFY(ativado.count() >= 2); // what Qt makes of it
    QCOMPARE(clique.count(), 0);

    // A pick in the drop-down list, by keyboard and by mouse.
    c->showPopup();
    QAbstractItemView *v = c->view();
    QTRY_VERIFY(v->isVisible());
    // Entries are sorted, so row 1 of JARDIM, PRAIA, SEDE is PRAIA.
    v->setCurrentIndex(v->model()->index(1, 0)); // "PRAIA"
    QTest::keyClick(v, Qt::Key_Return);
    QTRY_VERIFY(!v->isVisible());
    QCOMPARE(clique.count(), 1);
    // clique carries the index picked in the list.
    QCOMPARE(clique.at(0).at(0).toInt(), 1);
    QCOMPARE(c->currentText(), QStringLiteral("PRAIA"));

    c->showPopup();
    QTRY_VERIFY(v->isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 50); // a release right after opening is ignored
    const QRect r = v->visualRect(v->model()->index(0, 0)); // "JARDIM"
    QTest::mouseMove(v->viewport(), r.center());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!v->isVisible());
    QCOMPARE(clique.count(), 2);
    QCOMPARE(clique.at(1).at(0).toInt(), 0);
    QCOMPARE(c->currentText(), QStringLiteral("JARDIM"));

    // Stepping through the list with the arrow keys picks too.
    c->setFocus();
    // From JARDIM at index 0, Down steps to index 1. The step is a pick, raising clique to 3.
    QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(clique.count(), 3);
    QCOMPARE(c->currentText(), QStringLiteral("PRAIA"));

    // Typing after a pick is still no pick.
    c->lineEdit()->selectAll();
    QTest::keyClicks(c, QStringLiteral("SEDE"));
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(c->currentText(), QStringLiteral("SEDE"));
    QCOMPARE(clique.count(), 3);
}

void TestControles::carregaDatas()
{
    TestFolder tf;
    ScriptedUi ui;
    // The expected year count and first year come from the test database itself, so the test holds
    // whatever years it stores.
    const int anos = tf.query(QStringLiteral("SELECT COUNT(*) FROM TBAnos")).toInt();
    QVERIFY(anos > 0);
    const QString primeiroAno = tf.query(QStringLiteral("SELECT ano FROM TBAnos ORDER BY codigo"));
    ComboEditavel dia, mes, ano1, ano2;
    QComboBox codigos;
    ano1.setEditText(QStringLiteral("2026"));
    // The loaders read through the shared connection, which must be opened before and closed
    // after.
    AbreDB();
    // Each list gets the same contents, ano1 and ano2 both filled. The last combo collects every
    // code.
    CarregaDatas({&dia}, {&mes}, {&ano1, &ano2}, &codigos);
    FechaDB();
    QCOMPARE(dia.count(), 31);
    QCOMPARE(dia.itemText(0), QStringLiteral("1"));
    QCOMPARE(mes.count(), 12);
    QCOMPARE(mes.itemText(2), QStringLiteral("MARÇO"));
    QCOMPARE(ano1.count(), anos);
    QCOMPARE(ano2.count(), anos);
    QCOMPARE(ano2.itemText(0), primeiroAno);
    // The typed text of a year combo survives filling, and the day combo is left with no choice.
    QCOMPARE(ano1.currentText(), QStringLiteral("2026"));
    QCOMPARE(dia.currentText(), QString());
    QCOMPARE(dia.currentIndex(), -1);
    // Every code, table after table, into the one hidden combo.
    QCOMPARE(codigos.count(), 31 + 12 + anos);
    // The codes follow table after table. Index 31 is the first code after the 31 days, the first
    // month's, which is "1".
    QCOMPARE(codigos.itemText(31), QStringLiteral("1"));
    // A load without errors shows no message through the scripted interface.
    QVERIFY(ui.messages.isEmpty());

    // Years stored out of order fill out of order.
    tf.exec(QStringLiteral("INSERT INTO TBAnos (ano) VALUES ('1850')"));
    ComboEditavel ano3;
    AbreDB();
    // The overload for one table and column, with no combo for codes.
    CarregaDatas(QStringLiteral("TBAnos"), QStringLiteral("ano"), {&ano3}, nullptr);
    FechaDB();
    // 1850 is the smallest year but was stored last and fills last, so the fill follows the
    // table's stored order, not the year.
    QCOMPARE(ano3.itemText(ano3.count() - 1), QStringLiteral("1850"));
}

void TestControles::linhasDeUmaVez_data()
{
    QTest::addColumn<bool>("ordenada");
    QTest::addColumn<int>("ordem");
    // The order is passed as an int and cast back where it is used.
    QTest::newRow("unsorted") << false << static_cast<int>(Qt::AscendingOrder);
    QTest::newRow("ascending") << true << static_cast<int>(Qt::AscendingOrder);
    QTest::newRow("descending") << true << static_cast<int>(Qt::DescendingOrder);
}

void TestControles::linhasDeUmaVez()
{
    // Many rows at once land where one-by-one adding puts them, equal names
    // and accents included; the items come back in the order given.
    QFETCH(bool, ordenada);
    QFETCH(int, ordem);
    // Names repeat in exact, differently cased and accented forms. Their relative order shows
    // whether adding a batch keeps the tie order of adding one by one.
    const QStringList nomes = {QStringLiteral("MARIA"), QStringLiteral("ana"),  QStringLiteral("ÁGATA"),
                               QStringLiteral("ANA"),   QStringLiteral("MARIA"), QStringLiteral("Ágata"),
                               QStringLiteral("BETO"),  QStringLiteral("ANA")};
    QList<QStringList> linhas;
    for (int i = 0; i < nomes.size(); ++i)
        linhas << QStringList{QString::number(i), nomes.at(i)};
    auto umaAUma = novaLista();
    auto deUmaVez = novaLista();
    if (ordenada) {
        umaAUma->defineOrdem(1, static_cast<Qt::SortOrder>(ordem));
        deUmaVez->defineOrdem(1, static_cast<Qt::SortOrder>(ordem));
    }
    for (const QStringList &l : linhas)
        umaAUma->adicionaLinha(l);
    // adicionaLinhas returns the items in the order of the given rows, not their sorted places.
    // The loop checks this through the key each row was given.
    const QList<QTreeWidgetItem *> itens = deUmaVez->adicionaLinhas(linhas);
    QCOMPARE(chaves(deUmaVez.get()), chaves(umaAUma.get()));
    QCOMPARE(itens.size(), nomes.size());
    for (int i = 0; i < itens.size(); ++i)
        QCOMPARE(itens.at(i)->text(0), QString::number(i));
    // Into a list that has rows: the same as one by one.
    deUmaVez->adicionaLinhas({{QStringLiteral("9"), QStringLiteral("CARLA")}});
    umaAUma->adicionaLinha({QStringLiteral("9"), QStringLiteral("CARLA")});
    QCOMPARE(chaves(deUmaVez.get()), chaves(umaAUma.get()));
}

void TestControles::opcoesSemEscolha()
{
    // Lets QSignalSpy store the QRadioButton pointer that clicada carries.
    qRegisterMetaType<QRadioButton *>();
    QWidget w;
    auto *a = new QRadioButton(QStringLiteral("A"), &w);
    auto *b = new QRadioButton(QStringLiteral("B"), &w);
    GrupoOpcoes g;
    g.adiciona(a);
    g.adiciona(b);
    QSignalSpy clicada(&g, &GrupoOpcoes::clicada);
    QVERIFY(!g.escolhida());
    // escolhe checks a button from code and emits no clicada. Only the user's click on b counts,
    // so the count stays 1.
    g.escolhe(a);
    QCOMPARE(g.escolhida(), a);
    b->click();
    QCOMPARE(g.escolhida(), b);
    QVERIFY(!a->isChecked());
    QCOMPARE(clicada.count(), 1);
    // limpa leaves both buttons unchecked, with still no clicada emitted.
    g.limpa();
    QVERIFY(!g.escolhida());
    QVERIFY(!a->isChecked() && !b->isChecked());
    QCOMPARE(clicada.count(), 1);
}

void TestControles::muitasLinhasDeUmaVez_data()
{
    QTest::addColumn<int>("ordem");
    QTest::newRow("ascending") << int(Qt::AscendingOrder);
    QTest::newRow("descending") << int(Qt::DescendingOrder);
}

void TestControles::muitasLinhasDeUmaVez()
{
    // Rows added at once stand where adding them one by one puts them:
    // after the rows already there that compare equal, in the order given.
    QFETCH(int, ordem);
    // Rows already in the list before the batch. MARIA is among them, so the new "maria" and
    // "MARIA" must land after it when names compare equal.
    const QList<QStringList> antes = {{QStringLiteral("1"), QStringLiteral("MARIA")},
                                      {QStringLiteral("2"), QStringLiteral("ÁLVARO")}};
    const QList<QStringList> novas = {{QStringLiteral("3"), QStringLiteral("maria")},
                                      {QStringLiteral("4"), QStringLiteral("ANA")},
                                      {QStringLiteral("5"), QStringLiteral("MARIA")},
                                      {QStringLiteral("6"), QStringLiteral("ZÉ"), QStringLiteral("x"),
                                       QStringLiteral("a mais")}};
    ListaRegistros uma({{QStringLiteral("Codigo"), 0}, {QStringLiteral("NOME"), 1000}, {QStringLiteral("X"), 500}});
    ListaRegistros todas({{QStringLiteral("Codigo"), 0}, {QStringLiteral("NOME"), 1000}, {QStringLiteral("X"), 500}});
    for (ListaRegistros *l : {&uma, &todas}) {
        l->defineOrdem(1, Qt::SortOrder(ordem));
        for (const QStringList &v : antes)
            l->adicionaLinha(v);
    }
    for (const QStringList &v : novas)
        uma.adicionaLinha(v);
    todas.adicionaLinhas(novas);
    QCOMPARE(todas.linhas(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(todas.texto(i, 0), uma.texto(i, 0));
        // Every row has exactly three columns, the long row cut and the short ones padded.
        QCOMPARE(todas.linha(i)->columnCount(), 3);
    }
    // Ascending, ÁLVARO (key 2) comes first. Descending, ZÉ (key 6) does.
    QCOMPARE(todas.texto(0, 0), ordem == Qt::AscendingOrder ? QStringLiteral("2") : QStringLiteral("6"));
    // An unsorted list keeps the order given.
    ListaRegistros livre({{QStringLiteral("Codigo"), 0}, {QStringLiteral("NOME"), 1000}});
    livre.adicionaLinhas(novas);
    QCOMPARE(livre.texto(0, 0), QStringLiteral("3"));
    QCOMPARE(livre.texto(3, 0), QStringLiteral("6"));
}

void TestControles::blocoComoLinhasLidas()
{
    // Rows read into a block show in the list as rows of the texts field()
    // gives: nulls stay null, empty texts empty, numbers as their text, long
    // and accented texts whole; a short row is padded, a long one cut.
    TestFolder tf;
    tf.exec(QStringLiteral("CREATE TABLE TBBloco (a VARCHAR(255), b INTEGER, c DOUBLE, d VARCHAR(255))"));
    // Rows of nulls, empty and number-like texts, 2000 accented characters, and one text built
    // from raw bytes. Each value is checked against what field() gives for it.
    tf.exec(QStringLiteral("INSERT INTO TBBloco VALUES (NULL, NULL, NULL, NULL), ('', 7, 2.0, '0042'), "
                           "('%1', -3, 2.5, 'JOSÉ'), (CAST(x'41ff42' AS TEXT), 1, 0.1, 'x')")
                .arg(QString(2000, QChar(0x00C7))));
    const QList<ColunaLista> colunas{{QStringLiteral("A"), 0}, {QStringLiteral("B"), 500}, {QStringLiteral("C"), 500},
                                     {QStringLiteral("D"), 500}, {QStringLiteral("E"), 500}};
    // The block has five columns and the query four. Each row is closed with the fifth unset,
    // which the expectation marks as a null QString.
    BlocoLinhas bloco(int(colunas.size()));
    QList<QStringList> esperadas;
    // leLinhas runs the query and calls back once per row. poe copies field i of the current row
    // into the block, and fechaLinha ends the row.
    leLinhas(QStringLiteral("SELECT a, b, c, d FROM TBBloco ORDER BY rowid"), {}, [&](Recordset &r) {
        QStringList e;
        for (int i = 0; i < 4; ++i) {
            bloco.poe(r, i);
            e << r.field(i);
        }
        e << QString();
        esperadas << e;
        bloco.fechaLinha();
    });
    // A row of seven values into five columns: the last two are cut.
    bloco.poe(QStringView(QStringLiteral("k")));
    for (int i = 0; i < 6; ++i)
        bloco.poe(QStringView(QStringLiteral("além")));
    bloco.fechaLinha();
    esperadas << QStringList{QStringLiteral("k"), QStringLiteral("além"), QStringLiteral("além"),
                             QStringLiteral("além"), QStringLiteral("além")};
    // leLinhas leaves the shared connection closed.
    QVERIFY(!cn().isOpen());
    ListaRegistros l(colunas);
    l.adicionaLinhas(bloco);
    QCOMPARE(l.linhas(), 5);
    for (int i = 0; i < l.linhas(); ++i) {
        QCOMPARE(l.linha(i)->columnCount(), 5);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(l.texto(i, c), esperadas.at(i).at(c));
            // Null-ness is compared apart because QCOMPARE treats a null and an empty QString as
            // equal.
            QCOMPARE(l.texto(i, c).isNull(), esperadas.at(i).at(c).isNull());
        }
    }
    QCOMPARE(l.texto(2, 0).size(), 2000);
    QCOMPARE(l.texto(3, 0), QStringLiteral("A\uFFFDB"));
    // A text set on one row changes that row only.
    l.linha(1)->setText(3, QStringLiteral("NOVO"));
    QCOMPARE(l.texto(1, 3), QStringLiteral("NOVO"));
    QCOMPARE(l.texto(1, 2), QStringLiteral("2"));
    QCOMPARE(l.texto(2, 3), QStringLiteral("JOSÉ"));
    QCOMPARE(bloco.texto(1, 3), QStringLiteral("0042"));
    // The block outlives a list cleared.
    l.limpa();
    QCOMPARE(bloco.linha(1), esperadas.at(1));
}

void TestControles::recargaSemRestosDasLinhasAnteriores()
{
    // A reload after a clear shows the new rows only: nothing set on the
    // rows before (texts, tips, flags, check marks) comes back on them.
    ListaRegistros l({{QStringLiteral("Codigo"), 0}, {QStringLiteral("NOME"), 1000}, {QStringLiteral("X"), 500}});
    l.defineOrdem(1, Qt::AscendingOrder);
    QList<QStringList> antes;
    for (int i = 0; i < 6; ++i)
        antes << QStringList{QString::number(i), QStringLiteral("N%1").arg(i), QStringLiteral("x")};
    l.adicionaLinhas(antes);
    l.linha(0)->setToolTip(1, QStringLiteral("dica"));
    // These flags drop ItemIsEnabled. The reload below must show enabled rows all the same.
    l.linha(1)->setFlags(Qt::ItemIsSelectable);
    l.linha(2)->setCheckState(1, Qt::Checked);
    l.linha(3)->setText(2, QStringLiteral("mudado"));
    l.selecionaLinha(l.linha(4));
    l.limpa();
    QCOMPARE(l.linhas(), 0);
    // Clearing also drops the selection.
    QVERIFY(!l.linhaSelecionada());
    BlocoLinhas bloco(3);
    for (int i = 0; i < 8; ++i) {
        bloco.poe(QStringView(QString::number(10 + i)));
        // Names run M7 down to M0 as given. Sorted ascending, row i shows M i, which the loop
        // below checks.
        bloco.poe(QStringView(QStringLiteral("M%1").arg(7 - i)));
        bloco.fechaLinha();
    }
    l.adicionaLinhas(bloco);
    QCOMPARE(l.linhas(), 8);
    for (int i = 0; i < 8; ++i) {
        QTreeWidgetItem *item = l.linha(i);
        QCOMPARE(item->text(1), QStringLiteral("M%1").arg(i));
        // The block rows give two of three values, so the third column reads empty.
        QCOMPARE(item->text(2), QString());
        QCOMPARE(item->toolTip(1), QString());
        QCOMPARE(item->data(1, Qt::CheckStateRole), QVariant());
        QVERIFY(item->flags() & Qt::ItemIsEnabled);
        QCOMPARE(item->columnCount(), 3);
    }
    QVERIFY(!l.linhaSelecionada());
    // And again with rows of texts of their own.
    l.limpa();
    l.adicionaLinhas(antes);
    // A second reload, from plain rows, shows only the rows given, in name order.
    QCOMPARE(test::linhas(&l).join(QLatin1Char(';')),
             QStringLiteral("0|N0|x;1|N1|x;2|N2|x;3|N3|x;4|N4|x;5|N5|x"));
}

void TestControles::comboNomesMuitosDeUmaVez()
{
    ComboNomes c;
    // An entry with a data value, added before the batch.
    c.adiciona(QStringLiteral("MARIA"), QVariant(7));
    c.setEditText(QStringLiteral("JOSÉ"));
    c.adiciona(QStringList{QStringLiteral("ÉDSON"), QStringLiteral("ANA"), QStringLiteral("MARIA"),
                           QStringLiteral("ÁLVARO")});
    QStringList itens;
    for (int i = 0; i < c.count(); ++i)
        itens << c.itemText(i);
    QCOMPARE(itens, (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("ANA"), QStringLiteral("ÉDSON"),
                                 QStringLiteral("MARIA"), QStringLiteral("MARIA")}));
    // After the batch, MARIA at 3 is the first one, still holding 7. An equal name from the batch
    // goes after it, at 4.
    QCOMPARE(c.itemData(3), QVariant(7)); // the entry that was there first keeps its value
    QCOMPARE(c.currentIndex(), -1);
    QCOMPARE(c.currentText(), QStringLiteral("JOSÉ"));
}

QTEST_MAIN(TestControles)
#include "test_controles.moc"
