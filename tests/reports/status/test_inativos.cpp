// The row "Inativos e Movimentação" in the real report window, driven by
// clicks: each option's list and its print, the icon, the guard, the print
// filling its own list first, and a death registered in the movement window
// printed with its minutes.

#include "situacao_teste.h"
#include "controls/seletordata.h"

#include "members/movimentacao.h"
#include "reports/calendar/listasclero.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace tessavar;
using namespace tessavar::test;

// Every slot starts from a fresh database seeded with members and pastors, with the report window
// already open, so each data row drives the same window through its own option, list and print.
// The helpers turn an Inativo kind into its widgets through the kind's tipoInativo entry, so the
// data rows name kinds rather than widgets.
class TestInativos : public QObject, private AmbienteSituacao {
    Q_OBJECT

    void imprime() { clica(w->botao(BotaoRel::imprimirinativos)); }
    // The kind's entry names its option, and the window hands back that radio button; the next
    // helper does the same for the kind's hidden list.
    QRadioButton *opcao(Inativo tipo) const { return w->opcao(tipoInativo(tipo).opcao); }
    ListaRegistros *lista(Inativo tipo) const { return w->lista(tipoInativo(tipo).lista); }

private slots:
    // The seed rows are written before abreRelatorios runs, so the window opens over records that
    // are already in place.
    void init()
    {
        abre();
        semeiaMembros(*pasta);
        semeiaPastores(*pasta);
        w = abreRelatorios();
    }

    // Runs after every slot, data rows included, so no window or connection carries over into the
    // next row.
    void cleanup() { fecha(); }

    // The columns are: the kind; its list rows as loaded, key first; the number of staging rows
    // ahead of the data; and the data rows as staged, without the key.
    void listas_data()
    {
        QTest::addColumn<Inativo>("tipo");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<int>("cabecalhos");
        QTest::addColumn<QStringList>("dados");
        // Pads a three-field member row to the six columns of the members staging table: "BRUNO
        // FALECIDO|05/06/2022|31" + m gives six fields. Transferred rows carry four fields, so
        // they take "|~|~" inline instead.
        const QString m = QStringLiteral("|~|~|~");
        // Pastor rows keep five fields with no padding, and an empty last year stays an empty
        // field. The 11 rows ahead of the data are the 5 heading rows plus 6 more: two blank rows,
        // the title, a blank row, the column names and another blank row.
        QTest::newRow("ex-pastores")
            << Inativo::ExPastores
            << QStringList{QStringLiteral("3|REV. ÁLVARO|JARDIM|AUXILIAR|2001|"),
                           QStringLiteral("2|REV. ANTIGO|SEDE|TITULAR|1990|2000")}
            << 11
            << QStringList{QStringLiteral("REV. ÁLVARO|JARDIM|AUXILIAR|2001|"),
                           QStringLiteral("REV. ANTIGO|SEDE|TITULAR|1990|2000")};
        // Nine rows ahead of the data, one more than the other member kinds, because this print
        // puts a blank row before its title: 5 heading rows, blank, title, blank, column names.
        // The lowercase accented name is expected last in the sorted list.
        QTest::newRow("transferidos")
            << Inativo::Transferidos
            << QStringList{QStringLiteral("2|ANA TRANSFERIDA E EXCLUÍDA|||"),
                           QStringLiteral("1|CARLOS TRANSFERIDO|01/02/2020|12|IP CENTRAL DE VITÓRIA"),
                           QStringLiteral("9|íris minúscula|10/10/2010||")}
            << 9
            << QStringList{QStringLiteral("ANA TRANSFERIDA E EXCLUÍDA||||~|~"),
                           QStringLiteral("CARLOS TRANSFERIDO|01/02/2020|12|IP CENTRAL DE VITÓRIA|~|~"),
                           QStringLiteral("íris minúscula|10/10/2010|||~|~")};
        // A member carrying both flags shows up in both the transferred list and this one. Eight
        // rows ahead of the data: 5 heading rows, title, blank, column names.
        QTest::newRow("excluídos") << Inativo::Excluidos
                                   << QStringList{QStringLiteral("2|ANA TRANSFERIDA E EXCLUÍDA|03/04/2021|13"),
                                                  QStringLiteral("3|BRUNO FALECIDO|05/06/2022|31")}
                                   << 8
                                   << QStringList{QStringLiteral("ANA TRANSFERIDA E EXCLUÍDA|03/04/2021|13") + m,
                                                  QStringLiteral("BRUNO FALECIDO|05/06/2022|31") + m};
        QTest::newRow("rol separado") << Inativo::RolSeparado
                                      << QStringList{QStringLiteral("4|DÉBORA ROL SEPARADO|07/08/2019|7")} << 8
                                      << QStringList{QStringLiteral("DÉBORA ROL SEPARADO|07/08/2019|7") + m};
        // The same deceased member also shows up among the excluded, so one record can feed
        // several kinds.
        QTest::newRow("falecidos") << Inativo::Falecidos << QStringList{QStringLiteral("3|BRUNO FALECIDO|05/06/2022|31")}
                                   << 8 << QStringList{QStringLiteral("BRUNO FALECIDO|05/06/2022|31") + m};
        QTest::newRow("disciplina") << Inativo::Disciplina
                                    << QStringList{QStringLiteral("5|EDUARDO EM DISCIPLINA|09/10/2023|21")} << 8
                                    << QStringList{QStringLiteral("EDUARDO EM DISCIPLINA|09/10/2023|21") + m};
    }

