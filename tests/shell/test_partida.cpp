// The start on a database file that is there but damaged anywhere (every
// page is read), or that the settings' key does not open: one message naming
// the file and the copy in "BKP", the restore offered, and the damaged file
// kept beside the copy that takes its place; a cancel or a copy that cannot
// be put in place moves nothing.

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

// What the start says of the file before it offers the restore: a file the
// key does not open may be another key's, and only then is that said.
QString mensagemDanificado(const QString &banco, const QString &bkp, const QString &guardado, bool naoAbre)
{
    const QString copia =
        bkp.isEmpty()
            ? QStringLiteral("Não há cópia de segurança na pasta BKP (o programa a faz ao sair pelo botão \"Sair\"). "
                             "Se tiver outra cópia do banco de dados, escolha-a na janela de arquivos que se abrirá a "
                             "seguir.")
            : QStringLiteral("A cópia de segurança que o programa faz ao sair pelo botão \"Sair\" está em:\n") + bkp +
                  QStringLiteral("\nPara voltar a ela, na janela de arquivos que se abrirá a seguir suba um nível, "
                                 "abra a pasta BKP e escolha o arquivo BDACORVANDEL.mdb.");
    const QString dano = naoAbre ? QStringLiteral("O arquivo do banco de dados está danificado (ou a senha do banco de "
                                                  "dados nas configurações não é a dele) e não pode ser aberto:\n")
                                 : QStringLiteral("O arquivo do banco de dados está danificado e não pode ser usado:\n");
    return dano + banco + QStringLiteral("\n\n") + copia +
           QStringLiteral("\n\nO arquivo danificado não será apagado: depois que uma cópia boa for escolhida, ele "
                          "ficará guardado na mesma pasta como ") +
           guardado + QStringLiteral(". Se a escolha for cancelada, o programa será encerrado sem mudar nada.");
}

QString canceladoTexto()
{
    return QStringLiteral("Nenhuma cópia foi escolhida. O arquivo danificado do banco de dados foi deixado como "
                          "estava, e o programa será encerrado.\nPara maiores informações contate o nosso suporte:\n") +
           configuracao().contatoSuporte;
}

QString recusaTexto(const QString &porque)
{
    return QStringLiteral("Ocorreu um erro ao acessar o banco de dados\nPara maiores informações consulte o nosso "
                          "suporte:\n") +
           configuracao().contatoSuporte + QStringLiteral("\n\n") + porque;
}

// Why a pick was refused, as the refusal's last paragraph says it.
const QString kDanificada = QStringLiteral("O arquivo escolhido está danificado.");
const QString kNaoAbre = QStringLiteral("O arquivo escolhido está danificado ou não é um banco de dados deste "
                                        "programa, ou então a senha do banco de dados nas configurações não é a dele.");
const QString kSemLugar = QStringLiteral("Não foi possível gravar na pasta do programa (ela pode não permitir "
                                         "gravação, ou o disco pode estar cheio): por isso a cópia escolhida não pôde "
                                         "ser colocada no lugar do banco de dados.");

