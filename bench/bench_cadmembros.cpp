// The member register on a file with 10,000 active members: opening the
// window (its upgrade step, counter, lookups, name combo and list) and saving
// one member (duplicate lookup, month, insert with the counter, and the four
// reloads: seven opens, two full refills of list and combo), next to its two
// floors: the same statements on one open connection through the recordset,
// and through the bare C interface, their rows read as texts. Prints the
// figure, the floors and the ratios.

#include "base/uiservices.h"
#include "controls/combos.h"
#include "controls/seletordata.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "members/cadmembros.h"

#include "coletor.h"
#include "pisos.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

using namespace tessavar;

namespace {

QTemporaryDir *pasta = nullptr;
const QString kSenha = QStringLiteral("482913");

// The members on file: 10,000, or BENCH_MEMBROS. BENCH_TEXTOS_LONGOS=1 adds
// a row that is NULL in every column and gives every member 2,000-character
// parents and street (the bad-input run).
int membros()
{
    static const int n = qEnvironmentVariableIsSet("BENCH_MEMBROS") ? qEnvironmentVariableIntValue("BENCH_MEMBROS")
                                                                     : 10000;
    return n;
}

bool textosLongos()
{
    return qEnvironmentVariableIntValue("BENCH_TEXTOS_LONGOS") == 1;
}

// Every message answered at once; the confirmation of a save is expected.
class SemDialogos : public UiServices {
public:
    int mensagens = 0;
    QString ultima;
    MsgAnswer messageBox(const QString &, const QString &text, MsgIcon, MsgButtons) override
    {
        ++mensagens;
        ultima = text;
        return MsgAnswer::Ok;
    }
    QString openFileName(const OpenFileRequest &) override { return QString(); }
    QString saveFileName(const SaveFileRequest &) override { return QString(); }
    void previewReport(const ReportRequest &) override {}
    bool openUrl(const QString &) override { return false; }
    void endProgram(int) override {}
    void processEvents() override {}
};

void prepara()
{
    pasta = new QTemporaryDir;
    Configuracao config;
    config.senhaBanco = kSenha;
    config.contatoSuporte = QStringLiteral("suporte");
    defineConfiguracao(config);
    definePastaPrograma(pasta->path());
    Connection c;
    c.create(QDir(pasta->path()).filePath(nomeArquivoBanco()), kSenha);
    criaBancoEntregue(c, QStringLiteral("secretaria"), QStringLiteral("igreja"), 2026);
    c.execute(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES ('JARDIM')"));
    c.execute(QStringLiteral("BEGIN"));
    const QString longo = textosLongos() ? QString(2000, QChar(0x00C7)) : QString();
    for (int i = 1; i <= membros(); ++i)
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1, Ano1, Pai, Mae, Ecivil, Rua, bairro, CIDADE, "
                                 "Telefone, Celular, Email, Professo, OndeCongrega, dataCadastro, registro, Sexo, Ativo, "
                                 "contagem) VALUES (?, ?, 'MARÇO', '1980', ?, ?, 'CASADO', ?, "
                                 "'CENTRO', 'SERRA', '2733334444', '(27)99999-8888', 'a@b.c', 'SIM', 'SEDE', "
                                 "'10/01/2000', ?, 'M', 'SIM', '1')"),
                  {QStringLiteral("MEMBRO %1").arg(i, 5, 10, QLatin1Char('0')), QString::number(i % 28 + 1),
                   textosLongos() ? longo : QStringLiteral("JOSÉ"), textosLongos() ? longo : QStringLiteral("MARIA"),
                   textosLongos() ? longo : QStringLiteral("RUA A, 10"), QString::number(i)});
    if (textosLongos()) {
        // Every column NULL but the key (defaults too).
        c.execute(QStringLiteral("INSERT INTO TBMembros (codigo) VALUES (?)"), {-1});
        QStringList nulas;
        sqlite3_exec(
            c.handle(), "PRAGMA table_info(TBMembros)",
            [](void *lista, int, char **valores, char **) {
                const QString nome = QString::fromUtf8(valores[1]);
                if (nome.compare(QStringLiteral("codigo"), Qt::CaseInsensitive) != 0)
                    static_cast<QStringList *>(lista)->append(QStringLiteral("\"%1\" = NULL").arg(nome));
                return 0;
            },
            &nulas, nullptr);
        c.execute(QStringLiteral("UPDATE TBMembros SET %1 WHERE codigo = -1").arg(nulas.join(QStringLiteral(", "))));
    }
    c.execute(QStringLiteral("UPDATE TBNumeracao SET Numeracao = ?"), {membros()});
    c.execute(QStringLiteral("COMMIT"));
    c.close();
    AtualizaTBMembros();
}

int novo = 0;

// Takes the saved member out again, so that every run sees 10,000.
void desfaz()
{
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kSenha);
    c.execute(QStringLiteral("DELETE FROM TBMembros WHERE codigo > ?"), {membros()});
    c.execute(QStringLiteral("UPDATE TBNumeracao SET Numeracao = ?"), {membros()});
    c.close();
}

