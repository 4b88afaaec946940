// The report window against a real database: its controls and layout, the
// combos and header lines its load step fills, its failures, reopening, and
// the main window's button. The month numbers it refreshes are in
// test_numeromes.cpp.

#include "relatorios_teste.h"
#include "controls/seletordata.h"

#include "shell/conventions.h"
#include "shell/lancamento.h"
#include "shell/picturebutton.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The nine filter combos that combosAoAbrir checks one by one: each must open with no current item
// and empty text, editable, with no completer, with the NoInsert policy and visible. The four
// church header combos (CBIPB to CBIGREJA) are kept out of this list because they open hidden and
// with their first item already chosen.
const QList<ComboRel> kFiltros = {ComboRel::CBCongregacao, ComboRel::CBMes,    ComboRel::CBCongregacao2,
                                  ComboRel::Combo2,        ComboRel::Combo1,   ComboRel::CBTipo,
                                  ComboRel::CBCampo,       ComboRel::CBMembro3, ComboRel::CBDizimos};

} // namespace

// Each test slot runs against a new database. init calls novoAmbiente before it and cleanup calls
// fimAmbiente after it, so rows seeded by semeia, insere or membro in one slot never reach the
// next. The helpers abre, tela, pasta and cn all come from AmbienteRelatorios.
class TestRelatorios : public QObject, public AmbienteRelatorios {
    Q_OBJECT

