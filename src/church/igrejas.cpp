/*
 * The church register window, built on JanelaEndereco from a DesenhoRegistro that names its table,
 * list and owner, number and phone columns. The constructor adds the synod and presbytery boxes on
 * the first row, sets the tab order and runs Form_Load, which refreshes the table, reads the name,
 * closes the database and fills the list. Each button handler runs inside comTratamento under the
 * window label and its own name, writes through the base class's row helpers, shows a message,
 * clears the boxes, reloads the list and disables the buttons. Text1 holds the church name of the
 * last row read and, while non-empty, keeps Cadastrar disabled.
 */
#include "church/igrejas.h"

#include "data/database.h"
#include "data/erro.h"
#include "data/schema.h"
#include "base/clock.h"
#include "shell/conventions.h"

#include <QLineEdit>
#include <QTreeWidgetItem>

namespace tessavar {

namespace {

// The values the base window is built from; the height is passed as it stands.
DesenhoRegistro desenhoIgrejas()
{
    DesenhoRegistro d;
    d.janela = QStringLiteral("USRIgrejas");
    d.tabela = QStringLiteral("TbIgrejas");
    d.dono = QStringLiteral("Igreja");
    d.altura = 8190;
    d.lista = QStringLiteral("LstIgreja");
    d.colunaNum = QStringLiteral("num");
    d.colunaFone = QStringLiteral("foneigreja");
    d.colunaCelular = QStringLiteral("fonecelular");
    return d;
}

} // namespace

USRIgrejas::USRIgrejas(QWidget *parent) : JanelaEndereco(desenhoIgrejas(), parent)
{
    setWindowTitle(QStringLiteral("Form2"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    // Both extra boxes sit on row y, and the list starts 420 units below it.
    const int y = 120;
    txtsinodo = caixaTexto(QStringLiteral("Sínodo"), 120, 1020, QStringLiteral("txtsinodo"), 1200, y, 2780);
    txtpresbiterio = caixaTexto(QStringLiteral("Presbitério"), 4070, 1030, QStringLiteral("txtpresbiterio"),
                                5160, y, 3150);

    // The list's last two columns, never shown, carry the synod and the
    // presbytery from the list load to the pick.
    LstIgreja = montaEndereco(y + 420, 1200, {},
                              {{QStringLiteral("Sinodo"), txtsinodo, ColunaLista{QString(), 0}, {}},
                               {QStringLiteral("Presbiterio"), txtpresbiterio, ColunaLista{QString(), 0}, {}}});
    defineFixo(QStringLiteral("Nacional"), QStringLiteral("IGREJA PRESBITERIANA DO BRASIL"));

    const QList<QWidget *> ordem = {txtsinodo, CBUF,      txtcidade, txtigreja,  txtendereco,
                                    txtnum,    txtcomplemento, txtbairro, txtcep, txtcelular,
                                    txtfone,   txtddd,    txtemail,  LstIgreja,  Cadastrar,
                                    Alterar,   Cmdlimpar, Excluir,   txtpresbiterio};
    // The loop stops one short so ordem[i + 1] stays in range; each widget leads to the next, with
    // txtpresbiterio reached last, after Excluir.
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
    txtsinodo->setFocus(Qt::OtherFocusReason);

    Form_Load();
}

void USRIgrejas::Form_Load()
{
    Centraliza(this);
    AtualizaTbIgrejas();
    // The name box ends with the name of the last church row. This read has
    // no report of its own: a failure leaves the box as it is.
    ignorandoFalha([this] { leNomeIgreja(); });
    FechaDB();
    LoadIgrejas();
    Centraliza(this);
}

void USRIgrejas::LoadIgrejas()
{
    comTratamento(rotulo(), QStringLiteral("LoadIgrejas"), [this] {
        // The lambda runs per row and overwrites Text1 each time, so after the load it holds the
        // Igreja field of the last row read.
        carregaLista([this] { Text1 = rs().field(QStringLiteral("Igreja")); });
        // A non-empty name disables Cadastrar; an empty one leaves Cadastrar as it was.
        if (!Text1.isEmpty())
            Cadastrar->setEnabled(false);
    });
}

void USRIgrejas::LstIgreja_ItemClick(QTreeWidgetItem *item)
{
    copiaEscolhida(item);
}

void USRIgrejas::Cadastrar_Click()
{
    comTratamento(rotulo(), QStringLiteral("Cadastrar_Click"), [this] {
        // Name first, then city: the first empty one returns before anything is written.
        if (!CampoObrigatorio(txtigreja->text(), QStringLiteral("Você deve informar o nome da Igreja!"),
                              MsgIcon::Critical, txtigreja))
            return;
        if (!CampoObrigatorio(txtcidade->text(), QStringLiteral("Você deve informar a Cidade!"),
                              MsgIcon::Critical, txtcidade))
            return;
        // The only column given here is ano, set to the current year from hoje().
        insereLinha({{QStringLiteral("ano"), QString::number(hoje().year())}});
        MsgPadrao(QStringLiteral("Cadastro de Igreja efetuado com sucesso"), MsgIcon::Exclamation);
        Limpar();
        LoadIgrejas();
        Cadastrar->setEnabled(false);
        Alterar->setEnabled(false);
    });
}

void USRIgrejas::Alterar_Click()
{
    comTratamento(rotulo(), QStringLiteral("Alterar_Click"), [this] {
        // A picked row deleted since the pick ends in the error report, not in
        // a success box over nothing written.
        regravaEscolhida();
        MsgPadrao(QStringLiteral("Alteração efetuada com sucesso!!"), MsgIcon::Information);
        Limpar();
        LoadIgrejas();
        Cadastrar->setEnabled(false);
        Excluir->setEnabled(false);
        Alterar->setEnabled(false);
    });
}

void USRIgrejas::Excluir_Click()
{
    comTratamento(rotulo(), QStringLiteral("Excluir_Click"), [this] {
        // A refused confirmation deletes nothing, yet still runs the button disabling and Limpar
        // below.
        if (ConfirmaExclusao(QStringLiteral("esta"), QStringLiteral("Igreja"))) {
            apagaEscolhida();
            // txtigreja is read here, before the Limpar at the end of this handler.
            MsgPadrao(QStringLiteral("Exclusão da Igreja ") + txtigreja->text()
                          + QStringLiteral(" efetuada com sucesso"),
                      MsgIcon::Exclamation);
            LoadIgrejas();
        }
        Cadastrar->setEnabled(false);
        Excluir->setEnabled(false);
        Alterar->setEnabled(false);
        Limpar();
    });
}

void USRIgrejas::Limpar()
{
    // The synod, the presbytery and the state stay.
    limpaEndereco();
    // The same Text1 rule as LoadIgrejas, so clearing never re-enables Cadastrar while a name was
    // read.
    if (!Text1.isEmpty())
        Cadastrar->setEnabled(false);
    Excluir->setEnabled(false);
    Alterar->setEnabled(false);
}

} // namespace tessavar
