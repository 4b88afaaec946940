/*
 * Holds the program's settings in one process-wide Configuracao and fills it from an INI file.
 * carregaConfiguracao first checks that the path is an existing, readable regular file and then
 * opens it with QSettings. It reads seven keys through a table of key names and member pointers
 * into a local copy. Only when every key is present and non-blank is that copy written to `out`,
 * so a failed load leaves `out` as it was. Putting the result into force is a separate call to
 * defineConfiguracao. configuracao() returns that same object, which stays default-constructed
 * until then.
 */
#include "data/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace tessavar {

namespace {
Configuracao &atual()
{
    static Configuracao c;
    return c;
}
} // namespace

const Configuracao &configuracao()
{
    return atual();
}

void defineConfiguracao(const Configuracao &c)
{
    atual() = c;
}

QString nomeArquivoConfiguracao()
{
    return QStringLiteral("Tessavar.ini");
}

bool carregaConfiguracao(const QString &path, Configuracao &out, QString &mensagem)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        mensagem = QStringLiteral("O arquivo de configurações \"%1\" não foi encontrado na pasta do programa.")
                       .arg(info.fileName());
        return false;
    }
    if (!info.isReadable()) {
        mensagem = QStringLiteral("O arquivo de configurações \"%1\" não pôde ser lido.").arg(info.fileName());
        return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        mensagem = QStringLiteral("O arquivo de configurações \"%1\" não pôde ser lido.").arg(info.fileName());
        return false;
    }
    struct Item {
        const char *key;
        QString Configuracao::*field;
    };
    static const Item items[] = {
        {"Banco/Senha", &Configuracao::senhaBanco},
        {"Suporte/Contato", &Configuracao::contatoSuporte},
        {"Suporte/LinkChat", &Configuracao::linkChat},
        {"Suporte/PaginaDownload", &Configuracao::paginaDownload},
        {"Suporte/EnderecoWeb", &Configuracao::enderecoWeb},
        {"Suporte/Email", &Configuracao::emailSuporte},
        {"Suporte/Telefones", &Configuracao::telefonesSuporte},
    };
    Configuracao c;
    for (const Item &item : items) {
        const QString key = QString::fromLatin1(item.key);
        const QVariant v = ini.value(key);
        // A value with commas reads back as a list: join it again.
        const QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString();
        if (!ini.contains(key) || text.trimmed().isEmpty()) {
            mensagem = QStringLiteral("O arquivo de configurações \"%1\" não tem o valor \"%2\".").arg(info.fileName(), key);
            return false;
        }
        // The member pointer picks the field to write, so the row for "Suporte/Email" writes
        // c.emailSuporte.
        c.*(item.field) = text;
    }
    out = c;
    return true;
}

} // namespace tessavar
