// The row "Inativos e Movimentação" of the report window.

#include "reports/status/inativos.h"

#include "controls/listaregistros.h"
#include "data/consulta.h"
#include "data/sqlfunctions.h"

namespace tessavar {

namespace {

// The flags the member kinds select on: inactive, and the state's own flag.
QString inativosCom(const QString &colunas, const QString &flag)
{
    // Both conditions use LIKE with backslash as the escape character and are matched against the
    // patterns likePrefix builds. The columns follow codigo, so they become sub-items 1, 2 and so
    // on.
    return QStringLiteral("SELECT codigo, %1 FROM TBMembros WHERE Ativo LIKE ? ESCAPE '\\' AND %2 LIKE ? "
                          "ESCAPE '\\'")
        .arg(colunas, flag);
}

QVariantList prefixos(const QString &ativo, const QString &flag)
{
    // The order matches the placeholders: the Ativo pattern first, then the flag's.
    return {likePrefix(ativo), likePrefix(flag)};
}

// kGuardaMembros is the empty-list message of every member kind; only ExPastores has its own.
const QString kNao = QStringLiteral("NÃO");
const QString kSim = QStringLiteral("SIM");
const QString kGuardaMembros = QStringLiteral("Não há relatório na lista. Clique no ícone Inativos.");
const QString kNome = QStringLiteral("NOME DO MEMBRO");
const QString kAta = QStringLiteral("Nº. ATA");

// A member kind printed as name, date and minutes number.
TipoInativo membroDataAta(Inativo tipo, OpcaoRel opcao, ListaRel lista, const QString &carregador,
                          const QString &consulta, const QVariantList &parametros, const QString &titulo,
                          const QString &legendaData)
{
    // Each such kind prints through DRMembros with no blank rows around the captions. Staging
    // columns 0, 1 and 2 take sub-items 1, 2 and 3: name, date and minutes number.
    return {tipo,
            opcao,
            lista,
            carregador,
            consulta,
            parametros,
            QStringLiteral("DRMembros"),
            titulo,
            kGuardaMembros,
            0,
            {kNome, legendaData, kAta},
            0,
            {1, 2, 3}};
}

} // namespace

const QVector<TipoInativo> &tiposInativos()
{
    // The entries must stay in Inativo order, since tipoInativo indexes this table by the enum's
    // value. ExPastores reads TBPastores with only an Ativo pattern and five columns. Transferidos
    // adds a fourth column, Destino, and one blank row before its title. Falecidos matches its
    // flag with "1" rather than SIM. Disciplina alone compares with = and passes its values
    // unchanged: active members (Ativo SIM) with disciplina 1.
    static const QVector<TipoInativo> tipos = {
        {Inativo::ExPastores, OpcaoRel::Option1, ListaRel::LstPastores, QStringLiteral("LoadExPastores"),
         QStringLiteral("SELECT codigo, Pastor, Campo, Titularidade, Inicio, final FROM TBPastores "
                        "WHERE Ativo LIKE ? ESCAPE '\\'"),
         {likePrefix(kNao)}, QStringLiteral("DRPastores"), QStringLiteral("E X  -  P A S T O R E S"),
         QStringLiteral("Não há relatório na lista. Clique no ícone Pastores."), 2,
         {QStringLiteral("NOME DO PASTOR"), QStringLiteral("CAMPO"), QStringLiteral("TITULARIDADE"),
          QStringLiteral("PRIMEIRO ANO"), QStringLiteral("ÚLTIMO ANO")},
         1, {1, 2, 3, 4, 5}},
        {Inativo::Transferidos, OpcaoRel::Option3, ListaRel::LstMembrosTransf,
         QStringLiteral("LoadMembrosTransferidos"),
         inativosCom(QStringLiteral("Membro, DataTransferecia, AtaTransferencia, Destino"),
                     QStringLiteral("Transferido")),
         prefixos(kNao, kSim), QStringLiteral("DRMembros"),
         QStringLiteral("M E M B R O S   T R A N S F E R I D O S"), kGuardaMembros, 1,
         {kNome, QStringLiteral("DATA TRANSFERÊNCIA"), kAta, QStringLiteral("DESTINO")}, 0, {1, 2, 3, 4}},
        membroDataAta(Inativo::Excluidos, OpcaoRel::Option4, ListaRel::LstMembrosExcluidos,
                      QStringLiteral("LoadMembrosExcluidos"),
                      inativosCom(QStringLiteral("Membro, \"DataExclusão\", \"AtaExclusão\""),
                                  QStringLiteral("excluido")),
                      prefixos(kNao, kSim), QStringLiteral("M E M B R O S   E X C L U Í D O S"),
                      QStringLiteral("DATA EXCLUSÃO")),
        membroDataAta(Inativo::RolSeparado, OpcaoRel::Option6, ListaRel::LstMembrosRol,
                      QStringLiteral("LoadMembrosRolSeparado"),
                      inativosCom(QStringLiteral("Membro, DataRol, AtaRol"), QStringLiteral("RolSeparado")),
                      prefixos(kNao, kSim), QStringLiteral("M E M B R O S   R O L   S E P A R A D O"),
                      QStringLiteral("DATA ROL SEPARADO")),
        // A death's minutes number is read from AtaExclusão, where the
        // movement window keeps it.
        membroDataAta(Inativo::Falecidos, OpcaoRel::Option7, ListaRel::LstMembrosExcluidos,
                      QStringLiteral("LoadMembrosFalecidos"),
                      inativosCom(QStringLiteral("Membro, \"DataExclusão\", \"AtaExclusão\""),
                                  QStringLiteral("falecido")),
                      prefixos(kNao, QStringLiteral("1")), QStringLiteral("M E M B R O S   F A L E C I D O S"),
                      QStringLiteral("DATA FALECIMENTO")),
        membroDataAta(Inativo::Disciplina, OpcaoRel::Option8, ListaRel::LstMembrosExcluidos,
                      QStringLiteral("LoadMembrosDisciplina"),
                      QStringLiteral("SELECT codigo, Membro, \"DataExclusão\", AtaDisciplina FROM TBMembros "
                                     "WHERE Ativo = ? AND disciplina = ?"),
                      {kSim, QStringLiteral("1")}, QStringLiteral("M E M B R O S   E M  D I S C I P L I N A"),
                      QStringLiteral("DATA DISCIPLINA")),
    };
    return tipos;
}

const TipoInativo &tipoInativo(Inativo tipo)
{
    // at() on the enum's value: Inativo::Falecidos is 4, which selects the fifth entry.
    return tiposInativos().at(static_cast<int>(tipo));
}

void carregaInativos(const TipoInativo &tipo, ListaRegistros &lista)
{
    // Unlike the member sheet's loader, no value is reformatted after reading.
    carregaLista(lista, tipo.consulta, tipo.parametros);
}

bool imprimeInativos(const TipoInativo &tipo, ListaRegistros &lista, const Igreja &igreja)
{
    // The reload comes before the guard, so the guard judges what the database holds now, not what
    // the list last showed.
    carregaInativos(tipo, lista);
    const LinhasLista linhas = linhasDe(lista);
    ImprimeRelatorio p(tipo.layout);
    // On an empty list this returns before esvazia, so nothing of this print is written to the
    // staging table.
    if (!p.guarda(!linhas.isEmpty(), tipo.guarda))
        return false;
    p.esvazia().CabecalhoIgreja(igreja);
    // For ExPastores (2 blank rows before, 1 after), the rows are: church header, two blanks,
    // title, blank, captions, one blank, then the data. A member kind such as Excluidos has none
    // of the extra blanks.
    for (int i = 0; i < tipo.brancosAntes; ++i)
        p.titulo(QString());
    p.titulo(tipo.titulo).titulo(QString()).linha(tipo.legendas);
    for (int i = 0; i < tipo.brancosDepois; ++i)
        p.titulo(QString());
    p.dados(linhas, tipo.mapa);
    // Unlike imprimeFicha, nothing runs after the preview closes.
    p.mostra();
    return true;
}

} // namespace tessavar
