// The member movement window's look-ups and what goes wrong: names matched
// without regard to case, the officer look-up of a transfer, picks of members
// who share a name, a member gone meanwhile, the transaction of a transfer,
// bad input, and a file the upgrade has not reached.

#include "movimentacao_teste.h"

using namespace tessavar;
using namespace tessavar::test;

// Test case for the look-ups and failures of the movement window, sharing BancadaMovimentacao's
// setup with the main test.
class TestMovimentacaoBusca : public QObject, private BancadaMovimentacao {
    Q_OBJECT

private:
    // Picks the entry at `indice` with the arrow keys: a pick, as the mouse makes it.
    static void escolheEntrada(QComboBox *c, int indice)
    {
        // The box needs focus for the key presses to reach it.
        c->setFocus();
        // The loop presses Down indice + 1 times, so it counts on the box starting with no entry
        // chosen. The QCOMPARE below catches any other start.
        for (int i = 0; i <= indice; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentIndex(), indice);
    }

private slots:
    void init() { abreMovimentacao(); }

    void cleanup() { fecha(); }

    // acha tells whether the typed name should find the stored member. Only the whole name
    // matches, ignoring case, including accented and Ç letters. Neither a start of the name nor
    // "%" finds anyone.
    void nomeSemDistinguirMaiusculas_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("acha");
        QTest::newRow("joão") << "JOÃO" << "joão" << true;
        QTest::newRow("çedilha") << "CONCEIÇÃO" << "Conceição" << true;
        QTest::newRow("só o começo") << "JOÃO PEDRO" << "joão" << false;
        QTest::newRow("curinga") << "JOÃO" << "JO%" << false;
    }

    void nomeSemDistinguirMaiusculas()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, digitado);
        QFETCH(bool, acha);
        const QString codigo = membro(guardado, valores(QStringLiteral("Professo=NÃO")));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option1")));
        digitaNoCombo(caixa(*w, QStringLiteral("CBMembroProfesso")), digitado);
        registra(*w);
        QCOMPARE(campo(codigo, QStringLiteral("Professo")), acha ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        // The confirmation quotes the name as typed, not as stored.
        if (acha)
            umaMensagem(QStringLiteral(" Registro da Profissão de Fé do ") + digitado
                            + QStringLiteral(" efetuado com sucesso"),
                        MsgIcon::Exclamation);
        else
            umaMensagem(QStringLiteral("Nenhum membro com o nome ") + digitado
                            + QStringLiteral(" foi encontrado. Nada foi registrado."),
                        MsgIcon::Exclamation);
    }

    // Each officer row is "Membro|CargoOficial|Ativo|ano", with an empty part for a null year.
    // sinal is what txtcongrega must hold after the transfer, and empty means the look-up found no
    // one.
    void oficiaisDaTransferencia_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("antes");  // Membro|CargoOficial|Ativo|ano
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<QString>("sinal");      // the officer flag after the look-up
        QTest::newRow("nenhum") << "JOSE" << QStringList() << QStringList() << "";
        // A serving officer is closed with Ativo=NÃO and the transfer's year, and the flag reads
        // SIM.
        QTest::newRow("um") << "JOSE" << QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")}
                            << QStringList{QStringLiteral("JOSE|PRESBÍTERO|NÃO|2024")} << "SIM";
        QTest::newRow("dois servindo")
            << "JOSE" << QStringList{QStringLiteral("JOSE|DIÁCONO|SIM|"), QStringLiteral("JOSE|PRESBÍTERO|SIM|")}
            << QStringList{QStringLiteral("JOSE|DIÁCONO|NÃO|2024"), QStringLiteral("JOSE|PRESBÍTERO|NÃO|2024")}
            << "SIM";
        // Both rows are found, and only the serving one is closed. The flag reads NÃO.
        QTest::newRow("um antigo e um servindo")
            << "JOSE" << QStringList{QStringLiteral("JOSE|DIÁCONO|NÃO|2019"), QStringLiteral("JOSE|PRESBÍTERO|SIM|")}
            << QStringList{QStringLiteral("JOSE|DIÁCONO|NÃO|2019"), QStringLiteral("JOSE|PRESBÍTERO|NÃO|2024")}
            << "NÃO";
        // Officer rows match only on the exact name, so a longer or shorter name leaves both the
        // rows and the flag alone.
        QTest::newRow("nome maior") << "JOSE" << QStringList{QStringLiteral("JOSE DA SILVA|PRESBÍTERO|SIM|")}
                                    << QStringList{QStringLiteral("JOSE DA SILVA|PRESBÍTERO|SIM|")} << "";
        QTest::newRow("nome menor") << "JOSE DA SILVA" << QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")}
                                    << QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")} << "";
    }

    void oficiaisDaTransferencia()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, antes);
        QFETCH(QStringList, depois);
        QFETCH(QString, sinal);
        for (const QString &o : antes) {
            const QStringList p = o.split(QLatin1Char('|'));
            pasta->exec(QStringLiteral("INSERT INTO TBOficiais (Membro, CargoOficial, Ativo, ano) VALUES "
                                       "('%1', '%2', '%3', '%4')")
                            .arg(p[0], p[1], p[2], p[3]));
        }
        // The officer rows read back in the same format as the data, before the window acts.
        QCOMPARE(oficiais(), antes);
        const QString codigo = membro(nome);
        auto w = abreJanela<UsrMovimentacao>();
        preenchePaineis(*w);
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        digitaNoCombo(caixa(*w, QStringLiteral("CBMembroTransferência")), nome);
        registra(*w);
        QCOMPARE(oficiais(), depois);
        QCOMPARE(texto(*w, QStringLiteral("txtcongrega"))->text(), sinal);
        // LstOficiais holds one line per officer row found when the flag is set, and none
        // otherwise.
        QCOMPARE(filho<ListaRegistros>(*w, QStringLiteral("LstOficiais"))->linhas(), sinal.isEmpty() ? 0 : antes.size());
        QCOMPARE(campo(codigo, QStringLiteral("Transferido")), QStringLiteral("SIM"));
        umaMensagem(QStringLiteral("Transferência do ") + nome + QStringLiteral(" efetuada com sucesso"),
                    MsgIcon::Exclamation);
    }

    void segundaConsultaEsvaziaOSinal()
    {
        oficial(QStringLiteral("JOSE"), QStringLiteral("PRESBÍTERO"), QString(), QStringLiteral("SIM"),
                QStringLiteral("SEDE"));
        membro(QStringLiteral("JOSE"));
        const QString outro = membro(QStringLiteral("PEDRO"));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        escolheNaLista(caixa(*w, QStringLiteral("CBMembroTransferência")), QStringLiteral("JOSE"));
        registra(*w);
        QCOMPARE(texto(*w, QStringLiteral("txtcongrega"))->text(), QStringLiteral("SIM"));
        // JOSE's row is put back to serving, so the second transfer can be shown to leave it alone
        // and to empty the flag.
        pasta->exec(QStringLiteral("UPDATE TBOficiais SET Ativo = 'SIM', ano = NULL"));
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        digitaNoCombo(caixa(*w, QStringLiteral("CBMembroTransferência")), QStringLiteral("PEDRO"));
        registra(*w);
        QCOMPARE(texto(*w, QStringLiteral("txtcongrega"))->text(), QString());
        QCOMPARE(oficiais(), QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")});
        QCOMPARE(campo(outro, QStringLiteral("Transferido")), QStringLiteral("SIM"));
    }

    // Excluding an officer runs the officer look-up, which sets the flag, but changes no officer
    // row.
    void exclusaoDeOficialNaoMexeNoOficial()
    {
        oficial(QStringLiteral("JOSE"), QStringLiteral("PRESBÍTERO"), QString(), QStringLiteral("SIM"),
                QStringLiteral("SEDE"));
        const QString codigo = membro(QStringLiteral("JOSE"));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        clicaOpcao(opcao(*w, QStringLiteral("Option5")));
        digitaNoCombo(caixa(*w, QStringLiteral("CbMembroExclusão")), QStringLiteral("jose"));
        registra(*w);
        // The look-up ran; its result is not used.
        QCOMPARE(texto(*w, QStringLiteral("txtcongrega"))->text(), QStringLiteral("SIM"));
        QCOMPARE(oficiais(), QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")});
        QCOMPARE(campo(codigo, QStringLiteral("excluido")), QStringLiteral("SIM"));
        umaMensagem(QStringLiteral("Exclusão do JOSE efetuada com sucesso"), MsgIcon::Exclamation);
    }

    // digitadoMuda names the rows a typed name changes. For a transfer or a death, a typed name
    // changes only the first member of that name. For discipline, it changes both.
    void entradaEscolhidaAgeNaSuaLinha_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixaNome");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("digitadoMuda"); // the rows a typed name changes: "1", "12"
        QTest::newRow("transferência") << "Option2" << "CBMembroTransferência" << "Transferido" << "SIM" << "1";
        QTest::newRow("falecimento") << "Option8" << "CbMembroExclusão" << "falecido" << "1" << "1";
        QTest::newRow("disciplina") << "Option10" << "CbMembroExclusão" << "disciplina" << "1" << "12";
    }

    void entradaEscolhidaAgeNaSuaLinha()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixaNome);
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        QFETCH(QString, digitadoMuda);
        const QString primeiro = membro(QStringLiteral("JOSE"));
        const QString segundo = membro(QStringLiteral("JOSE"));
        const Valores antes = linha(primeiro);
        auto w = abreJanela<UsrMovimentacao>();

        // The second of the two entries picked: that member alone.
        clicaOpcao(opcao(*w, tipo));
        ComboNomes *c = caixa(*w, caixaNome);
        QCOMPARE(itens(c), (QStringList{QStringLiteral("JOSE"), QStringLiteral("JOSE")}));
        // The two entries show the same name, so the entry is picked by its key rather than its
        // position.
        int indice = c->itemData(0).toString() == segundo ? 0 : 1;
        escolheEntrada(c, indice);
        registra(*w);
        QCOMPARE(campo(segundo, coluna), valor);
        QCOMPARE(linha(primeiro), antes);

        // A pick typed over is a typed name: the name's own rule.
        pasta->exec(QStringLiteral("UPDATE TBMembros SET Ativo = 'SIM', %1 = '%2'").arg(coluna, campo(primeiro, coluna)));
        clicaOpcao(opcao(*w, tipo));
        indice = c->itemData(0).toString() == segundo ? 0 : 1;
        escolheEntrada(c, indice);
        // Typing over a pick drops the picked key, so the save falls back to the typed name's
        // rule.
        digitaNoCombo(c, QStringLiteral("JOSE"));
        registra(*w);
        QCOMPARE(campo(primeiro, coluna), valor);
        QCOMPARE(campo(segundo, coluna), digitadoMuda.contains(QLatin1Char('2')) ? valor : antes.value(coluna.toLower()));
    }

    void disciplinaSemMembroNaoConfirma_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("disciplina") << "Option10";
        QTest::newRow("restauração") << "Option12";
        // Death shares this check: an unknown name writes nothing and shows the not-found message.
        QTest::newRow("falecimento") << "Option8";
    }

    void disciplinaSemMembroNaoConfirma()
    {
        QFETCH(QString, tipo);
        membro(QStringLiteral("ANA"), valores(QStringLiteral("disciplina=1")));
        // The whole table is taken as a snapshot, so any stray write shows.
        const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, tipo));
        digitaNoCombo(caixa(*w, QStringLiteral("CbMembroExclusão")), QStringLiteral("ninguém"));
        registra(*w);
        umaMensagem(QStringLiteral("Nenhum membro com o nome NINGUÉM foi encontrado. Nada foi registrado."),
                    MsgIcon::Exclamation);
        QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros")), antes);
        estadoInicial(*w);
    }

    // The officer update and the member update share one transaction. When the member's update
    // aborts, the officer row is still serving afterwards, and the error report names the form and
    // its click handler.
    void transferenciaEmUmaTransacao()
    {
        oficial(QStringLiteral("JOSE"), QStringLiteral("PRESBÍTERO"), QString(), QStringLiteral("SIM"),
                QStringLiteral("SEDE"));
        const QString codigo = membro(QStringLiteral("JOSE"));
        const Valores antes = linha(codigo);
        // The database fails at the member's own write, after the officer's.
        pasta->exec(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON TBMembros BEGIN "
                                   "SELECT RAISE(ABORT, 'disco cheio'); END"));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        digitaNoCombo(caixa(*w, QStringLiteral("CBMembroTransferência")), QStringLiteral("JOSE"));
        registra(*w);
        relatorioDeErro(QStringLiteral("UsrMovimentacao"), QStringLiteral("cmdCadMovimentação_Click"));
        QVERIFY(tela->messages.last().text.contains(QStringLiteral("disco cheio")));
        QCOMPARE(oficiais(), QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")});
        QCOMPARE(linha(codigo), antes);
        // The window stays as it was: once the database is well, the same click records it.
        QVERIFY(opcao(*w, QStringLiteral("Option2"))->isChecked());
        pasta->exec(QStringLiteral("DROP TRIGGER recusa"));
        tela->clear();
        // With the trigger dropped, the same click succeeds, closing the officer row with the
        // current year.
        registra(*w);
        QCOMPARE(oficiais(), QStringList{QStringLiteral("JOSE|PRESBÍTERO|NÃO|2026")});
        umaMensagem(QStringLiteral("Transferência do JOSE efetuada com sucesso"), MsgIcon::Exclamation);
    }

    // The save acts on the picked key. The newer member of the same name is not chosen in its
    // place, so nothing is written.
    void membroApagadoPelasCostas()
    {
        oficial(QStringLiteral("JOSE"), QStringLiteral("PRESBÍTERO"), QString(), QStringLiteral("SIM"),
                QStringLiteral("SEDE"));
        const QString codigo = membro(QStringLiteral("JOSE"));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        escolheEntrada(caixa(*w, QStringLiteral("CBMembroTransferência")), 0);
        pasta->exec(QStringLiteral("DELETE FROM TBMembros WHERE codigo = ") + codigo);
        // Another member of the same name came after: the pick was the deleted one.
        membro(QStringLiteral("JOSE"));
        const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
        registra(*w);
        umaMensagem(QStringLiteral("Nenhum membro com o nome JOSE foi encontrado. Nada foi registrado."),
                    MsgIcon::Exclamation);
        QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros")), antes);
        // Nothing half-written: the officer row stays serving.
        QCOMPARE(oficiais(), QStringList{QStringLiteral("JOSE|PRESBÍTERO|SIM|")});
    }

    // A name outside the list, a blank one, or one holding a quote and SQL text matches no one and
    // changes no row. Minutes 500 characters long are stored whole.
    void entradaRuim_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("ata");
        QTest::addColumn<bool>("grava");
        QTest::newRow("fora da lista") << "FULANO" << "1" << false;
        QTest::newRow("só brancos") << "   " << "1" << false;
        QTest::newRow("aspas") << "' OR 1=1 --" << "1" << false;
        QTest::newRow("ata de 500") << "ANA" << QString(500, QLatin1Char('9')) << true;
    }

    void entradaRuim()
    {
        QFETCH(QString, nome);
        QFETCH(QString, ata);
        QFETCH(bool, grava);
        const QString codigo = membro(QStringLiteral("ANA"));
        const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option10")));
        texto(*w, QStringLiteral("Text2"))->setText(ata);
        digitaNoCombo(caixa(*w, QStringLiteral("CbMembroExclusão")), nome);
        registra(*w);
        if (grava) {
            QCOMPARE(campo(codigo, QStringLiteral("AtaDisciplina")), ata);
            umaMensagem(QStringLiteral("Registro da disciplina do ANA efetuado com sucesso"), MsgIcon::Exclamation);
        } else {
            QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros")), antes);
            umaMensagem(QStringLiteral("Nenhum membro com o nome ") + nome
                            + QStringLiteral(" foi encontrado. Nada foi registrado."),
                        MsgIcon::Exclamation);
        }
        // Every case ends with the connection closed.
        QVERIFY(!cn().isOpen());
    }

    // On a file without the discipline column, choosing restoration reports an error from
    // Option12_Click and leaves Frame3 hidden.
    void falhaAoEscolherOTipo()
    {
        // A file the upgrade has not reached: no discipline column to list by.
        pasta->writeDatabase(pasta->dbPath());
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option12")));
        relatorioDeErro(QStringLiteral("UsrMovimentacao"), QStringLiteral("Option12_Click"));
        QVERIFY(!visivel(*w, QStringLiteral("Frame3")));
    }

};

// QTEST_MAIN supplies main. The .moc include is needed because a Q_OBJECT class is defined in this
// .cpp.
QTEST_MAIN(TestMovimentacaoBusca)
#include "test_movimentacao_busca.moc"
