/*
 * Keeps every text in one shared UTF-8 buffer, with a vector of end offsets in which a null text's
 * end is stored as -1 - end. Each poe appends one text to the open row through textoAberto, which
 * detaches the shared data first so copies already handed out keep their rows; fechaLinha pads the
 * missing columns as nulls. Reading finds a text's start at the previous text's end.
 */
#include "controls/blocolinhas.h"

#include "data/database.h"

#include <QStringEncoder>

namespace tessavar {

BlocoLinhas::BlocoLinhas(int colunas)
{
    if (colunas > 0) {
        d_ = new Dados;
        d_->colunas = colunas;
    }
}

BlocoLinhas::Dados *BlocoLinhas::textoAberto()
{
    if (!d_)
        return nullptr;
    // Rows already handed to a list never change under it.
    d_.detach();
    return d_->naLinha < d_->colunas ? d_.data() : nullptr;
}

void BlocoLinhas::Dados::fechaTexto(bool nulo)
{
    const auto fim = qsizetype(bytes.size());
    // A null text ending at 5 is kept as -6, and a null at 0 as -1, so a null never reads as an
    // empty text.
    fins.push_back(nulo ? -1 - fim : fim);
    ++naLinha;
}

void BlocoLinhas::poe(QByteArrayView utf8)
{
    Dados *d = textoAberto();
    if (!d)
        return;
    if (!utf8.isEmpty())
        d->bytes.append(utf8.data(), size_t(utf8.size()));
    d->fechaTexto(utf8.isNull());
}

void BlocoLinhas::poe(QStringView texto)
{
    Dados *d = textoAberto();
    if (!d)
        return;
    if (!texto.isEmpty()) {
        // Encoded straight into the buffer: at most three bytes a code unit.
        const size_t inicio = d->bytes.size();
        // Sized for the worst case, then cut back to where the encoder stopped.
        d->bytes.resize(inicio + 3 * size_t(texto.size()));
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const char *fim = utf8.appendToBuffer(d->bytes.data() + inicio, texto);
        d->bytes.resize(size_t(fim - d->bytes.data()));
    }
    d->fechaTexto(texto.isNull());
}

void BlocoLinhas::poe(const Recordset &r, int posicao)
{
    QByteArrayView v;
    // The field's own UTF-8 bytes are used when the recordset has them, with no QString in
    // between.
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
    // Each column not given is a null, zero-length text at the current end.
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
    // With 3 columns, row 1 column 2 is k = 5; it starts where text 4 ends, read back from -1 - f
    // if that text was null.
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
