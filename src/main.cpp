// Starts the program: Qt's own texts in Brazilian Portuguese, the settings
// beside the program, the fonts the windows were designed with, and the login
// window, the one window the program opens by itself.

#include "data/database.h"
#include "data/erro.h"
#include "data/settings.h"
#include "programa/programa.h"
#include "shell/shell.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tessavar::preparaPrograma();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traducaoQt);

    const QString pasta = QCoreApplication::applicationDirPath();
    tessavar::definePastaPrograma(pasta);

    tessavar::Configuracao configuracao;
    QString mensagem;
    if (!tessavar::carregaConfiguracao(QDir(pasta).filePath(tessavar::nomeArquivoConfiguracao()),
                                       configuracao, mensagem)) {
        tessavar::ui().messageBox(tessavar::tituloAplicacao(), mensagem, tessavar::MsgIcon::Critical,
                                  tessavar::MsgButtons::Ok);
        tessavar::ui().endProgram(1);
        return 1;
    }
    tessavar::defineConfiguracao(configuracao);

    tessavar::carregaFontes();
    app.setWindowIcon(tessavar::iconeShell(QStringLiteral("emblema")));

    tessavar::UsrLogin login;
    login.show();
    return app.exec();
}
