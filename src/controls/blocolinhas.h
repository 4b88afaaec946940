#pragma once
// Rows of texts read for a list, kept as one block: every text of every row
// in one UTF-8 buffer, each made a QString only when it is asked for. A list
// of 10,000 rows of 28 columns costs two allocations instead of 280,000.
#include <QByteArrayView>
#include <QSharedData>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

namespace tessavar {

class Recordset;

class BlocoLinhas {
public:
    // Rows of `colunas` texts (none: an empty block, which allocates nothing).
    explicit BlocoLinhas(int colunas = 0);

    int colunas() const { return d_ ? d_->colunas : 0; }
    // Rows ended with fechaLinha().
    int linhas() const { return d_ ? d_->fechadas : 0; }

    // The next text of the row being written (past the last column: dropped);
    // a null text reads back null, an empty one empty, as a field gives them.
    void poe(QByteArrayView utf8);
    void poe(QStringView texto);
    // A field of the recordset's current row, as field() gives it.
    void poe(const Recordset &r, int posicao);
    // Ends the row: the columns not given read null, as NULL fields do.
    void fechaLinha();

    QString texto(int linha, int coluna) const;
    // The same text as it is kept (UTF-8; null for a null text).
    QByteArrayView utf8(int linha, int coluna) const;
    QStringList linha(int linha) const;

private:
    struct Dados : QSharedData {
        int colunas = 0;
        int fechadas = 0;  // rows ended
        int naLinha = 0;   // texts given to the row being written
        std::string bytes; // every text, one after another
        // Where each text ends, row after row (as -1 - end for a null text).
        std::vector<qsizetype> fins;
        // Ends the text written last at the end of `bytes`.
        void fechaTexto(bool nulo);
    };
    // The block's data when the row being written takes one more text.
    Dados *textoAberto();
    QExplicitlySharedDataPointer<Dados> d_;
};

} // namespace tessavar
