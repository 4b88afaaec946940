#include "church/blocolinhas.h"

#include "data/database.h"

namespace tessavar {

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
    if (d_->naLinha >= d_->colunas)
        return;
    d_->bytes.append(utf8);
    d_->abertas.append(utf8.isNull() ? -1 - d_->bytes.size() : d_->bytes.size());
    ++d_->naLinha;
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
    while (d_->naLinha < d_->colunas) {
        d_->abertas.append(-1 - d_->bytes.size());
        ++d_->naLinha;
    }
    d_->fins.append(d_->abertas);
    d_->abertas.clear();
    d_->naLinha = 0;
}

QString BlocoLinhas::texto(int linha, int coluna) const
{
    if (linha < 0 || linha >= linhas() || coluna < 0 || coluna >= colunas())
        return QString();
    const auto fimDe = [this](qsizetype k) {
        const qsizetype f = d_->fins.at(k);
        return f < 0 ? -1 - f : f;
    };
    const qsizetype k = qsizetype(linha) * d_->colunas + coluna;
    if (d_->fins.at(k) < 0)
        return QString();
    const qsizetype inicio = k > 0 ? fimDe(k - 1) : 0;
    return QString::fromUtf8(QByteArrayView(d_->bytes.constData() + inicio, fimDe(k) - inicio));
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
