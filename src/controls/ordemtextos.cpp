#include "controls/ordemtextos.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QtEndian>
#include <QLocale>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace tessavar {

const QCollator &colacaoListas()
{
    static const QCollator c = [] {
        QCollator x(QLocale(QLocale::Portuguese, QLocale::Brazil));
        x.setCaseSensitivity(Qt::CaseInsensitive);
        x.setNumericMode(false);
        return x;
    }();
    return c;
}

namespace {

int compara(const QString &a, const QString &b)
{
    return colacaoListas().compare(a, b);
}

// The characters the cheap keys cover all lie below this code.
constexpr char16_t kLimite = 0x180;
// Texts longer than this take the collator's keys (a key's length fits an int).
constexpr qsizetype kMaiorTexto = 1 << 24;

// What the collator does with the texts most lists hold, read from the
// collator itself: each covered character weighs one base letter or sign
// (its primary weight, from 1), and within that, an accent rank (0 for none).
// Case is ignored, as the collator ignores it. Two texts then compare as the
// collator compares them when their primary weights compare first, the
// shorter run before a longer one it begins, and their accent ranks after.
struct Pesos {
    bool valida = false;
    std::array<quint8, kLimite> primario{}; // 0: not covered
    std::array<quint8, kLimite> acento{};
};

// Writes the key of `t` at `saida` (room for 2 * size + 1 bytes): the
// primary weights, a 0 below every weight, then the accent ranks without
// their trailing zeros. Byte order of two keys is then the collator's order.
// Returns the key's length, or -1 for a text with a character not covered.
int escreveChave(const Pesos &p, const QString &t, quint8 *saida)
{
    if (t.size() > kMaiorTexto)
        return -1;
    const QChar *s = t.constData();
    const int n = int(t.size());
    quint8 *acentos = saida + n + 1;
    int fim = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (u >= kLimite || p.primario[u] == 0)
            return -1;
        saida[i] = p.primario[u];
        acentos[i] = p.acento[u];
        if (acentos[i] != 0)
            fim = i + 1;
    }
    saida[n] = 0;
    return n + 1 + fim;
}

