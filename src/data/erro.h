#pragma once
// The central error report and the two ways a procedure treats failures: an
// error tail that reports through TrataErro and ends the procedure, or skipping
// each failed step and going on.

#include "base/titulo.h"
#include "base/uiservices.h"

#include <QString>
#include <functional>

namespace tessavar {

// Shows the error report: church name, date, time, label, procedure, line,
// number and description, in one critical box titled "GARVENHOLT RIVEZEVU!".
void TrataErro(const QString &rotulo, const QString &procedimento, int numero,
               const QString &descricao, int linha);
// Closes the database, restores the pointer and shows one box with the report's title.
void MsgErro(const QString &texto, MsgIcon icone);
// Default mouse pointer for the whole application.
void MouseOff();

// The report's text, exactly as shown (every line ends with CR LF).
QString textoRelatorioErro(const QString &igreja, const QString &rotulo, const QString &procedimento,
                           int numero, const QString &descricao, int linha);

// Runs a procedure body with an error tail: any failure (DbError, std::exception
// or anything else) is reported through TrataErro with the label and procedure
// name, and the procedure ends. False when it failed.
bool comTratamento(const QString &rotulo, const QString &procedimento,
                   const std::function<void()> &corpo);

// Runs one step whose failure is passed over silently. False when it failed.
bool ignorandoFalha(const std::function<void()> &passo);

} // namespace tessavar
