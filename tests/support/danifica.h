#pragma once
// A file's bytes, read and written whole, and a database file damaged on the
// disk as a failing disk or an interrupted copy leaves it: bytes altered in a
// page, or the file cut short. An encrypted page whose bytes changed fails its
// check when it is read.

#include "data/connection.h"
#include "support/testfolder.h"

#include <QFile>
#include <QString>

namespace tessavar::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file made to hold exactly these bytes.
inline bool escreve(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size();
}

// 16 bytes at `posicao` of the file, inverted.
inline bool invertePosicao(const QString &arquivo, qint64 posicao)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(posicao))
        return false;
    QByteArray trecho = f.read(16);
    for (char &c : trecho)
        c = static_cast<char>(~c);
    return trecho.size() == 16 && f.seek(posicao) && f.write(trecho) == 16;
}

// Bytes in the middle of the first page of a table (its root page, found
// through a plain read before the damage).
inline bool danificaTabela(const QString &arquivo, const QString &tabela)
{
    qint64 pagina = 0;
    qint64 raiz = 0;
    {
        Connection c;
        c.open(arquivo, senhaTeste());
        pagina = c.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        raiz = c.scalar(QStringLiteral("select rootpage from sqlite_master where name = ?"), {tabela}).toLongLong();
    }
    return pagina > 0 && raiz > 1 && invertePosicao(arquivo, (raiz - 1) * pagina + pagina / 2);
}
inline bool danificaTabela(const TestFolder &pasta, const QString &tabela)
{
    return danificaTabela(pasta.dbPath(), tabela);
}

// Bytes of the first page past its salt: the file no longer opens.
inline bool danificaPrimeiraPagina(const QString &arquivo)
{
    return invertePosicao(arquivo, 100);
}

// The file cut short by `menos` bytes, or to half its length when none given.
inline bool truncaArquivo(const QString &arquivo, qint64 menos = -1)
{
    QFile f(arquivo);
    const qint64 tamanho = f.size();
    return tamanho > 0 && f.resize(menos < 0 ? tamanho / 2 : tamanho - menos);
}

} // namespace tessavar::test