void BM_JanelaESalva(benchmark::State &state)
{
    SemDialogos ui;
    installUiServices(&ui);
    for (auto _ : state) {
        UsrCadMembros w;
        w.findChild<QComboBox *>(QStringLiteral("CbMembro"))->setEditText(QStringLiteral("NOVO %1").arg(++novo));
        for (const char *o : {"Opt1professo", "OptionF", "Optsede"})
            w.findChild<QRadioButton *>(QString::fromLatin1(o))->click();
        w.findChild<SeletorData *>(QStringLiteral("DTPicker"))->setDate(QDate(1990, 3, 5));
        ui.mensagens = 0;
        w.findChild<QPushButton *>(QStringLiteral("cmdCadMembro"))->click();
        if (ui.mensagens != 1 || !ui.ultima.startsWith(QStringLiteral("Cadastro de ")))
            state.SkipWithError("the save did not confirm");
        state.PauseTiming();
        desfaz();
        state.ResumeTiming();
    }
    installUiServices(nullptr);
}
BENCHMARK(BM_JanelaESalva)->Unit(benchmark::kMillisecond);

const QString kLista = QStringLiteral(
    "SELECT codigo, Membro, Dia1, Mes1, Ano1, Pai, Mae, Ecivil, Rua, bairro, CIDADE, Telefone, Celular, Email, "
    "\"profissão\", alfabetizacao, Nacionalidade, Professo, OndeCongrega, dataCadastro, registro, Naturalidade, "
    "AtaArrolamento, Sexo, Conjuge, Dia2, Mes2, Ano2 FROM TBMembros WHERE %1 ORDER BY codigo");
const QString kNomes = QStringLiteral("SELECT Membro, codigo FROM TBMembros WHERE Ativo = ? ORDER BY codigo");
const QString kSim = QStringLiteral("SIM");

// The window's reads, in its order, each through `le`; `grava` writes the
// member and its counter between the opening's reads and the reloads.
template <typename Le, typename Grava>
void mesmasLeituras(const QString &nome, Le &&le, Grava &&grava)
{
    // Opening.
    le(QStringLiteral("TBNumeracao"), QVariantList{});
    le(QStringLiteral("TBCongregacoes"), QVariantList{});
    le(QStringLiteral("TBdias"), QVariantList{});
    le(QStringLiteral("TBMeses"), QVariantList{});
    le(QStringLiteral("TBAnos"), QVariantList{});
    le(kNomes, QVariantList{kSim});
    le(kLista.arg(QStringLiteral("Ativo = ?")), QVariantList{kSim});
    // Saving.
    le(kLista.arg(QStringLiteral("Membro = ?")), QVariantList{nome});
    le(QStringLiteral("SELECT meses FROM TBMeses WHERE codigo = ?"), QVariantList{3});
    grava();
    le(kLista.arg(QStringLiteral("Ativo = ?")), QVariantList{kSim});
    le(QStringLiteral("TBNumeracao"), QVariantList{});
    le(kNomes, QVariantList{kSim});
    le(kLista.arg(QStringLiteral("Ativo = ? AND Membro = ?")), QVariantList{kSim, nome});
}

// Today's floor: the window's statements on one open connection, through the
// recordset read whole.
void BM_MesmoSqlUmaConexao(benchmark::State &state)
{
    for (auto _ : state) {
        const QString nome = QStringLiteral("NOVO %1").arg(++novo);
        AbreDB();
        mesmasLeituras(
            nome, [](const QString &sql, const QVariantList &p) { leTudoRecordset(cn(), sql, p); },
            [&nome] {
                Transacao t;
                insereLinha(QStringLiteral("TBMembros"), {{QStringLiteral("Membro"), nome},
                                                          {QStringLiteral("Ativo"), kSim},
                                                          {QStringLiteral("registro"), QStringLiteral("10.001")}});
                cn().execute(QStringLiteral("UPDATE TBNumeracao SET Numeracao = ? WHERE Numeracao = ?"),
                             {membros() + 1, membros()});
                t.commit();
            });
        FechaDB();
        state.PauseTiming();
        desfaz();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MesmoSqlUmaConexao)->Unit(benchmark::kMillisecond);

// The bare floor: the same statements through the C interface on the file
// opened once.
void BM_MesmoSqlCru(benchmark::State &state)
{
    Connection c;
    c.open(QDir(pasta->path()).filePath(nomeArquivoBanco()), kSenha);
    sqlite3 *db = c.handle();
    for (auto _ : state) {
        const QString nome = QStringLiteral("NOVO %1").arg(++novo);
        mesmasLeituras(
            nome, [db](const QString &sql, const QVariantList &p) { leTudoCru(db, sql, p); },
            [db, &nome] {
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                leTudoCru(db, QStringLiteral("INSERT INTO TBMembros (Membro, Ativo, registro) VALUES (?, ?, ?)"),
                          {nome, kSim, QStringLiteral("10.001")});
                leTudoCru(db, QStringLiteral("UPDATE TBNumeracao SET Numeracao = ? WHERE Numeracao = ?"),
                          {membros() + 1, membros()});
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            });
        state.PauseTiming();
        desfaz();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MesmoSqlCru)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    prepara();
    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    imprimeComPisos("Open the member window and save one member", coletor.porIteracao["BM_JanelaESalva"],
                    coletor.porIteracao["BM_MesmoSqlUmaConexao"], coletor.porIteracao["BM_MesmoSqlCru"],
                    "goal <= 100 ms and <= 3 x bare C");
    delete pasta;
    return 0;
}
