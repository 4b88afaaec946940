// The start on a database file that is there but damaged, or that the
// settings' key does not open: one message naming the file and the copy in
// "BKP", the restore offered, and the damaged file kept beside the copy
// that takes its place; a cancel moves nothing.

#include "data/settings.h"
#include "janelas_teste.h"
#include "shell/login.h"
#include "shell/principal.h"
#include "support/danifica.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kAviso =
    QStringLiteral("O banco de dados não foi encontrado, por favor localize-o clicando na última linha de backup.");

// What the start says of the file before it offers the restore.
QString mensagemDanificado(const QString &banco, const QString &bkp, const QString &guardado)
{
    const QString copia =
        bkp.isEmpty()
            ? QStringLiteral("Não há cópia de segurança na pasta BKP (o programa a faz ao sair pelo botão \"Sair\"). "
                             "Se tiver outra cópia do banco de dados, escolha-a na janela de arquivos que se abrirá a "
                             "seguir.")
            : QStringLiteral("A cópia de segurança que o programa faz ao sair pelo botão \"Sair\" está em:\n") + bkp +
                  QStringLiteral("\nPara voltar a ela, na janela de arquivos que se abrirá a seguir suba um nível, "
                                 "abra a pasta BKP e escolha o arquivo BDACORVANDEL.mdb.");
    return QStringLiteral("O arquivo do banco de dados está danificado (ou a senha do banco de dados nas "
                          "configurações não é a dele) e não pode ser aberto:\n") +
           banco + QStringLiteral("\n\n") + copia +
           QStringLiteral("\n\nO arquivo danificado não será apagado: depois que uma cópia boa for escolhida, ele "
                          "ficará guardado na mesma pasta como ") +
           guardado + QStringLiteral(". Se a escolha for cancelada, o programa será encerrado sem mudar nada.");
}

QString canceladoTexto()
{
    return QStringLiteral("O banco de dados não foi localizado!\nPara maiores informações contate o nosso suporte:\n") +
           configuracao().contatoSuporte;
}

QString recusaTexto()
{
    return QStringLiteral("Ocorreu um erro ao acessar o banco de dados\nPara maiores informações consulte o nosso "
                          "suporte:\n") +
           configuracao().contatoSuporte;
}

} // namespace

class TestPartida : public QObject, public AmbienteJanelas {
    Q_OBJECT

    QComboBox *usuario(UsrLogin &w) { return w.findChild<QComboBox *>(QStringLiteral("Combo5")); }

    // The earlier exit's copy in "BKP", with the church it was made with.
    QByteArray fazCopiaDeSeguranca()
    {
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DA COPIA')"));
        if (!QDir().mkpath(pastaBackup()) || !QFile::copy(pasta->dbPath(), caminhoBackup()))
            return QByteArray();
        return conteudo(caminhoBackup());
    }
    // The database file damaged as `dano` says, or the settings given another key.
    bool danifica(const QString &dano)
    {
        if (dano == QLatin1String("metade"))
            return truncaArquivo(pasta->dbPath());
        if (dano == QLatin1String("final"))
            return truncaArquivo(pasta->dbPath(), 100);
        if (dano == QLatin1String("primeira"))
            return danificaPrimeiraPagina(pasta->dbPath());
        if (dano == QLatin1String("vazio"))
            return escreve(pasta->dbPath(), QByteArray());
        Configuracao c = configuracao();
        c.senhaBanco = QStringLiteral("000000");
        defineConfiguracao(c);
        return true;
    }
    QStringList guardados() const
    {
        return QDir(pasta->path()).entryList({QStringLiteral("*danificado*")}, QDir::AllEntries | QDir::Hidden);
    }

private slots:
    void init() { novoAmbiente(); }
    void cleanup()
    {
        fechaPrincipais();
        fimAmbiente();
    }