// The sign of the byte order of the keys of `a` and `b` (both covered).
int comparaPorChaves(const Pesos &p, const QString &a, const QString &b)
{
    std::vector<quint8> ka(2 * size_t(a.size()) + 1);
    std::vector<quint8> kb(2 * size_t(b.size()) + 1);
    ka.resize(size_t(escreveChave(p, a, ka.data())));
    kb.resize(size_t(escreveChave(p, b, kb.data())));
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

int sinal(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The middle dot: after an "L" the collator takes the two as one letter
// (as in "CEL·LA"), which no weight of its own could give.
constexpr char16_t kPontoMedio = 0xb7;

// The characters worth covering: printable ASCII, the Latin-1 signs with no
// decomposition, and the letters that are an ASCII letter with accents.
// Letters like "æ" or "ß" (several letters to the collator), "ª" (a letter
// written small), the soft hyphen (nothing to it) or the middle dot (one
// letter with the one before it) stay out.
bool candidato(char16_t u)
{
    if (u >= 0x20 && u <= 0x7e)
        return true;
    const QChar c(u);
    if (u >= 0xa1 && u <= 0xbf)
        return u != kPontoMedio && c.decompositionTag() == QChar::NoDecomposition &&
               c.category() != QChar::Other_Format;
    if (u < 0xc0 || u >= kLimite || c.decompositionTag() != QChar::Canonical)
        return false;
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    if (d.size() < 2 || d.at(0).unicode() >= 0x80 || !d.at(0).isLetter())
        return false;
    for (qsizetype i = 1; i < d.size(); ++i) {
        if (d.at(i).category() != QChar::Mark_NonSpacing)
            return false;
    }
    return true;
}

// Whether x and y weigh the same base letter: a later letter after x must
// outweigh any accent or case difference between them, and the other way.
bool mesmoPrimario(const QString &x, const QString &y)
{
    static const QString sondas[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int k = 0; k < 2; ++k) {
        const QString &menor = sondas[k];
        const QString &maior = sondas[k + 1];
        if (!(compara(x + maior, y + menor) > 0 && compara(x + menor, y + maior) < 0))
            return false;
    }
    return true;
}

// Groups of the same primary weight, each a list of accent ranks, each the
// characters of that rank; every one checked against the collator. Empty
// when anything does not behave as the keys assume.
using Grupos = std::vector<std::vector<QString>>;
std::vector<Grupos> agrupa()
{
    std::vector<QString> cs;
    for (char16_t u = 0x20; u < kLimite; ++u) {
        if (candidato(u))
            cs.push_back(QString(QChar(u)));
    }
    std::stable_sort(cs.begin(), cs.end(), [](const QString &a, const QString &b) { return compara(a, b) < 0; });
    std::vector<Grupos> grupos;
    for (const QString &c : cs) {
        if (grupos.empty() || !mesmoPrimario(grupos.back().front().front(), c)) {
            grupos.push_back({{c}});
            continue;
        }
        const int r = compara(grupos.back().back().front(), c);
        if (r > 0)
            return {};
        if (r == 0)
            grupos.back().back().push_back(c);
        else
            grupos.back().push_back({c});
    }
    if (grupos.size() > 254)
        return {};
    const QString maximo = grupos.back().front().front();
    for (size_t g = 0; g < grupos.size(); ++g) {
        if (grupos[g].size() > 255)
            return {};
        for (const std::vector<QString> &rank : grupos[g]) {
            for (const QString &c : rank) {
                // One weight each: none for an ignored character would put
                // c + the last letters above the next group; two would put
                // c below the previous group followed by the last letters.
                if (g > 0 && compara(c, grupos[g - 1].front().front() + maximo + maximo) <= 0)
                    return {};
                if (g + 1 < grupos.size() && compara(c + maximo + maximo, grupos[g + 1].front().front()) >= 0)
                    return {};
            }
        }
    }
    // An accent decides before anything that follows, whatever accent that is.
    for (const Grupos &g : grupos) {
        for (size_t k = 1; k < g.size(); ++k) {
            for (const Grupos &h : grupos) {
                if (compara(g[k - 1].front() + h.back().front(), g[k].front() + h.front().front()) >= 0)
                    return {};
            }
        }
    }
    return grupos;
}

// Texts built from the covered characters, each against a near variant (an
// accent or case changed, a character put in or taken out) or another text,
// must compare by their keys as by the collator.
bool confere(const Pesos &p, const std::vector<Grupos> &grupos)
{
    std::vector<QChar> todos;
    std::vector<std::vector<QChar>> doGrupo(grupos.size() + 1);
    for (size_t g = 0; g < grupos.size(); ++g) {
        for (const std::vector<QString> &rank : grupos[g]) {
            for (const QString &c : rank) {
                todos.push_back(c.at(0));
                doGrupo[g + 1].push_back(c.at(0));
            }
        }
    }
    quint32 semente = 20240611u;
    const auto sorteia = [&semente](size_t n) {
        semente = semente * 1664525u + 1013904223u;
        return size_t(semente >> 8) % n;
    };
    const auto texto = [&](size_t n) {
        QString t;
        for (size_t i = 0; i < n; ++i)
            t += todos[sorteia(todos.size())];
        return t;
    };
    for (int i = 0; i < 3000; ++i) {
        const QString a = texto(sorteia(7));
        QString b = a;
        const size_t jeito = sorteia(4);
        if (jeito == 0 && !b.isEmpty()) {
            for (int vezes = 0; vezes < 2; ++vezes) {
                const qsizetype pos = qsizetype(sorteia(size_t(b.size())));
                const std::vector<QChar> &outros = doGrupo[p.primario[b.at(pos).unicode()]];
                b[pos] = outros[sorteia(outros.size())];
            }
        } else if (jeito == 1) {
            b.insert(qsizetype(sorteia(size_t(b.size()) + 1)), todos[sorteia(todos.size())]);
        } else if (jeito == 2 && !b.isEmpty()) {
            b.remove(qsizetype(sorteia(size_t(b.size()))), 1);
        } else {
            b = texto(sorteia(7));
        }
        if (comparaPorChaves(p, a, b) != sinal(compara(a, b)))
            return false;
    }
    return true;
}

Pesos derivaPesos()
{
    Pesos p;
    const std::vector<Grupos> grupos = agrupa();
    if (grupos.empty())
        return p;
    for (size_t g = 0; g < grupos.size(); ++g) {
        for (size_t r = 0; r < grupos[g].size(); ++r) {
            for (const QString &c : grupos[g][r]) {
                p.primario[c.at(0).unicode()] = quint8(g + 1);
                p.acento[c.at(0).unicode()] = quint8(r);
            }
        }
    }
    p.valida = confere(p, grupos);
    return p;
}

const Pesos &pesos()
{
    static const Pesos p = derivaPesos();
    return p;
}

// A covered text's key in the batch's buffer: 8-byte words, most significant
// byte first, the last one padded with zeros; its first word at hand.
struct Entrada {
    quint64 primeira;
    size_t inicio;
    quint32 tamanho;
    int posicao;
};

// The byte order of two keys, a word at a time. Padding with zeros changes
// no order: a key never ends in a zero its own terminator does not account
// for, so no key is another with zeros appended.
int comparaEntradas(const quint64 *palavras, const Entrada &a, const Entrada &b)
{
    if (a.primeira != b.primeira)
        return a.primeira < b.primeira ? -1 : 1;
    const size_t n = (std::min(a.tamanho, b.tamanho) + 7) / 8;
    for (size_t i = 1; i < n; ++i) {
        const quint64 x = palavras[a.inicio + i];
        const quint64 y = palavras[b.inicio + i];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.tamanho < b.tamanho ? -1 : (a.tamanho > b.tamanho ? 1 : 0);
}

// Orders entries by their keys a byte at a time (most significant first),
// then by text code units, then by position (ascending or not); the keys
// share long beginnings ("MEMBRO 0...") that comparison sorts would read
// again and again.
class OrdenaChaves {
public:
    OrdenaChaves(const quint64 *palavras, const QStringList &textos, bool posicaoCrescente)
        : palavras_(palavras), textos_(textos), posicaoCrescente_(posicaoCrescente)
    {
    }

    void ordena(std::vector<Entrada> &v, std::vector<Entrada> &aux)
    {
        aux.resize(v.size());
        aux_ = aux.data();
        ordena(v.data(), v.data() + v.size(), 0);
    }

private:
    static constexpr size_t kPoucas = 32;

    bool menor(const Entrada &a, const Entrada &b) const
    {
        int r = comparaEntradas(palavras_, a, b);
        if (r == 0)
            r = textos_.at(a.posicao).compare(textos_.at(b.posicao));
        if (r != 0)
            return r < 0;
        return posicaoCrescente_ ? a.posicao < b.posicao : a.posicao > b.posicao;
    }
    void porComparacao(Entrada *ini, Entrada *fim) const
    {
        std::sort(ini, fim, [this](const Entrada &a, const Entrada &b) { return menor(a, b); });
    }
    // 0 past the key's end, else the byte + 1.
    unsigned digito(const Entrada &e, size_t d) const
    {
        if (d >= e.tamanho)
            return 0;
        const quint64 w = d < 8 ? e.primeira : palavras_[e.inicio + d / 8];
        return unsigned((w >> (56 - 8 * (d % 8))) & 0xffu) + 1;
    }
    // Entries equal in their first d key bytes. The largest bucket is taken
    // in the loop, the others by recursion, so the stack stays shallow.
    void ordena(Entrada *ini, Entrada *fim, size_t d)
    {
        while (size_t(fim - ini) > kPoucas) {
            std::array<size_t, 258> inicio{};
            for (const Entrada *e = ini; e != fim; ++e)
                ++inicio[digito(*e, d) + 1];
            const size_t n = size_t(fim - ini);
            if (inicio[1] == n) { // every key ends here: all equal
                porComparacao(ini, fim);
                return;
            }
            if (std::find(inicio.begin() + 2, inicio.end(), n) != inicio.end()) {
                ++d;
                continue;
            }
            for (size_t b = 1; b < inicio.size(); ++b)
                inicio[b] += inicio[b - 1];
            std::array<size_t, 258> livre = inicio;
            for (const Entrada *e = ini; e != fim; ++e)
                aux_[livre[digito(*e, d)]++] = *e;
            std::copy(aux_, aux_ + n, ini);
            porComparacao(ini, ini + inicio[1]);
            size_t maior = 1;
            for (size_t b = 2; b < 257; ++b) {
                if (inicio[b + 1] - inicio[b] > inicio[maior + 1] - inicio[maior])
                    maior = b;
            }
            for (size_t b = 1; b < 257; ++b) {
                if (b != maior)
                    ordena(ini + inicio[b], ini + inicio[b + 1], d + 1);
            }
            fim = ini + inicio[maior + 1];
            ini += inicio[maior];
            ++d;
        }
        porComparacao(ini, fim);
    }

    const quint64 *palavras_;
    const QStringList &textos_;
    const bool posicaoCrescente_;
    Entrada *aux_ = nullptr;
};

// The buffers of the last batch, kept: the lists reload often, and fresh
// buffers of that size cost their pages every time.
struct Memoria {
    std::vector<quint64> palavras;
    std::vector<Entrada> rapidos;
    std::vector<Entrada> aux;
};

// Orders `posicoes` by the collator's own keys, then the texts' code units,
// then the positions.
void ordenaPelaColacao(const QStringList &textos, std::vector<int> &posicoes, bool crescente)
{
    struct Chave {
        QCollatorSortKey chave;
        int posicao;
    };
    std::vector<Chave> v;
    v.reserve(posicoes.size());
    for (int i : posicoes)
        v.push_back({colacaoListas().sortKey(textos.at(i)), i});
    std::sort(v.begin(), v.end(), [&](const Chave &a, const Chave &b) {
        int r = a.chave.compare(b.chave);
        if (r == 0)
            r = textos.at(a.posicao).compare(textos.at(b.posicao));
        if (r != 0)
            return crescente ? r < 0 : r > 0;
        return a.posicao < b.posicao;
    });
    for (size_t i = 0; i < v.size(); ++i)
        posicoes[i] = v[i].posicao;
}

} // namespace

QString caracteresCobertos()
{
    QString out;
    const Pesos &p = pesos();
    for (char16_t u = 0; p.valida && u < kLimite; ++u) {
        if (p.primario[u] != 0)
            out += QChar(u);
    }
    return out;
}

QVector<int> ordemTextos(const QStringList &textos, Qt::SortOrder ordem)
{
    // Every path orders by the collation, then the code units, then the
    // input position: one strict order, so the result is the stable sort's.
    const bool crescente = ordem == Qt::AscendingOrder;
    const int n = int(textos.size());
    const Pesos &p = pesos();
    std::vector<int> lentos;
    static thread_local Memoria memoria;
    std::vector<Entrada> &rapidos = memoria.rapidos;
    std::vector<quint64> &palavras = memoria.palavras;
    rapidos.clear();
    if (p.valida) {
        size_t total = 0;
        for (const QString &t : textos)
            total += (2 * size_t(t.size()) + 8) / 8;
        palavras.resize(total);
        rapidos.reserve(size_t(n));
        size_t cursor = 0;
        for (int i = 0; i < n; ++i) {
            quint8 *bytes = reinterpret_cast<quint8 *>(palavras.data() + cursor);
            const int tamanho = escreveChave(p, textos.at(i), bytes);
            if (tamanho < 0) {
                lentos.push_back(i);
                continue;
            }
            const size_t usadas = (size_t(tamanho) + 7) / 8;
            std::fill(bytes + tamanho, bytes + 8 * usadas, quint8(0));
            for (size_t k = cursor; k < cursor + usadas; ++k)
                palavras[k] = qFromBigEndian(palavras[k]);
            rapidos.push_back({palavras[cursor], cursor, quint32(tamanho), i});
            cursor += usadas;
        }
    }
    // Texts outside the keys are placed one by one among the others with the
    // collator; when they are many, the collator's keys order the whole batch.
    if (!p.valida || lentos.size() * 16 > size_t(n)) {
        std::vector<int> todas(static_cast<size_t>(n));
        std::iota(todas.begin(), todas.end(), 0);
        ordenaPelaColacao(textos, todas, crescente);
        return QVector<int>(todas.begin(), todas.end());
    }
    // Descending is the ascending order of keys and texts, equal texts last
    // position first, read backwards.
    OrdenaChaves(palavras.data(), textos, crescente).ordena(rapidos, memoria.aux);
    if (!crescente)
        std::reverse(rapidos.begin(), rapidos.end());
    QVector<int> out;
    out.reserve(n);
    if (lentos.empty()) {
        for (const Entrada &e : rapidos)
            out << e.posicao;
        return out;
    }
    ordenaPelaColacao(textos, lentos, crescente);
    const auto precede = [&](int a, int b) {
        int r = compara(textos.at(a), textos.at(b));
        if (r == 0)
            r = textos.at(a).compare(textos.at(b));
        if (r != 0)
            return crescente ? r < 0 : r > 0;
        return a < b;
    };
    auto de = rapidos.cbegin();
    for (int lento : lentos) {
        const auto ate = std::partition_point(de, rapidos.cend(), [&](const Entrada &e) { return precede(e.posicao, lento); });
        for (; de != ate; ++de)
            out << de->posicao;
        out << lento;
    }
    for (; de != rapidos.cend(); ++de)
        out << de->posicao;
    return out;
}

} // namespace tessavar
