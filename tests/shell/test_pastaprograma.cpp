// The build's layout of the program folder: the delivered settings and
// database go only where the folder has none, a rebuild keeps the user's
// records and settings as they are, and every file is the owner's alone.

#include "data/database.h"
#include "data/settings.h"
#include "pastaprograma_teste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessavar;

namespace {

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Read and written by the owner, nothing for anyone else.
bool soDoDono(const QString &caminho)
{
    const QFileDevice::Permissions p = QFile::permissions(caminho);
    const QFileDevice::Permissions outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & outros) == 0 && (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner);
}

} // namespace

class TestPastaPrograma : public QObject {
    Q_OBJECT

private slots:
    void rebuildKeepsRecordsAndSettings()
    {
        QTemporaryDir dir;
        const QString pasta = dir.filePath(QStringLiteral("programa"));
        const QString ini = QDir(pasta).filePath(QStringLiteral("Tessavar.ini"));
        const QString banco = QDir(pasta).filePath(QStringLiteral("BDACORVANDEL.mdb"));
        QString saida;

        QVERIFY2(test::dispoePastaPrograma(pasta, &saida), qPrintable(saida));
        QVERIFY(QFileInfo(QDir(pasta).filePath(QStringLiteral("BKP_Dados"))).isDir());
        QVERIFY(QFileInfo(ini).isFile());
        QVERIFY(QFileInfo(banco).isFile());
        QVERIFY(soDoDono(ini));
        QVERIFY(soDoDono(banco));
        QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("BDACORVANDEL.mdb"), QStringLiteral("BKP_Dados"),
                              QStringLiteral("Tessavar.ini")}));

        // The user's records and an edited setting.
        Configuracao c;
        QString mensagem;
        QVERIFY2(carregaConfiguracao(ini, c, mensagem), qPrintable(mensagem));
        {
            Connection cx;
            cx.open(banco, c.senhaBanco);
            cx.execute(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA DA SECRETARIA')"));
        }
        QByteArray editado = conteudo(ini);
        editado.replace("Contato=", "Contato=Pastor Silas - ");
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(editado);
        }
        const QByteArray bancoAntes = conteudo(banco);

        QVERIFY2(test::dispoePastaPrograma(pasta, &saida), qPrintable(saida));
        QCOMPARE(conteudo(ini), editado);
        QCOMPARE(conteudo(banco), bancoAntes);
        {
            Connection cx;
            cx.open(banco, c.senhaBanco);
            QCOMPARE(cx.scalar(QStringLiteral("select Igreja from TbIgrejas")).toString(),
                     QStringLiteral("IGREJA DA SECRETARIA"));
        }
        QVERIFY(soDoDono(ini));
        QVERIFY(soDoDono(banco));

        // A folder that lost its database gets the delivered one again, keyed
        // with the password of the settings it holds; the settings stay.
        QVERIFY(QFile::remove(banco));
        QVERIFY2(test::dispoePastaPrograma(pasta, &saida), qPrintable(saida));
        QCOMPARE(conteudo(ini), editado);
        QVERIFY(soDoDono(banco));
        Connection cx;
        cx.open(banco, c.senhaBanco);
        QVERIFY(ehBancoDoPrograma(cx));
        QCOMPARE(cx.scalar(QStringLiteral("select count(*) from TbIgrejas")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPastaPrograma)
#include "test_pastaprograma.moc"