    // A sound copy picked: the damaged file moves aside under a free name,
    // never over an earlier one, the copy takes its place, and the login goes
    // on with it as with any file.
    void aDamagedFileLeadsToTheCopy_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<int>("guardadosAntes");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("cut to half") << QStringLiteral("metade") << 0 << QStringLiteral("BDACORVANDEL.danificado.mdb");
        QTest::newRow("last page cut short") << QStringLiteral("final") << 0
                                             << QStringLiteral("BDACORVANDEL.danificado.mdb");
        QTest::newRow("first page") << QStringLiteral("primeira") << 0 << QStringLiteral("BDACORVANDEL.danificado.mdb");
        QTest::newRow("emptied") << QStringLiteral("vazio") << 0 << QStringLiteral("BDACORVANDEL.danificado.mdb");
        QTest::newRow("cut to half, one kept before") << QStringLiteral("metade") << 1
                                                      << QStringLiteral("BDACORVANDEL.danificado-2.mdb");
        QTest::newRow("first page, two kept before") << QStringLiteral("primeira") << 2
                                                     << QStringLiteral("BDACORVANDEL.danificado-3.mdb");
    }
    void aDamagedFileLeadsToTheCopy()
    {
        QFETCH(QString, dano);
        QFETCH(int, guardadosAntes);
        QFETCH(QString, guardado);
        const QByteArray copia = fazCopiaDeSeguranca();
        QVERIFY(!copia.isEmpty());
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DEPOIS DA COPIA')"));
        QVERIFY(danifica(dano));
        const QByteArray danificado = conteudo(pasta->dbPath());
        QStringList anteriores;
        for (int i = 1; i <= guardadosAntes; ++i) {
            anteriores << (i == 1 ? QStringLiteral("BDACORVANDEL.danificado.mdb")
                                  : QStringLiteral("BDACORVANDEL.danificado-%1.mdb").arg(i));
            QVERIFY(escreve(pasta->file(anteriores.constLast()), QByteArray("kept before ") + QByteArray::number(i)));
        }
        tela->files << caminhoBackup();

        UsrLogin w;
        QCOMPARE(tela->messages.size(), 2);
        const MessageShown &m = tela->messages.at(0);
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(m.text, mensagemDanificado(pasta->dbPath(), caminhoBackup(), guardado));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(tela->messages.at(1).text, kAviso);
        QCOMPARE(tela->messages.at(1).icon, MsgIcon::None);
        QCOMPARE(tela->fileDialogs.size(), 1);
        QCOMPARE(QDir::cleanPath(tela->fileDialogs.at(0).initialFolder), QDir::cleanPath(pasta->file(QStringLiteral("BKP_Dados"))));
        QCOMPARE(tela->ended, 0);

        // The copy in place, as the load step's upgrade left it: its salt, its
        // church, and not the one stored after it.
        QCOMPARE(conteudo(pasta->dbPath()).left(16), copia.left(16));
        QCOMPARE(pasta->query(QStringLiteral("select group_concat(Igreja, '|') from TbIgrejas")),
                 QStringLiteral("IGREJA DA COPIA"));
        QCOMPARE(pasta->query(QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
        QCOMPARE(conteudo(caminhoBackup()), copia);
        QCOMPARE(conteudo(pasta->file(guardado)), danificado);
        for (int i = 0; i < anteriores.size(); ++i)
            QCOMPARE(conteudo(pasta->file(anteriores.at(i))), QByteArray("kept before ") + QByteArray::number(i + 1));
        QCOMPARE(guardados().size(), guardadosAntes + 1);

        // The login goes on with the copy: its lists, no report, and a login.
        QVERIFY(!cn().isOpen());
        QCOMPARE(w.textoIgreja(), QStringLiteral("IGREJA DA COPIA"));
        QCOMPARE(usuario(w)->count(), 1);
        QCOMPARE(w.contaEscolhida(), QStringLiteral("secretaria"));
        QCOMPARE(w.listaSenhas().size(), 1);
        QVERIFY(mostraAtiva(&w));
        digita(w.findChild<QLineEdit *>(QStringLiteral("txtSenha")), QStringLiteral("igreja"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdLogin")), Qt::LeftButton);
        QVERIFY(w.principal());
        QCOMPARE(tela->messages.size(), 2);
        QCOMPARE(tela->fileDialogs.size(), 1);
    }

    // A cancel ends the program as a cancelled restore does, and a refused
    // pick (the copy damaged too, or a key that opens no copy) is said so and
    // the pick offered again: in every case the damaged file stays as it was.
    void nothingMovesWithoutASoundCopy_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("copia"); // in BKP: "boa", "danificada" or "nenhuma"
        QTest::addColumn<bool>("escolheCopia");
        QTest::newRow("cut to half, cancelled") << QStringLiteral("metade") << QStringLiteral("boa") << false;
        QTest::newRow("first page, cancelled") << QStringLiteral("primeira") << QStringLiteral("boa") << false;
        QTest::newRow("wrong key, cancelled") << QStringLiteral("chave") << QStringLiteral("boa") << false;
        QTest::newRow("wrong key, the copy refused") << QStringLiteral("chave") << QStringLiteral("boa") << true;
        QTest::newRow("first page, a damaged copy refused")
            << QStringLiteral("primeira") << QStringLiteral("danificada") << true;
        QTest::newRow("cut to half, no copy in BKP") << QStringLiteral("metade") << QStringLiteral("nenhuma") << false;
    }
    void nothingMovesWithoutASoundCopy()
    {
        QFETCH(QString, dano);
        QFETCH(QString, copia);
        QFETCH(bool, escolheCopia);
        pasta->exec(QStringLiteral("insert into TBMembros (Membro) values ('MEMBRO')"));
        QVERIFY(!fazCopiaDeSeguranca().isEmpty());
        if (copia == QLatin1String("danificada"))
            QVERIFY(danificaTabela(caminhoBackup(), QStringLiteral("TBMembros")));
        else if (copia == QLatin1String("nenhuma"))
            QVERIFY(QFile::remove(caminhoBackup()));
        const QByteArray copiaAntes = conteudo(caminhoBackup());
        if (escolheCopia)
            tela->files << caminhoBackup();
        QVERIFY(danifica(dano));
        const QByteArray banco = conteudo(pasta->dbPath());

        UsrLogin w;
        QVERIFY(tela->messages.size() >= 3);
        QCOMPARE(tela->messages.at(0).text,
                 mensagemDanificado(pasta->dbPath(), copia == QLatin1String("nenhuma") ? QString() : caminhoBackup(),
                                    QStringLiteral("BDACORVANDEL.danificado.mdb")));
        QCOMPARE(tela->messages.at(0).icon, MsgIcon::Exclamation);
        QCOMPARE(tela->messages.at(1).text, kAviso);
        int i = 2;
        if (escolheCopia) {
            QCOMPARE(tela->messages.at(i).text, recusaTexto());
            QCOMPARE(tela->messages.at(i).icon, MsgIcon::Exclamation);
            ++i;
        }
        QCOMPARE(tela->messages.at(i).text, canceladoTexto());
        QCOMPARE(tela->fileDialogs.size(), escolheCopia ? 2 : 1);
        QCOMPARE(tela->ended, 1);
        // The seam returns from the end of the program (the real one does
        // not): the file stays untouched whatever the load step does next.
        QCOMPARE(conteudo(pasta->dbPath()), banco);
        QCOMPARE(guardados(), QStringList());
        QCOMPARE(conteudo(caminhoBackup()), copiaAntes);
    }

    // A file damaged in a page the opening does not read starts as before:
    // the login works and nothing is said or moved.
    void aMemberPageDamagedStartsAsBefore()
    {
        pasta->exec(QStringLiteral("insert into TBMembros (Membro) values ('MEMBRO')"));
        QVERIFY(danificaTabela(*pasta, QStringLiteral("TBMembros")));
        UsrLogin w;
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(tela->fileDialogs.isEmpty());
        QCOMPARE(usuario(w)->count(), 1);
        QCOMPARE(guardados(), QStringList());
    }
};

QTEST_MAIN(TestPartida)
#include "test_partida.moc"