    // The option's click fills its list (placed, kept hidden); "Imprimir"
    // writes the report's rows and shows its layout once.
    void listas()
    {
        QFETCH(Inativo, tipo);
        QFETCH(QStringList, linhas);
        QFETCH(int, cabecalhos);
        QFETCH(QStringList, dados);
        // No option is chosen at the start of any row, so the click below is the only thing that
        // selects one.
        QVERIFY(!w->grupo(GrupoRel::Inativos)->escolhida());
        clica(opcao(tipo));
        QVERIFY(opcao(tipo)->isChecked());
        ListaRegistros *l = lista(tipo);
        // The column count comes from the first expected row. "3|REV.
        // ÁLVARO|JARDIM|AUXILIAR|2001|" holds 5 bars, so 6 columns are read, key included.
        QCOMPARE(conteudo(*l, static_cast<int>(linhas.constFirst().count(QLatin1Char('|'))) + 1), linhas);
        QVERIFY(!l->isVisibleTo(w.get()));
        // The list is placed at this fixed rectangle, measured in twips, even though it stays
        // hidden.
        QCOMPARE(l->geometry(), QRect(twips(7200), twips(960), twips(12975), twips(8835)));
        // The click only loads the list; no report is produced until the press.
        QVERIFY(tela->reports.isEmpty());

        imprime();
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        // The pastor kind switches the layout, the preview title and the staging table all at
        // once; every other kind uses the members side.
        const bool pastores = tipo == Inativo::ExPastores;
        QCOMPARE(tela->reports, QStringList{pastores ? QStringLiteral("DRPastores") : QStringLiteral("DRMembros")});
        QCOMPARE(tela->previews.constFirst().title, pastores ? QStringLiteral("Pastores") : QStringLiteral("Membros"));
        const QStringList gravadas = preparo(pastores ? QStringLiteral("TBRelPastores") : QStringLiteral("TBRelMembros"));
        // For ex-pastors this is 11 + 2 = 13 rows.
        QCOMPARE(gravadas.size(), cabecalhos + dados.size());
        // The first five rows are the shared heading, built five columns wide for the pastors
        // table and six for the members table.
        QCOMPARE(gravadas.mid(0, 5), cabecalho(pastores ? 5 : 6));
        // The kind's title fills the first field, and "~" pads the remaining 4 or 5 columns.
        QVERIFY(gravadas.contains(tipoInativo(tipo).titulo + QStringLiteral("|~").repeated(pastores ? 4 : 5)));
        // The data rows come straight after the rows ahead of them, with the list's key column
        // dropped.
        QCOMPARE(gravadas.mid(cabecalhos), dados);
        // The press changes nothing but the staging table.
        QVERIFY(opcao(tipo)->isChecked());
        // After the print the list still holds as many rows as it did after the click.
        QCOMPARE(conteudo(*l, 1).size(), linhas.size());
        // The preview's closing step leaves the connection shut.
        QVERIFY(!cn().isOpen());
    }

