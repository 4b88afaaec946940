#pragma once
// The eight kinds of movement of the movement window as one table: for each
// kind its option, its name box and the list that fills it, the panel it
// shows, how the shared panel looks, where its year comes from, and what
// "Registar" writes (the columns with their sources, the rows, the officer
// look-up, the confirmation). The window reads this table and nothing else
// tells one kind from another.

#include <QString>
#include <QVector>

namespace tessavar {

// One column a recording writes, and where its value comes from.
struct ColunaMovimento {
    enum class Fonte {
        Fixo,  // `valor` itself
        Data,  // the date of the picker named `valor`, dd/mm/yyyy
        Texto, // the text of the box named `valor`, as typed
        Ano,   // the text of the year box
    };
    QString coluna;
    Fonte fonte = Fonte::Fixo;
    QString valor;
};

// What a recording does with the member's officer rows.
enum class Oficiais {
    Nenhum,   // no look-up
    Consulta, // the look-up runs; its result is not used
    Inativa,  // the look-up runs; a member found serving stops serving
};

// One recording of a kind. The exclusion kind has two, told apart by the
// shared panel's option.
struct RegistroMovimento {
    QString opcaoPainel;   // the shared panel's option it needs ("" none)
    bool todasAsLinhas;    // a typed name writes every row of that name, else the first
    Oficiais oficiais;
    QVector<ColunaMovimento> colunas; // in the order they are set
    // The confirmation is antes + the name + depois; no confirmation when both are empty.
    QString antes;
    QString depois;
};

// The panels below the name row, by object name.
enum class Painel { Profissao, Transferencia, Compartilhado, Reativacao };

// The option row of the shared panel.
enum class OpcoesPainel {
    Nenhuma,        // all three hidden
    ExclusaoOuRol,  // "Exclusão" and "Rol em Separado" shown, each keeping its state
    SoExclusao,     // "Exclusão" shown and chosen, "Rol em Separado" un-chosen and hidden
    Falecimento,    // "Falecimento" alone, at the left end of the row
};

struct Movimento {
    QString opcao;     // object name of the kind's option
    QString legenda;   // its caption
    QString caixaNome; // the name box it shows
    QString condicao;  // which TBMembros rows its list holds (a WHERE clause)
    Painel painel;
    OpcoesPainel opcoes;  // shared panel only
    QString legendaData;  // shared panel only: the date caption
    QString dataAno;      // the picker whose year goes into the year box ("" none)
    QVector<RegistroMovimento> registros;
};

// The kinds in screen order, top to bottom, left to right.
const QVector<Movimento> &movimentos();

// The text of a caption followed by a row of dots.
QString comPontos(const QString &texto, int pontos);

} // namespace tessavar