    void semeia()
    {
        // Three congregations in table order, the middle one empty. combosAoAbrir expects JARDIM,
        // an empty item and PRAIA in that order, so the congregation combos keep the table order
        // and keep blank entries.
        insere(QStringLiteral("TBCongregacoes"), {QStringLiteral("Congregacao")},
               {{QStringLiteral("JARDIM")}, {QString()}, {QStringLiteral("PRAIA")}});
        // Members are inserted out of name order so that the CBMembro3 check shows the combo
        // sorting them itself. CARLOS is the only member given extra arguments, and he is the only
        // one missing from the CBMembro3 list the test expects.
        membro(QStringLiteral("ZÉLIA"));
        membro(QStringLiteral("MARIA"));
        membro(QStringLiteral("CARLOS"), QStringLiteral("SEDE"), QStringLiteral("M"), QStringLiteral("SIM"),
               QStringLiteral("NÃO"));
        membro(QStringLiteral("ÁLVARO"));
        membro(QStringLiteral("ANA"));
        // P3 is the only pastor with Ativo NÃO, and P5 has a null Campo. From these rows CBCampo
        // gets SEDE twice, JARDIM once and one empty item. PRAIA is missing because it belongs
        // only to the inactive P3.
        insere(QStringLiteral("TBPastores"), {QStringLiteral("Pastor"), QStringLiteral("Ativo"), QStringLiteral("Campo")},
               {{QStringLiteral("P1"), QStringLiteral("SIM"), QStringLiteral("SEDE")},
                {QStringLiteral("P2"), QStringLiteral("SIM"), QStringLiteral("JARDIM")},
                {QStringLiteral("P3"), QStringLiteral("NÃO"), QStringLiteral("PRAIA")},
                {QStringLiteral("P4"), QStringLiteral("SIM"), QStringLiteral("SEDE")},
                {QStringLiteral("P5"), QStringLiteral("SIM"), QVariant()}});
        // Two church rows. Each header combo lists both rows, and the first one inserted is the
        // one shown, as cabecalhoDaPrimeiraIgreja checks.
        igreja(QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"), QStringLiteral("SÍNODO ESPÍRITO SANTO"),
               QStringLiteral("PRESBITÉRIO DE VITÓRIA"), QStringLiteral("IGREJA CENTRAL"));
        igreja(QStringLiteral("OUTRA NACIONAL"), QStringLiteral("OUTRO SÍNODO"), QStringLiteral("OUTRO PRESBITÉRIO"),
               QStringLiteral("OUTRA IGREJA"));
    }

private slots:
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    // Everything the load step puts into the filter combos when the window opens on seeded data,
    // and the state each combo is left in afterwards.
    void combosAoAbrir()
    {
        semeia();
        auto w = abre();
        const QStringList congregacoes = {QStringLiteral("JARDIM"), QString(), QStringLiteral("PRAIA")};
        // These four combos all show the same congregation list, row for row, including the blank
        // entry.
        for (ComboRel c : {ComboRel::CBCongregacao, ComboRel::Combo1, ComboRel::CBDizimos, ComboRel::CBCongregacao2})
            QCOMPARE(itensDe(w->combo(c)), congregacoes);
        // Both month combos hold the kMeses list that the test header shares.
        QCOMPARE(itensDe(w->combo(ComboRel::CBMes)), kMeses);
        QCOMPARE(itensDe(w->combo(ComboRel::Combo2)), kMeses);
        QCOMPARE(itensDe(w->combo(ComboRel::CBTipo)),
                 (QStringList{QStringLiteral("PRESBÍTERO"), QStringLiteral("DIÁCONO"), QStringLiteral("TODOS")}));
        // One item per active pastor: a field twice, an empty one, no inactive one.
        QCOMPARE(itensDe(w->combo(ComboRel::CBCampo)),
                 (QStringList{QStringLiteral("SEDE"), QStringLiteral("JARDIM"), QStringLiteral("SEDE"), QString()}));
        // Active members only, alphabetically whatever the table order.
        QCOMPARE(itensDe(w->combo(ComboRel::CBMembro3)),
                 (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("ANA"), QStringLiteral("MARIA"),
                              QStringLiteral("ZÉLIA")}));
        // The filter combos may list items, but none of them is preselected, so the user starts
        // with empty text in every filter.
        for (ComboRel c : kFiltros) {
            ComboEditavel *combo = w->combo(c);
            QCOMPARE(combo->currentIndex(), -1);
            QCOMPARE(combo->currentText(), QString());
            QVERIFY(combo->isEditable());
            // With no completer and NoInsert, typed text is neither matched against the items nor
            // added to them. test_rolmembros relies on this when it types congregation names.
            QVERIFY(combo->completer() == nullptr);
            QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
            QVERIFY(combo->isVisibleTo(w.get()));
        }
        // CBMembro3 is a ComboNomes and not only a ComboEditavel.
        QVERIFY(qobject_cast<ComboNomes *>(w->combo(ComboRel::CBMembro3)));
        // The load step must finish without showing a message, and it must close the database
        // connection it used.
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
    }

    // The church header combos list every church row and show the first row's text, but they stay
    // hidden in the window.
    void cabecalhoDaPrimeiraIgreja()
    {
        semeia();
        auto w = abre();
        const QList<QPair<ComboRel, QStringList>> esperado = {
            {ComboRel::CBIPB, {QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"), QStringLiteral("OUTRA NACIONAL")}},
            {ComboRel::CBSINODO, {QStringLiteral("SÍNODO ESPÍRITO SANTO"), QStringLiteral("OUTRO SÍNODO")}},
            {ComboRel::CBPRESBITERIO, {QStringLiteral("PRESBITÉRIO DE VITÓRIA"), QStringLiteral("OUTRO PRESBITÉRIO")}},
            {ComboRel::CBIGREJA, {QStringLiteral("IGREJA CENTRAL"), QStringLiteral("OUTRA IGREJA")}},
        };
        for (const auto &e : esperado) {
            ComboEditavel *c = w->combo(e.first);
            QCOMPARE(itensDe(c), e.second);
            QCOMPARE(c->currentText(), e.second.constFirst());
            QVERIFY(!c->isVisibleTo(w.get()));
        }
    }

    // Without any church row, the header combos stay empty and no error is shown. The member and
    // month passes still fill their combos, as the last two checks show.
    void semIgrejaCabecalhoVazio()
    {
        membro(QStringLiteral("ANA"));
        auto w = abre();
        for (ComboRel c : {ComboRel::CBIPB, ComboRel::CBSINODO, ComboRel::CBPRESBITERIO, ComboRel::CBIGREJA}) {
            QCOMPARE(w->combo(c)->count(), 0);
            QCOMPARE(w->combo(c)->currentText(), QString());
        }
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(itensDe(w->combo(ComboRel::CBMembro3)), QStringList{QStringLiteral("ANA")});
        QCOMPARE(itensDe(w->combo(ComboRel::CBMes)), kMeses);
    }

    // The window opened on an empty database: no radio button is checked, the option groups report
    // no choice, and the hidden boxes and combos start empty.
    void estadoInicial()
    {
        auto w = abre();
        for (QRadioButton *o : w->findChildren<QRadioButton *>())
            QVERIFY2(!o->isChecked(), qPrintable(o->objectName()));
        // Exactly 13 radio buttons exist in the window, and the loop above has already shown that
        // none of them is checked.
        QCOMPARE(w->findChildren<QRadioButton *>().size(), 13);
        for (GrupoRel g : {GrupoRel::Sexo, GrupoRel::Professos, GrupoRel::Inativos, GrupoRel::Ficha})
            QVERIFY(!w->grupo(g)->escolhida());
        // All five boxes are hidden. Text2 is the only one that starts with text ("3"); the others
        // start empty.
        for (CaixaRel c : {CaixaRel::qUANTOS, CaixaRel::Text1, CaixaRel::Text4, CaixaRel::quorum, CaixaRel::Text2}) {
            QVERIFY(!w->caixa(c)->isVisibleTo(w.get()));
            QCOMPARE(w->caixa(c)->text(), c == CaixaRel::Text2 ? QStringLiteral("3") : QString());
        }
        for (ComboRel c : {ComboRel::cbdia, ComboRel::CBAno}) {
            QVERIFY(!w->combo(c)->isVisibleTo(w.get()));
            QCOMPARE(w->combo(c)->count(), 0);
        }
        QCOMPARE(w->caixa(CaixaRel::txtata)->text(), QString());
        QVERIFY(w->caixa(CaixaRel::txtata)->isVisibleTo(w.get()));
        QCOMPARE(w->DtpAssembleia()->date(), QDate(2026, 12, 15));
        // Object names are kept as written, including the accented "OptNão". findChild by name
        // therefore reaches the same widgets that the typed accessors DtpAssembleia() and opcao()
        // return.
        QCOMPARE(w->findChild<SeletorData *>(QStringLiteral("DtpAssembleia")), w->DtpAssembleia());
        QCOMPARE(w->findChild<QRadioButton *>(QStringLiteral("OptNão")), w->opcao(OpcaoRel::OptNao));
    }

    // One row per hidden record list, giving its object name, its header titles in column order,
    // and the column it sorts on.
    void listasOcultas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<int>("ordem");
        QTest::newRow("LstMembros") << QStringLiteral("LstMembros")
                                    << QStringList{QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"),
                                                   QStringLiteral("ONDE MORA"), QStringLiteral("ONDE CONGREGA"),
                                                   QStringLiteral("CELULAR"), QStringLiteral("PROF."),
                                                   QStringLiteral("CONTAGEM"), QStringLiteral("registro"),
                                                   QStringLiteral("sexo")}
                                    << 1;
        // LstAniversario has blank header titles and sorts on column 7, MÊS NIVER, rather than on
        // the name column 1 that the others use.
        QTest::newRow("LstAniversario")
            << QStringLiteral("LstAniversario")
            << QStringList{QStringLiteral("Codigo"), QString(), QStringLiteral("NOME DO MEMBRO"),
                           QStringLiteral("CELULAR"), QStringLiteral("TELEFONE"), QStringLiteral("ONDE CONGREGA"),
                           QStringLiteral("DIA"), QStringLiteral("MÊS NIVER"), QStringLiteral("nd"), QString(), QString(),
                           QString(), QString()}
            << 7;
        QTest::newRow("LstMembrosExcluidos")
            << QStringLiteral("LstMembrosExcluidos")
            << QStringList{QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("DATA DA  EXCLUSÃO"),
                           QStringLiteral("ATA DA  EXCLUSÃO"), QStringLiteral("CELULAR"), QStringLiteral("PROF."),
                           QStringLiteral("CONTAGEM")}
            << 1;
        QTest::newRow("LstMembrosRol")
            << QStringLiteral("LstMembrosRol")
            << QStringList{QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"), QStringLiteral("ATA ROL SEPARADO"),
                           QStringLiteral("DATA TOL SEPARADO"), QStringLiteral("CELULAR"), QStringLiteral("PROF."),
                           QStringLiteral("CONTAGEM")}
            << 1;
        QTest::newRow("LstPresença") << QStringLiteral("LstPresença")
                                     << QStringList{QStringLiteral("Codigo"), QStringLiteral("NOME DO MEMBRO"),
                                                    QStringLiteral("ONDE MORA"), QStringLiteral("ONDE CONGREGA"),
                                                    QStringLiteral("PROFESSO"), QStringLiteral("contagem")}
                                     << 1;
    }

    // Looks up each hidden list by object name, reads its header texts column by column, and
    // checks that it is sorted ascending on the column given in the row.
    void listasOcultas()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, titulos);
        QFETCH(int, ordem);
        auto w = abre();
        auto *l = w->findChild<ListaRegistros *>(nome);
        QVERIFY(l);
        QVERIFY(!l->isVisibleTo(w.get()));
        QStringList lidos;
        for (int i = 0; i < l->columnCount(); ++i)
            lidos << l->headerItem()->text(i);
        QCOMPARE(lidos, titulos);
        QVERIFY(l->ordenada());
        QCOMPARE(l->colunaOrdem(), ordem);
        QCOMPARE(l->ordem(), Qt::AscendingOrder);
    }

    // The window owns ten ListaRegistros in all, every one hidden. LstDados is the only one not
    // sorted, and it has 26 columns.
    void dezListas()
    {
        auto w = abre();
        QCOMPARE(w->findChildren<ListaRegistros *>().size(), 10);
        ListaRegistros *dados = w->lista(ListaRel::LstDados);
        QCOMPARE(dados->objectName(), QStringLiteral("LstDados"));
        QCOMPARE(dados->columnCount(), 26);
        QVERIFY(!dados->ordenada()); // rows stay in the order added
        for (ListaRegistros *l : w->findChildren<ListaRegistros *>())
            QVERIFY(!l->isVisibleTo(w.get()));
    }

    // Each row gives the icon button's object name and caption with its position, and the print
    // button's object name with its position. The sizes are the same for every row, so they are
    // fixed in linhasDaJanela itself.
    void linhasDaJanela_data()
    {
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QPoint>("posIcone");
        QTest::addColumn<QString>("imprimir");
        QTest::addColumn<QPoint>("posImprimir");
        // The icon button's object name also serves as the QTest row tag.
        auto linha = [](const char *icone, const QString &legenda, QPoint pi, const char *imprimir, QPoint pp) {
            QTest::newRow(icone) << QString::fromLatin1(icone) << legenda << pi << QString::fromLatin1(imprimir) << pp;
        };
        linha("relcr", QStringLiteral("Membros"), {360, 240}, "ImprimirMembros", {5100, 225});
        linha("cmdniversede", QStringLiteral("Aniversários de Nascimento"), {465, 2820}, "ImprimirAniversarios",
              {5220, 2850});
        linha("Casamentos", QStringLiteral("Aniversários de Casamento"), {465, 3645}, "ImprimeCasamentos", {5220, 3645});
        linha("ChameleonBtn2", QStringLiteral("Oficiais"), {465, 4365}, "imprimioficiais", {5220, 4365});
        linha("ChameleonBtn4", QStringLiteral("Pastores"), {465, 5085}, "imprimipastores", {5220, 5085});
        linha("ChameleonBtn8", QStringLiteral("Ficha do Membro"), {465, 5820}, "ImprimirFicha", {5220, 5820});
        linha("ChameleonBtn10", QStringLiteral("Lista de Presença"), {480, 6705}, "Imprimilista", {5220, 6705});
        linha("ChameleonBtn12", QStringLiteral("Inativos e Movimentação"), {480, 7935}, "imprimirinativos",
              {5220, 7935});
        linha("ChameleonBtn1", QStringLiteral("Relação de Dizimistas"), {465, 9600}, "imprimirdizimistas",
              {5220, 9600});
    }

    void linhasDaJanela()
    {
        QFETCH(QString, icone);
        QFETCH(QString, legenda);
        QFETCH(QPoint, posIcone);
        QFETCH(QString, imprimir);
        QFETCH(QPoint, posImprimir);
        auto w = abre();
        auto *i = w->findChild<ChameleonBtn *>(icone);
        auto *p = w->findChild<ChameleonBtn *>(imprimir);
        QVERIFY(i && p);
        QCOMPARE(i->tx(), legenda);
        QCOMPARE(p->tx(), QStringLiteral("Imprimir"));
        QVERIFY(i->isEnabled() && p->isEnabled());
        QVERIFY(!i->icon().isNull() && !p->icon().isNull());
        // Positions and sizes are written in twips() units. Icon buttons are 1695 wide and print
        // buttons 1815 wide, both 615 high.
        QCOMPARE(i->geometry(), QRect(twips(posIcone.x()), twips(posIcone.y()), twips(1695), twips(615)));
        QCOMPARE(p->geometry(), QRect(twips(posImprimir.x()), twips(posImprimir.y()), twips(1815), twips(615)));
        // Every row, the tithe sheet's too, stands within the window.
        const QRect cliente = w->rect();
        QVERIFY(cliente.contains(i->geometry()));
        QVERIFY(cliente.contains(p->geometry()));
        QVERIFY(i->isVisibleTo(w.get()) && p->isVisibleTo(w.get()));
        // ChameleonBtn12, the "Inativos e Movimentação" button, is the only icon button set at
        // 6.75 points; every other one uses 8.25, and all are bold.
        const qreal pontos = icone == QStringLiteral("ChameleonBtn12") ? 6.75 : 8.25;
        QCOMPARE(i->font().pointSizeF(), pontos);
        QVERIFY(i->font().bold());
    }

    // The window's own properties: its name and title, a Tool window that has a close box but no
    // minimise or maximise, a fixed size and position, and where sample controls sit.
    void janela()
    {
        auto w = abre();
        QCOMPARE(w->objectName(), QStringLiteral("UsrRelAniversarioSede"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Relatórios"));
        // Masking with WindowType_Mask isolates the window type, so the other flag bits can be
        // tested separately below.
        QCOMPARE(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w->size(), QSize(twips(7260), twips(10455)));
        // When the minimum size equals the maximum size, the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // Not centred: the client area stands at a fixed place.
        QCOMPARE(w->geometry().topLeft(), QPoint(twips(7125), twips(885)));
        QVERIFY(!w->windowIcon().isNull());
        // The first size the icon offers is 32 × 32.
        QCOMPARE(w->windowIcon().availableSizes().value(0), QSize(32, 32));
        auto *cb = w->combo(ComboRel::CBCongregacao);
        QCOMPARE(cb->geometry(), QRect(twips(3150), twips(465), twips(1815), twips(360)));
        QVERIFY(cb->font().bold());
        QCOMPARE(cb->font().pointSizeF(), 9.75);
        auto *rotulo = w->findChild<QLabel *>(QStringLiteral("Label5"));
        QCOMPARE(rotulo->text(), QStringLiteral("Nome....."));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label8"))->text(), QStringLiteral("Nº. da Ata da Assembléia"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QStringLiteral("Local..."));
        // Several controls live inside frames (Frame1 to Frame4), so their geometry is relative to
        // their frame rather than to the window.
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblProfessos"))->parentWidget()->objectName(),
                 QStringLiteral("Frame1"));
        QCOMPARE(w->opcao(OpcaoRel::OptSIM)->parentWidget()->objectName(), QStringLiteral("Frame3"));
        QCOMPARE(w->opcao(OpcaoRel::Option8)->parentWidget()->objectName(), QStringLiteral("Frame4"));
        QCOMPARE(w->opcao(OpcaoRel::Option6)->text(), QStringLiteral("Membro Rol em Separado"));
        QCOMPARE(w->opcao(OpcaoRel::OptFichaEm)->text(), QStringLiteral("Ficha em branco"));
        QCOMPARE(w->DtpAssembleia()->parentWidget()->objectName(), QStringLiteral("Frame2"));
    }

    void linhaDosDizimos()
    {
        // The tithe row: a visible row of its own below the inactive members'
        // options, its label and combo in the style of the rows above, and
        // nothing of the window beyond its edges.
        auto w = abre();
        const QRect cliente = w->rect();
        auto *rotulo = w->findChild<QLabel *>(QStringLiteral("Label10"));
        ComboEditavel *combo = w->combo(ComboRel::CBDizimos);
        // Label10 is the "Local..." label that janela checks, placed here just left of the
        // CBDizimos combo.
        QCOMPARE(rotulo->geometry(), QRect(twips(2325), twips(9915), twips(855), twips(255)));
        QCOMPARE(combo->geometry(), QRect(twips(3120), twips(9840), twips(1815), twips(360)));
        // The row copies its fonts from Label4 and the CBTipo combo, so it looks like the rows
        // above it.
        QCOMPARE(rotulo->font(), w->findChild<QLabel *>(QStringLiteral("Label4"))->font());
        QCOMPARE(combo->font(), w->combo(ComboRel::CBTipo)->font());
        // Frame4's bottom edge is the lower bound that the row's four controls must not rise
        // above.
        const QRect frame4 = w->findChild<QWidget *>(QStringLiteral("Frame4"))->geometry();
        const QList<QWidget *> linha = {w->botao(BotaoRel::ChameleonBtn1), rotulo, combo,
                                        w->botao(BotaoRel::imprimirdizimistas)};
        for (QWidget *c : linha) {
            QVERIFY2(c->isVisibleTo(w.get()), qPrintable(c->objectName()));
            QVERIFY2(c->geometry().top() >= frame4.bottom(), qPrintable(c->objectName()));
        }
        // Only visible direct children of the window are checked. Controls inside frames have
        // frame-relative geometry and are covered by their frame's rectangle.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->isVisibleTo(w.get()) && c->parentWidget() == w.get())
                QVERIFY2(cliente.contains(c->geometry()), qPrintable(c->objectName()));
        }
        // The mouse reaches the row: a click on its icon is a click.
        QSignalSpy clique(w->botao(BotaoRel::ChameleonBtn1), &QPushButton::clicked);
        QTest::mouseClick(w->botao(BotaoRel::ChameleonBtn1), Qt::LeftButton);
        QCOMPARE(clique.count(), 1);
        // childAt at the print button's centre returns the button itself, so no other widget lies
        // on top of it.
        QCOMPARE(w->childAt(w->botao(BotaoRel::imprimirdizimistas)->geometry().center()),
                 static_cast<QWidget *>(w->botao(BotaoRel::imprimirdizimistas)));

        // Tab order: the row's buttons after the buttons of the rows above, its
        // combo after their combos. `seguinte` is the next control a Tab
        // reaches, a combo's own line edit taken as the combo.
        const auto seguinte = [&w](QWidget *de) {
            // Walks the focus chain from the starting widget. It skips the widget's own
            // descendants (such as a combo's line edit), hidden widgets and widgets without
            // TabFocus, and stops if it comes back to the starting widget.
            QWidget *x = de->nextInFocusChain();
            while (x != de && (de->isAncestorOf(x) || !x->isVisibleTo(w.get()) || !(x->focusPolicy() & Qt::TabFocus)))
                x = x->nextInFocusChain();
            // When the widget reached is a combo's child, the combo is returned instead, so the
            // result can be compared with w->combo().
            if (auto *dono = qobject_cast<QComboBox *>(x->parentWidget()))
                return static_cast<QWidget *>(dono);
            return x;
        };
        // Expected order: imprimirinativos, then ChameleonBtn1, then imprimirdizimistas. For the
        // combos, CBMembro3 is followed by CBDizimos.
        QCOMPARE(seguinte(w->botao(BotaoRel::imprimirinativos)),
                 static_cast<QWidget *>(w->botao(BotaoRel::ChameleonBtn1)));
        QCOMPARE(seguinte(w->botao(BotaoRel::ChameleonBtn1)),
                 static_cast<QWidget *>(w->botao(BotaoRel::imprimirdizimistas)));
        QCOMPARE(seguinte(w->combo(ComboRel::CBMembro3)), static_cast<QWidget *>(combo));
    }

    void figurasAoLadoDasLegendas()
    {
        // Every icon and print button shows its picture at 32 × 32 at the left,
        // and its caption beside it, whole, in the room to the right.
        auto w = abre();
        // 18 buttons: the nine rows of linhasDaJanela, each with one icon button and one print
        // button.
        const QList<ChameleonBtn *> botoes = w->findChildren<ChameleonBtn *>();
        QCOMPARE(botoes.size(), 18);
        for (ChameleonBtn *b : botoes) {
            // The QByteArray is kept in a variable so the const char pointer taken from it stays
            // valid for the whole loop iteration.
            const QByteArray nomeB = b->objectName().toUtf8();
            const char *nome = nomeB.constData();
            const QRect figura = b->retanguloFigura();
            const QRect legenda = b->retanguloLegenda();
            QCOMPARE(figura.size(), QSize(32, 32));
            QVERIFY2(b->rect().contains(figura) && b->rect().contains(legenda), nome);
            QVERIFY2(figura.right() < legenda.left(), nome);
            // The caption's lines, as the font the button uses wraps them.
            const QFontMetrics fm(b->font());
            // Lays out the caption with word wrap and centring inside the caption rectangle,
            // giving the area its wrapped lines take up.
            const QRect texto = fm.boundingRect(legenda, Qt::AlignCenter | Qt::TextWordWrap, b->tx());
            QVERIFY2(legenda.contains(texto), qPrintable(QStringLiteral("%1: %2 × %3 in %4 × %5")
                                                             .arg(b->objectName())
                                                             .arg(texto.width())
                                                             .arg(texto.height())
                                                             .arg(legenda.width())
                                                             .arg(legenda.height())));
            // Word wrap never breaks inside a word, so each word must fit the caption width on its
            // own or it would be clipped.
            for (const QString &palavra : b->tx().split(QLatin1Char(' ')))
                QVERIFY2(fm.horizontalAdvance(palavra) <= legenda.width(), nome);
            // The text's vertical span overlaps the picture's, so the caption sits beside the
            // picture rather than above or below it.
            QVERIFY2(texto.top() < figura.bottom() && texto.bottom() > figura.top(), nome);

            // What is painted: the picture itself at 32 × 32 in its place, and
            // every other mark of the caption right of it.
            const QImage pintado = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage esperado(figura.size(), QImage::Format_RGB32);
            // The expected picture is the button face colour with the icon painted over it at 32 ×
            // 32.
            esperado.fill(b->face());
            {
                QPainter p(&esperado);
                b->icon().paint(&p, esperado.rect());
            }
            QCOMPARE(pintado.copy(figura), esperado);
            int esquerdaDaLegenda = pintado.width();
            // Scans inside a 3-pixel border for any pixel outside the picture that differs from
            // the face colour, and keeps the leftmost such x. If the caption paints nothing, the
            // value stays at the image width and the check below fails.
            for (int y = 3; y < pintado.height() - 3; ++y) {
                for (int x = 3; x < pintado.width() - 3; ++x) {
                    if (!figura.contains(x, y) && pintado.pixelColor(x, y) != b->face())
                        esquerdaDaLegenda = std::min(esquerdaDaLegenda, x);
                }
            }
            QVERIFY2(esquerdaDaLegenda > figura.right() && esquerdaDaLegenda < pintado.width(), nome);
        }
    }

    // A load with one failing pass still runs the passes that do not depend on it, and it shows
    // exactly one error.
    void falhaNosFiltrosReportaUmaVez()
    {
        // A pass that fails is reported once; the header lines and the month
        // numbers still follow.
        igreja(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("I"));
        insere(QStringLiteral("TBMembros"), {QStringLiteral("Membro"), QStringLiteral("Mes1"), QStringLiteral("Ativo")},
               {{QStringLiteral("ANA"), QStringLiteral("MAIO"), QStringLiteral("SIM")}});
        // A pastor table without the field column.
        pasta->exec(QStringLiteral("DROP TABLE TBPastores"));
        pasta->exec(QStringLiteral("CREATE TABLE TBPastores (codigo INTEGER PRIMARY KEY, Pastor TEXT, Ativo TEXT)"));
        auto w = abre();
        // One Critical message is expected, titled "GARVENHOLT RIVEZEVU!", whose text names the
        // form and the Form_Load procedure.
        QCOMPARE(tela->messages.size(), 1);
        const MessageShown m = tela->messages.constFirst();
        QCOMPARE(m.icon, MsgIcon::Critical);
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QVERIFY(m.text.contains(QStringLiteral("Formulário UsrRelAniversarioSede")));
        QVERIFY(m.text.contains(QStringLiteral("Procedimento:\tForm_Load")));
        // CBMembro3 is still filled and the header shows "I". The month name MAIO in Mes1 is
        // stored back as NumeroMes 5.
        QCOMPARE(itensDe(w->combo(ComboRel::CBMembro3)), QStringList{QStringLiteral("ANA")});
        QCOMPARE(w->combo(ComboRel::CBTipo)->count(), 0); // the passes after the failure
        QCOMPARE(w->combo(ComboRel::CBIGREJA)->currentText(), QStringLiteral("I"));
        QCOMPARE(pasta->query(QStringLiteral("SELECT NumeroMes FROM TBMembros")), QStringLiteral("5"));
        // The connection is closed even after the failure.
        QVERIFY(!cn().isOpen());
    }

    // Opening the window leaves a TBInstrucao table in the database. A separate Connection, opened
    // with the test password, reads it back.
    void criaTBInstrucao()
    {
        auto w = abre();
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        QVERIFY(c.tableExists(QStringLiteral("TBInstrucao")));
        c.close();
    }

    // Opens the window twice on the same database. The second window's combo counts must equal the
    // first's, each window's roll must show the four members, and the main frame must be shown
    // once per close.
    void reabreSemDuplicar()
    {
        semeia();
        int mostrou = 0;
        // The callback counts how often the main frame is shown. Esc leaves the count unchanged
        // and close adds one.
        defineMostraFramePrincipal([&] { ++mostrou; });
        QList<int> contagens;
        for (int vez = 0; vez < 2; ++vez) {
            auto w = abre();
            QList<int> agora;
            // Reads the item count of each combo whose ComboRel value runs from 0 up to CBIGREJA.
            for (int c = 0; c <= static_cast<int>(ComboRel::CBIGREJA); ++c)
                agora << w->combo(static_cast<ComboRel>(c))->count();
            if (vez == 0)
                contagens = agora;
            else
                QCOMPARE(agora, contagens);
            QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
            // Four rows: the four active members that CBMembro3 also lists.
            QCOMPARE(w->lista(ListaRel::LstMembros)->linhas(), 4);
            // Esc keeps the window; the close box closes it.
            QTest::keyClick(w.get(), Qt::Key_Escape);
            QVERIFY(w->isVisible());
            QCOMPARE(mostrou, vez);
            w->close();
            QCOMPARE(mostrou, vez + 1);
            QVERIFY(!w->isVisible());
        }
        // Worked totals: CBMembro3 held 4 members and CBMes held 12 months.
        QCOMPARE(contagens.value(static_cast<int>(ComboRel::CBMembro3)), 4);
        QCOMPARE(contagens.value(static_cast<int>(ComboRel::CBMes)), 12);
        // Clears the callback so that it no longer points at this slot's local counter once the
        // slot returns.
        defineMostraFramePrincipal({});
    }

    // Builds the dialog through the factory registered for ChameleonBtn6, with no parent, and the
    // unique_ptr owns and deletes it.
    void botaoDaJanelaPrincipal()
    {
        // The main window's "Relatórios" opens this window with the member roll.
        semeia();
        const FabricaJanela fabrica = fabricaJanela(QStringLiteral("ChameleonBtn6"));
        QVERIFY(fabrica);
        std::unique_ptr<QDialog> d(fabrica(nullptr));
        auto *w = qobject_cast<UsrRelAniversarioSede *>(d.get());
        QVERIFY(w);
        QTest::mouseClick(w->botao(BotaoRel::relcr), Qt::LeftButton);
        QCOMPARE(colunaDe(w->lista(ListaRel::LstMembros), 1),
                 (QStringList{QStringLiteral("ÁLVARO"), QStringLiteral("ANA"), QStringLiteral("MARIA"),
                              QStringLiteral("ZÉLIA")}));
        bool achou = false;
        // The launch table must hold a ChameleonBtn6 entry captioned "Relatórios", with
        // verificaIgreja set and a factory.
        for (const BotaoLancamento &b : tabelaLancamento()) {
            if (b.objeto == QStringLiteral("ChameleonBtn6")) {
                achou = true;
                QCOMPARE(b.legenda, QStringLiteral("Relatórios"));
                QVERIFY(b.verificaIgreja);
                QVERIFY(b.fabrica);
            }
        }
        QVERIFY(achou);
    }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestRelatorios)
#include "test_relatorios.moc"
