// The one look that tells a sound database of this program, on a small file
// damaged in every one of its pages in turn (at its start, its middle and its
// end), cut short at every page, and opened with another key: each is found,
// and the sound file stays sound. The start, a pick and the exit all take
// their word from it.

#include "data/connection.h"
#include "data/verificacao.h"
#include "support/danifica.h"
#include "support/testfolder.h"

#include <QFile>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

class TestVerificacao : public QObject {
    Q_OBJECT

    TestFolder *pasta = nullptr;
    QByteArray sao;
    qint64 pagina = 0;
    qint64 paginas = 0;

    // The damaged file written in the database's place, and what the look finds.
    EstadoBanco examina(const QByteArray &dados, Exame exame = Exame::Paginas, Achado *achado = nullptr)
    {
        if (!escreve(pasta->dbPath(), dados))
            return EstadoBanco::Sao; // fails the caller's comparison
        return examinaBanco(pasta->dbPath(), senhaTeste(), exame, achado);
    }

private slots:
    void initTestCase()
    {
        // Members enough to give their table pages of its own, and every page
        // in use: a free page could be damaged and harm nothing.
        pasta = new TestFolder();
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        c.execute(QStringLiteral("BEGIN"));
        for (int i = 1; i <= 120; ++i)
            c.execute(QStringLiteral("insert into TBMembros (Membro, Mae, Ativo, contagem) values (?, 'MARIA', 'SIM', '1')"),
                      {QStringLiteral("MEMBRO %1 DA SILVA").arg(i)});
        c.execute(QStringLiteral("COMMIT"));
        c.execute(QStringLiteral("VACUUM"));
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA freelist_count")).toLongLong(), 0LL);
        pagina = c.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        paginas = c.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        c.close();
        sao = conteudo(pasta->dbPath());
        QVERIFY(paginas > 20);
        QCOMPARE(qint64(sao.size()), pagina * paginas);
    }
    void cleanupTestCase() { delete pasta; }

    void aSoundFileIsSound()
    {
        QCOMPARE(examina(sao, Exame::Abertura), EstadoBanco::Sao);
        Achado achado = Achado::Paginas;
        QCOMPARE(examina(sao, Exame::Paginas, &achado), EstadoBanco::Sao);
        QCOMPARE(achado, Achado::Sao);
    }

    void everyPageDamagedIsFound_data()
    {
        QTest::addColumn<int>("onde"); // bytes from the page's start; negative: from its end
        QTest::newRow("its start") << 0;
        QTest::newRow("its middle") << -1;
        QTest::newRow("its last bytes") << -16;
    }
    void everyPageDamagedIsFound()
    {
        QFETCH(int, onde);
        for (qint64 p = 0; p < paginas; ++p) {
            const qint64 deslocamento = onde == -1 ? pagina / 2 : onde < 0 ? pagina + onde : onde;
            const QByteArray onde_ = QByteArray("page ") + QByteArray::number(p + 1);
            QVERIFY(escreve(pasta->dbPath(), sao));
            QVERIFY(invertePosicao(pasta->dbPath(), p * pagina + deslocamento));
            QVERIFY2(examinaBanco(pasta->dbPath(), senhaTeste(), Exame::Paginas) == EstadoBanco::Danificado,
                     onde_.constData());
        }
    }

    void everyCutIsFound()
    {
        // Cut at each page's start and inside it, the emptied file too.
        for (qint64 p = 0; p < paginas; ++p) {
            for (const qint64 tamanho : {p * pagina, p * pagina + pagina / 2}) {
                const QByteArray onde = QByteArray("cut to ") + QByteArray::number(tamanho);
                QVERIFY2(examina(sao.left(int(tamanho))) == EstadoBanco::Danificado, onde.constData());
            }
        }
    }

    void anotherKeyOpensNothing()
    {
        QVERIFY(escreve(pasta->dbPath(), sao));
        Achado achado = Achado::Sao;
        QCOMPARE(examinaBanco(pasta->dbPath(), senhaTeste() + QStringLiteral("0"), Exame::Paginas, &achado),
                 EstadoBanco::Danificado);
        QCOMPARE(achado, Achado::NaoAbre);
        // The file itself is untouched by the look.
        QCOMPARE(conteudo(pasta->dbPath()), sao);
    }

    void aMissingFileIsNoVerdict()
    {
        QCOMPARE(examinaBanco(pasta->file(QStringLiteral("nenhum.mdb")), senhaTeste(), Exame::Paginas),
                 EstadoBanco::Incerto);
        QVERIFY(!QFile::exists(pasta->file(QStringLiteral("nenhum.mdb"))));
    }
};

QTEST_GUILESS_MAIN(TestVerificacao)
#include "test_verificacao.moc"
