// The member register on a file with 10,000 active members: opening the
// window (its upgrade step, counter, lookups, name combo and list) and saving
// one member (duplicate lookup, month, insert with the counter, and the four
// reloads: seven opens, two full refills of list and combo), next to the same
// statements run on one open connection with their rows read into texts.
// Prints both figures and their ratio.

#include "base/uiservices.h"
#include "church/combos.h"
#include "church/seletordata.h"
#include "data/consulta.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/settings.h"
#include "members/cadmembros.h"

#include "coletor.h"

#include <benchmark/benchmark.h>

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
    for (int i = 1; i <= 10000; ++i)
        c.execute(QStringLiteral("INSERT INTO TBMembros (Membro, Dia1, Mes1, Ano1, Pai, Mae, Ecivil, Rua, bairro, CIDADE, "
                                 "Telefone, Celular, Email, Professo, OndeCongrega, dataCadastro, registro, Sexo, Ativo, "
                                 "contagem) VALUES (?, ?, 'MARÇO', '1980', 'JOSÉ', 'MARIA', 'CASADO', 'RUA A, 10', "
                                 "'CENTRO', 'SERRA', '2733334444', '(27)99999-8888', 'a@b.c', 'SIM', 'SEDE', "
                                 "'10/01/2000', ?, 'M', 'SIM', '1')"),
                  {QStringLiteral("MEMBRO %1").arg(i, 5, 10, QLatin1Char('0')), QString::number(i % 28 + 1),
                   QString::number(i)});
    c.execute(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 10000"));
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
    c.execute(QStringLiteral("DELETE FROM TBMembros WHERE codigo > 10000"));
    c.execute(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 10000"));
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

// The window's statements on one open connection, their rows read as texts.
void leTudo(const QString &sql, const QVariantList &params = {})
{
    Recordset &r = rs();
    r.open(sql, cn(), adOpenDynamic, adLockBatchOptimistic, params);
    qsizetype n = 0;
    for (; !r.eof(); r.moveNext()) {
        for (int i = 0; i < r.fieldCount(); ++i)
            n += r.field(i).size();
    }
    benchmark::DoNotOptimize(n);
    r.close();
}

const QString kLista = QStringLiteral(
    "SELECT codigo, Membro, Dia1, Mes1, Ano1, Pai, Mae, Ecivil, Rua, bairro, CIDADE, Telefone, Celular, Email, "
    "\"profissão\", alfabetizacao, Nacionalidade, Professo, OndeCongrega, dataCadastro, registro, Naturalidade, "
    "AtaArrolamento, Sexo, Conjuge, Dia2, Mes2, Ano2 FROM TBMembros WHERE %1 ORDER BY codigo");

void BM_MesmoSqlUmaConexao(benchmark::State &state)
{
    for (auto _ : state) {
        const QString nome = QStringLiteral("NOVO %1").arg(++novo);
        AbreDB();
        // Opening.
        leTudo(QStringLiteral("TBNumeracao"));
        leTudo(QStringLiteral("TBCongregacoes"));
        leTudo(QStringLiteral("TBdias"));
        leTudo(QStringLiteral("TBMeses"));
        leTudo(QStringLiteral("TBAnos"));
        leTudo(QStringLiteral("SELECT Membro, codigo FROM TBMembros WHERE Ativo = ? ORDER BY codigo"), {QStringLiteral("SIM")});
        leTudo(kLista.arg(QStringLiteral("Ativo = ?")), {QStringLiteral("SIM")});
        // Saving.
        leTudo(kLista.arg(QStringLiteral("Membro = ?")), {nome});
        leTudo(QStringLiteral("SELECT meses FROM TBMeses WHERE codigo = ?"), {3});
        {
            Transacao t;
            insereLinha(QStringLiteral("TBMembros"), {{QStringLiteral("Membro"), nome}, {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                                      {QStringLiteral("registro"), QStringLiteral("10.001")}});
            cn().execute(QStringLiteral("UPDATE TBNumeracao SET Numeracao = ? WHERE Numeracao = ?"), {10001, 10000});
            t.commit();
        }
        leTudo(kLista.arg(QStringLiteral("Ativo = ?")), {QStringLiteral("SIM")});
        leTudo(QStringLiteral("TBNumeracao"));
        leTudo(QStringLiteral("SELECT Membro, codigo FROM TBMembros WHERE Ativo = ? ORDER BY codigo"), {QStringLiteral("SIM")});
        leTudo(kLista.arg(QStringLiteral("Ativo = ? AND Membro = ?")), {QStringLiteral("SIM"), nome});
        FechaDB();
        state.PauseTiming();
        desfaz();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MesmoSqlUmaConexao)->Unit(benchmark::kMillisecond);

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
    const double janela = coletor.porIteracao["BM_JanelaESalva"];
    const double piso = coletor.porIteracao["BM_MesmoSqlUmaConexao"];
    if (janela > 0 && piso > 0)
        std::printf("\nOpen the member window and save one member, 10,000 members: %.1f ms (goal <= 100); "
                    "same SQL on one connection %.1f ms; ratio %.2f (goal <= 5)\n",
                    janela, piso, janela / piso);
    delete pasta;
    return 0;
}