    // "fica" tells whether the option is still chosen after the icon is clicked: the first three
    // kinds are cleared, the last three are kept.
    void icone_data()
    {
        QTest::addColumn<Inativo>("tipo");
        QTest::addColumn<bool>("fica");
        QTest::newRow("ex-pastores") << Inativo::ExPastores << false;
        QTest::newRow("transferidos") << Inativo::Transferidos << false;
        QTest::newRow("excluídos") << Inativo::Excluidos << false;
        QTest::newRow("rol separado") << Inativo::RolSeparado << true;
        QTest::newRow("falecidos") << Inativo::Falecidos << true;
        QTest::newRow("disciplina") << Inativo::Disciplina << true;
    }

    // The icon clears three of the six choices, loads nothing and keeps the lists.
    void icone()
    {
        QFETCH(Inativo, tipo);
        QFETCH(bool, fica);
        clica(opcao(tipo));
        ListaRegistros *l = lista(tipo);
        // Takes a snapshot of the list before the source tables are emptied. Any reload by the
        // icon would then show up as an empty list.
        const QStringList antes = conteudo(*l, 2);
        QVERIFY(!antes.isEmpty());
        pasta->exec(QStringLiteral("DELETE FROM TBMembros"));
        pasta->exec(QStringLiteral("DELETE FROM TBPastores"));
        clica(w->botao(BotaoRel::ChameleonBtn12));
        QCOMPARE(opcao(tipo)->isChecked(), fica);
        // The group reports no chosen option exactly when the kind's option was cleared.
        QCOMPARE(w->grupo(GrupoRel::Inativos)->escolhida() != nullptr, fica);
        QCOMPARE(conteudo(*l, 2), antes);
        QVERIFY(tela->messages.isEmpty());
        // With nothing chosen, "Imprimir" does nothing.
        if (!fica) {
            imprime();
            QVERIFY(tela->messages.isEmpty());
            QVERIFY(tela->reports.isEmpty());
        }
    }

    // Takes its rows, each a kind and its expected message text, from dadosGuarda.
    void guarda_data() { dadosGuarda(); }

    // An empty list: the information box, no preview, staging tables untouched.
    void guarda()
    {
        QFETCH(Inativo, tipo);
        QFETCH(QString, texto);
        // The source tables are emptied so the kind's list loads nothing, and a marker row goes
        // into each staging table so that any write to them would show.
        pasta->exec(QStringLiteral("DELETE FROM TBMembros"));
        pasta->exec(QStringLiteral("DELETE FROM TBPastores"));
        pasta->exec(QStringLiteral("INSERT INTO TBRelMembros (Membro) VALUES ('ANTES')"));
        pasta->exec(QStringLiteral("INSERT INTO TBRelPastores (Pastor) VALUES ('ANTES')"));
        clica(opcao(tipo));
        // The click's load finds no rows.
        QCOMPARE(lista(tipo)->linhas(), 0);
        imprime();
        // The press shows exactly one information box, with this kind's text.
        umaGuarda(*tela, texto);
        // Each marker row survives as it was, six fields in the members table and five in the
        // pastors table, so the guard stops the print before any staging write.
        QCOMPARE(preparo(QStringLiteral("TBRelMembros")), QStringList{QStringLiteral("ANTES|~|~|~|~|~")});
        QCOMPARE(preparo(QStringLiteral("TBRelPastores")), QStringList{QStringLiteral("ANTES|~|~|~|~")});
    }