// Whether a message speaks of a file not found: none of a damaged start may.
bool falaDeArquivoNaoAchado(const QString &texto)
{
    return texto.contains(QStringLiteral("não foi encontrado")) || texto.contains(QStringLiteral("não foi localizado"));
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
        // A page of a table, which opening the file does not read.
        if (dano.startsWith(QLatin1String("TB"), Qt::CaseInsensitive))
            return danificaTabela(*pasta, dano);
        Configuracao c = configuracao();
        c.senhaBanco = QStringLiteral("000000");
        defineConfiguracao(c);
        return true;
    }
    // Whether the key opens nothing of the file so damaged.
    static bool naoAbre(const QString &dano)
    {
        return dano == QLatin1String("primeira") || dano == QLatin1String("chave");
    }
    void semArquivoNaoAchado()
    {
        for (const MessageShown &m : std::as_const(tela->messages))
            QVERIFY2(!falaDeArquivoNaoAchado(m.text), qPrintable(m.text));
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
        QTest::newRow("a page of TBSenha") << QStringLiteral("TBSenha") << 0
                                           << QStringLiteral("BDACORVANDEL.danificado.mdb");
        QTest::newRow("a page of TbIgrejas") << QStringLiteral("TbIgrejas") << 0
                                             << QStringLiteral("BDACORVANDEL.danificado.mdb");
        QTest::newRow("a page of TBMembros") << QStringLiteral("TBMembros") << 0
                                             << QStringLiteral("BDACORVANDEL.danificado.mdb");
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
        pasta->exec(QStringLiteral("insert into TBMembros (Membro) values ('MEMBRO')"));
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
        // The message that names the file is the notice before the dialog.
        QCOMPARE(tela->messages.size(), 1);
        const MessageShown &m = tela->messages.at(0);
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(m.text, mensagemDanificado(pasta->dbPath(), caminhoBackup(), guardado, naoAbre(dano)));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(tela->fileDialogs.size(), 1);
        semArquivoNaoAchado();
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
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->fileDialogs.size(), 1);
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from TBMembros")), QStringLiteral("1"));
    }

    // A cancel ends the program, saying that the damaged file was left as
    // it was, and a refused pick (the copy damaged too, or a key that opens
    // no copy) is said so, with why, and the pick offered again: in every
    // case the damaged file stays as it was.
    void nothingMovesWithoutASoundCopy_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("copia"); // in BKP: "boa", "danificada" or "nenhuma"
        QTest::addColumn<QString>("porque"); // why the copy picked is refused; empty: none picked
        QTest::newRow("cut to half, cancelled") << QStringLiteral("metade") << QStringLiteral("boa") << QString();
        QTest::newRow("first page, cancelled") << QStringLiteral("primeira") << QStringLiteral("boa") << QString();
        QTest::newRow("a page of TBSenha, cancelled") << QStringLiteral("TBSenha") << QStringLiteral("boa") << QString();
        QTest::newRow("wrong key, cancelled") << QStringLiteral("chave") << QStringLiteral("boa") << QString();
        QTest::newRow("wrong key, the copy refused") << QStringLiteral("chave") << QStringLiteral("boa") << kNaoAbre;
        QTest::newRow("first page, a damaged copy refused")
            << QStringLiteral("primeira") << QStringLiteral("danificada") << kDanificada;
        QTest::newRow("a page of TBSenha, a damaged copy refused")
            << QStringLiteral("TBSenha") << QStringLiteral("danificada") << kDanificada;
        QTest::newRow("cut to half, no copy in BKP") << QStringLiteral("metade") << QStringLiteral("nenhuma") << QString();
    }
    void nothingMovesWithoutASoundCopy()
    {
        QFETCH(QString, dano);
        QFETCH(QString, copia);
        QFETCH(QString, porque);
        pasta->exec(QStringLiteral("insert into TBMembros (Membro) values ('MEMBRO')"));
        QVERIFY(!fazCopiaDeSeguranca().isEmpty());
        if (copia == QLatin1String("danificada"))
            QVERIFY(danificaTabela(caminhoBackup(), QStringLiteral("TBMembros")));
        else if (copia == QLatin1String("nenhuma"))
            QVERIFY(QFile::remove(caminhoBackup()));
        const QByteArray copiaAntes = conteudo(caminhoBackup());
        if (!porque.isEmpty())
            tela->files << caminhoBackup();
        QVERIFY(danifica(dano));
        const QByteArray banco = conteudo(pasta->dbPath());

        UsrLogin w;
        QVERIFY(tela->messages.size() >= 2);
        QCOMPARE(tela->messages.at(0).text,
                 mensagemDanificado(pasta->dbPath(), copia == QLatin1String("nenhuma") ? QString() : caminhoBackup(),
                                    QStringLiteral("BDACORVANDEL.danificado.mdb"), naoAbre(dano)));
        QCOMPARE(tela->messages.at(0).icon, MsgIcon::Exclamation);
        int i = 1;
        if (!porque.isEmpty()) {
            QCOMPARE(tela->messages.at(i).text, recusaTexto(porque));
            QCOMPARE(tela->messages.at(i).icon, MsgIcon::Exclamation);
            ++i;
        }
        QCOMPARE(tela->messages.at(i).text, canceladoTexto());
        QCOMPARE(tela->messages.at(i).icon, MsgIcon::Exclamation);
        QCOMPARE(tela->fileDialogs.size(), porque.isEmpty() ? 1 : 2);
        QCOMPARE(tela->ended, 1);
        semArquivoNaoAchado();
        // The seam returns from the end of the program (the real one does
        // not): the file stays untouched whatever the load step does next.
        QCOMPARE(conteudo(pasta->dbPath()), banco);
        QCOMPARE(guardados(), QStringList());
        QCOMPARE(conteudo(caminhoBackup()), copiaAntes);
    }

    // A sound copy picked whose copy cannot be put in place (here its place
    // beside the file taken): the damaged file stays where it was, byte for
    // byte, with no second name; the refusal says why.
    void aCopyThatCannotBePutInPlaceLeavesTheDamagedFile()
    {
        const QByteArray copia = fazCopiaDeSeguranca();
        QVERIFY(!copia.isEmpty());
        QVERIFY(danifica(QStringLiteral("TBSenha")));
        const QByteArray banco = conteudo(pasta->dbPath());
        QVERIFY(QDir().mkpath(pasta->dbPath() + QStringLiteral(".restaurando")));
        tela->files << caminhoBackup();

        UsrLogin w;
        QVERIFY(tela->messages.size() >= 3);
        QCOMPARE(tela->messages.at(0).text, mensagemDanificado(pasta->dbPath(), caminhoBackup(),
                                                               QStringLiteral("BDACORVANDEL.danificado.mdb"), false));
        QCOMPARE(tela->messages.at(1).text, recusaTexto(kSemLugar));
        QCOMPARE(tela->messages.at(2).text, canceladoTexto());
        QCOMPARE(tela->fileDialogs.size(), 2);
        QCOMPARE(tela->ended, 1);
        semArquivoNaoAchado();
        QCOMPARE(conteudo(pasta->dbPath()), banco);
        QCOMPARE(guardados(), QStringList());
        QCOMPARE(conteudo(caminhoBackup()), copia);
    }
};

QTEST_MAIN(TestPartida)
#include "test_partida.moc"
