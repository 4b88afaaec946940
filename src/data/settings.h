#pragma once
// The program's settings: one file, "Tessavar.ini", beside the program.

#include <QString>

namespace tessavar {

struct Configuracao {
    QString senhaBanco;       // the database password
    QString contatoSuporte;   // the line two failure messages end with
    QString linkChat;         // the support chat
    QString paginaDownload;   // the download page of the login window's link
    QString enderecoWeb;      // the firm's web address (status bars)
    QString emailSuporte;     // support e-mail address (status bars)
    QString telefonesSuporte; // support phone numbers (status bars)
};

// The settings in force (empty until loaded or set).
const Configuracao &configuracao();
void defineConfiguracao(const Configuracao &c);

// The settings file's name and its path in a folder.
QString nomeArquivoConfiguracao();

// Reads a settings file; false with a message for the user when it is missing,
// unreadable or lacks a setting.
bool carregaConfiguracao(const QString &path, Configuracao &out, QString &mensagem);

} // namespace tessavar
