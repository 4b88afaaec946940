/*
 * Keeps rows with a fixed number of columns as one UTF-8 byte buffer plus one end offset per cell,
 * so each cell's bytes run from the previous cell's end to its own. Cells are put in order with
 * poe, and fechaLinha closes a row by padding its missing cells as null. A null cell stores its
 * end as -1 - end, so a negative offset marks it while still telling where the next cell starts.
 */
#include "church/blocolinhas.h"

#include "data/database.h"

namespace tessavar {

// With zero or negative columns there is no data, and every later poe and fechaLinha does nothing.
BlocoLinhas::BlocoLinhas(int colunas)
{
    if (colunas > 0) {
        d_ = new Dados;
        d_->colunas = colunas;
    }
}

void BlocoLinhas::poe(QByteArrayView utf8)
{
    if (!d_)
        return;
    // Rows already handed to a list never change under it.
    d_.detach();
    Dados &d = *d_;
    // Once a row is full, further cells are dropped until fechaLinha.
    if (d.naLinha >= d.colunas)
        return;
    if (!utf8.isEmpty())
        d.bytes.append(utf8.data(), size_t(utf8.size()));
    const auto fim = qsizetype(d.bytes.size());
    // Example: "ab", null, "c" give bytes "abc" and ends 2, -3, 3; the null cell still records
    // where it ends, so the next cell can start there.
    d.fins.push_back(utf8.isNull() ? -1 - fim : fim);
    ++d.naLinha;
}

void BlocoLinhas::poe(QStringView texto)
{
    if (texto.isNull())
        poe(QByteArrayView());
    else
        poe(QByteArrayView(texto.toUtf8()));
}

void BlocoLinhas::poe(const Recordset &r, int posicao)
{
    QByteArrayView v;
    if (r.fieldUtf8(posicao, v))
        poe(v);
    else
        poe(QStringView(r.field(posicao)));
}

void BlocoLinhas::fechaLinha()
{
    if (!d_)
        return;
    d_.detach();
    Dados &d = *d_;
    const auto fim = qsizetype(d.bytes.size());
    for (; d.naLinha < d.colunas; ++d.naLinha)
        d.fins.push_back(-1 - fim);
    ++d.fechadas;
    d.naLinha = 0;
}

QByteArrayView BlocoLinhas::utf8(int linha, int coluna) const
{
    if (linha < 0 || linha >= linhas() || coluna < 0 || coluna >= colunas())
        return QByteArrayView();
    const auto fimDe = [this](qsizetype k) {
        const qsizetype f = d_->fins[size_t(k)];
        return f < 0 ? -1 - f : f;
    };
    const qsizetype k = qsizetype(linha) * d_->colunas + coluna;
    if (d_->fins[size_t(k)] < 0)
        return QByteArrayView();
    // With ends 2, -3, 3, cell 2 starts at -1 - (-3) = 2 and ends at 3, reading "c".
    const qsizetype inicio = k > 0 ? fimDe(k - 1) : 0;
    return QByteArrayView(d_->bytes.data() + inicio, fimDe(k) - inicio);
}

QString BlocoLinhas::texto(int linha, int coluna) const
{
    const QByteArrayView v = utf8(linha, coluna);
    // A null text reads null, an empty one empty.
    return v.isNull() ? QString() : QString::fromUtf8(v);
}

QStringList BlocoLinhas::linha(int linha) const
{
    QStringList l;
    l.reserve(colunas());
    for (int c = 0; c < colunas(); ++c)
        l << texto(linha, c);
    return l;
}

} // namespace tessavar
