/*
 * Builds and shows the error report and runs procedure bodies under the two failure policies.
 * comTratamento catches any exception from its body and hands its number, description and line to
 * TrataErro. TrataErro reads the church name, closes the database and shows the report through
 * MsgErro. ignorandoFalha swallows any failure. The file-level flag reportando stops a failure
 * raised while a report is being built from starting a second name lookup.
 */
#include "data/erro.h"

#include "data/consulta.h"
#include "data/database.h"
#include "base/clock.h"

#include <QGuiApplication>

namespace tessavar {

QString textoRelatorioErro(const QString &igreja, const QString &rotulo, const QString &procedimento,
                           int numero, const QString &descricao, int linha)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString tab = QStringLiteral("\t");
    // The clock is read once, so the date and time lines come from the same instant.
    const QDateTime now = agora();
    QString t;
    t += QStringLiteral("!!! ATENÇÃO !!!") + crlf;
    t += crlf;
    t += QStringLiteral("Usuário:") + tab + igreja + crlf;
    // The station line is always written with an empty value.
    t += QStringLiteral("Estação:") + tab + crlf;
    t += QStringLiteral("Data:") + tab + now.date().toString(QStringLiteral("dd/MM/yyyy")) + crlf;
    t += QStringLiteral("Hora:") + tab + now.time().toString(QStringLiteral("HH:mm:ss")) + crlf;
    t += QStringLiteral("Projeto:") + tab + tituloAplicacao() + crlf;
    t += crlf;
    t += QStringLiteral("Módulo:") + tab + tab + rotulo + crlf;
    t += QStringLiteral("Procedimento:") + tab + procedimento + crlf;
    t += QStringLiteral("Linha:") + tab + tab + QString::number(linha) + crlf;
    t += QStringLiteral("Número:") + tab + tab + QString::number(numero) + crlf;
    t += QStringLiteral("Descrição:") + tab + descricao + crlf;
    return t;
}

namespace {
// True while a report is being built; TrataErro uses it to skip the name lookup in a nested
// report.
bool reportando = false;

// The church name of the last TbIgrejas row; empty when it cannot be read.
QString nomeDaIgreja()
{
    QString nome;
    // The report's own read never starts the restore: a missing database
    // file was offered already by the open that failed.
    if (!bancoPresente())
        return nome;
    try {
        leLinhas(QStringLiteral("select * from TBIgrejas"), {},
                 [&nome](Recordset &r) { nome = r.field(QStringLiteral("Igreja")); });
    } catch (...) {
        // The report is shown all the same, with what was read.
    }
    return nome;
}
} // namespace

void MouseOff()
{
    // Override cursors stack, so they are popped one at a time until none is left and the default
    // pointer shows.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void MsgErro(const QString &texto, MsgIcon icone)
{
    MouseOff();
    // The database is closed before the modal box, so no connection stays open while the box
    // waits.
    FechaDB();
    ui().messageBox(tituloAplicacao() + QLatin1Char('!'), texto, icone, MsgButtons::Ok);
}

void TrataErro(const QString &rotulo, const QString &procedimento, int numero, const QString &descricao,
               int linha)
{
    // A failure inside the report itself must not report again.
    const bool primeiro = !reportando;
    reportando = true;
    // Only the outermost report reads the church name; a nested one shows it empty. The name is
    // read before the database is closed on the next line.
    const QString igreja = primeiro ? nomeDaIgreja() : QString();
    FechaDB();
    MsgErro(textoRelatorioErro(igreja, rotulo, procedimento, numero, descricao, linha), MsgIcon::Critical);
    // Only the call that set the flag clears it, so a nested call leaves it set for the outer one.
    if (primeiro)
        reportando = false;
}

bool comTratamento(const QString &rotulo, const QString &procedimento, const std::function<void()> &corpo)
{
    try {
        corpo();
        return true;
    } catch (const DbError &e) {
        TrataErro(rotulo, procedimento, e.number(), e.description(), e.line());
    } catch (const std::exception &e) {
        TrataErro(rotulo, procedimento, 5, QString::fromLocal8Bit(e.what()), 0);
    } catch (...) {
        TrataErro(rotulo, procedimento, 5, QStringLiteral("Erro inesperado."), 0);
    }
    return false;
}

bool ignorandoFalha(const std::function<void()> &passo)
{
    try {
        passo();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tessavar