    // The pastors' list leaves the serving pastors in the shared LstPastores;
    // the former-pastor print fills it with the former pastors again. And a
    // list loaded before the records changed prints the records as they are.
    void impressaoEnchePropriaLista()
    {
        // Opens the window with instalaPastores, so serving pastors exist alongside the former
        // ones.
        w = abreRelatorios({instalaPastores});
        clica(opcao(Inativo::ExPastores));
        // This icon loads the serving pastors into LstPastores, the list the former-pastor print
        // also uses, while the ex-pastor option stays chosen.
        clica(w->botao(BotaoRel::ChameleonBtn4));
        ListaRegistros *pastores = w->lista(ListaRel::LstPastores);
        QCOMPARE(conteudo(*pastores, 2), QStringList{QStringLiteral("1|REV. SERVINDO")});
        QVERIFY(opcao(Inativo::ExPastores)->isChecked());
        imprime();
        // Skips the 11 rows ahead of the data; the print staged the former pastors even though the
        // shared list held the serving one.
        QCOMPARE(preparo(QStringLiteral("TBRelPastores")).mid(11),
                 (QStringList{QStringLiteral("REV. ÁLVARO|JARDIM|AUXILIAR|2001|"),
                              QStringLiteral("REV. ANTIGO|SEDE|TITULAR|1990|2000")}));
        // The print reloads the shared list with the former pastors, key and name.
        QCOMPARE(conteudo(*pastores, 2), (QStringList{QStringLiteral("3|REV. ÁLVARO"), QStringLiteral("2|REV. ANTIGO")}));

        // The excluded list is loaded by this click. Then member 8 becomes excluded and member 2
        // stops being excluded, so the press has to read the records as they are now, not the list
        // loaded at the click.
        clica(opcao(Inativo::Excluidos));
        pasta->exec(QStringLiteral("UPDATE TBMembros SET Ativo = 'NÃO', excluido = 'SIM', \"DataExclusão\" = "
                                "'01/12/2026', \"AtaExclusão\" = '77' WHERE codigo = 8"));
        pasta->exec(QStringLiteral("UPDATE TBMembros SET Ativo = 'SIM', excluido = 'NÃO' WHERE codigo = 2"));
        imprime();
        // Skips the 8 rows ahead of the data. ANA has gone and HELENA has arrived with her new
        // date and minutes, in name order.
        QCOMPARE(preparo(QStringLiteral("TBRelMembros")).mid(8),
                 (QStringList{QStringLiteral("BRUNO FALECIDO|05/06/2022|31|~|~|~"),
                              QStringLiteral("HELENA SEM FLAGS|01/12/2026|77|~|~|~")}));
        QCOMPARE(tela->reports, (QStringList{QStringLiteral("DRPastores"), QStringLiteral("DRMembros")}));
    }

    // A death registered in the movement window: its date and minutes number
    // are what the deceased print shows.
    void falecimentoDaMovimentacao()
    {
        // The report window is dropped while the movement window does its work, and a new one is
        // opened afterwards.
        w.reset();
        // Leaves a single active member whose name has an apostrophe.
        pasta->exec(QStringLiteral("DELETE FROM TBMembros"));
        insere(*pasta, QStringLiteral("TBMembros"),
               {{QStringLiteral("Membro"), QStringLiteral("LÚCIA D'ÁVILA")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                {QStringLiteral("excluido"), QStringLiteral("NÃO")}, {QStringLiteral("falecido"), QStringLiteral("0")},
                {QStringLiteral("disciplina"), QStringLiteral("0")}, {QStringLiteral("contagem"), QStringLiteral("1")}});
        {
            // The block scope destroys the movement window before the report window opens.
            auto m = std::make_unique<UsrMovimentacao>();
            QVERIFY(mostraAtiva(m.get()));
            auto *falecimento = filho<QRadioButton>(*m, "Option8");
            // Clicked near the left edge, halfway down, where a user would click the option.
            QTest::mouseClick(falecimento, Qt::LeftButton, {}, QPoint(6, falecimento->height() / 2));
            QVERIFY(falecimento->isChecked());
            // The date set here is what prints as 03/11/2026.
            filho<SeletorData>(*m, "DTPicker2")->setDate(QDate(2026, 11, 3));
            digita(filho<QLineEdit>(*m, "Text2"), QStringLiteral("118/2026"));
            escolheNaLista(filho<QComboBox>(*m, "CbMembroExclusão"), QStringLiteral("LÚCIA D'ÁVILA"));
            clica(filho<QWidget>(*m, "cmdCadMovimentação"));
            // The movement window confirms the death, naming the member.
            QCOMPARE(tela->lastText(), QStringLiteral("Registro do falecimento do LÚCIA D'ÁVILA efetuado com sucesso"));
        }
        // Clearing the screen record leaves only this print in the reports checked below.
        tela->clear();
        w = abreRelatorios();
        clica(opcao(Inativo::Falecidos));
        imprime();
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRMembros")});
        // Skips the 5 heading rows, the title and the blank row, starting at the column names; the
        // date and minutes come from the movement window's entries.
        QCOMPARE(preparo(QStringLiteral("TBRelMembros")).mid(7),
                 (QStringList{QStringLiteral("NOME DO MEMBRO|DATA FALECIMENTO|Nº. ATA|~|~|~"),
                              QStringLiteral("LÚCIA D'ÁVILA|03/11/2026|118/2026|~|~|~")}));
    }
};

QTEST_MAIN(TestInativos)
#include "test_inativos.moc"
