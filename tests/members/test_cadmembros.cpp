// The member register against a real database file: its opening state, the
// checks of "Cadastrar" in order, the duplicate rule, the row a registration
// writes with the counter, and the form's input rules.

#include "data/consulta.h"
#include "data/schema.h"
#include "shell/lancamento.h"
#include "support/scriptedui.h"

#include "membros_teste.h"

#include <QApplication>
#include <QHeaderView>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The warnings "Cadastrar" shows, one for each check; the tests compare whole texts, so any change
// of wording in the window must be made here too.
const QString kNome = QStringLiteral("Você deve informar o nome do Membro!");
const QString kDuplicado = QStringLiteral("Já existe um membro cadastrado com este nome!");
const QString kProfesso = QStringLiteral("Você deve informar se o Membro é professo ou não!");
const QString kSexo = QStringLiteral("Você deve informar se o Membro Masculino ou Feminino!");
const QString kCongregacao = QStringLiteral("Você deve informar a Congregação do Membro!");
const QString kNascimento = QStringLiteral("Você deve informar a data de nascimento do membro!");

} // namespace

// Each slot runs on its own folder, which init creates and cleanup removes; AmbienteMembros
// supplies pasta, the scripted screen tela, and abre to open the register.
class TestCadMembros : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void abertura();
    void checagens_data();
    void checagens();
    void duplicado_data();
    void duplicado();
    void cadastraLinhaExata();
    void contadorDigitado();
    void congregacaoVazia();
    void caixas();
    void mascaras();
    void pickerNascimento();
    void opcoesCivil();
    void opcaoCongregacao();
    void lancamento();
};

void TestCadMembros::init()
{
    // QtTest calls init before every data row as well, so members seeded in one row never show up
    // in the next.
    novoCadastro();
}

void TestCadMembros::cleanup()
{
    // Ends the environment after each slot, including after a failed comparison, so the next slot
    // starts from nothing.
    fimAmbiente();
}

void TestCadMembros::abertura()
{
    // Three members: ZULMIRA with a city, ANA, and an inactive one who should appear in neither
    // the name combo nor the list.
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ZULMIRA")}, {QStringLiteral("CIDADE"), QStringLiteral("VILA VELHA")}});
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ANA")}});
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("INATIVO")}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")}});
    // With the counter at 1234, the proposal is 1234 + 1 = 1235, shown as "1.235" in txtregistro,
    // while the hidden txtnumero keeps the raw 1234.
    pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 1234"));
    // The count is taken just before abre, so the difference counts only the openings the window
    // makes while it loads.
    const int antes = aberturasDB();
    auto w = abre();
    // The schema step, the counter, the lookups, the name combo and the list.
    QCOMPARE(aberturasDB() - antes, 5);
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro do Membro"));
    QCOMPARE(w->objectName(), QStringLiteral("UsrCadMembros"));
    QCOMPARE(botoes(w.get()), QStringLiteral("C--"));
    QVERIFY(botao(w.get(), "Cmdlimpar")->isEnabled());
    QCOMPARE(caixa(w.get(), "txtregistro")->text(), QStringLiteral("1.235"));
    QCOMPARE(caixa(w.get(), "txtNacionalidade")->text(), QStringLiteral("BRASILEIRA"));
    QCOMPARE(caixa(w.get(), "txttelefone")->text(), QStringLiteral("(__)____-____"));
    QCOMPARE(caixa(w.get(), "txtcelular")->text(), QStringLiteral("(__)_____-____"));
    // Both pickers open on the same day the environment gives as today; cadastraLinhaExata expects
    // that same day in dataCadastro.
    QCOMPARE(data(w.get(), "DTPCadastro")->date(), QDate(2026, 12, 15));
    QCOMPARE(data(w.get(), "DTPicker")->date(), QDate(2026, 12, 15));
    // No marriage date before the user gives one: the picker shows none.
    QVERIFY(filho<SeletorData>(w.get(), "DTPicker2")->vazia());
    QCOMPARE(data(w.get(), "DTPicker2")->text(), QStringLiteral("__/__/____"));
    // Every choice starts unchecked, so each check in checagens can meet the case where the user
    // made no choice.
    for (const char *n : {"OptionM", "OptionF", "Option1", "Option2", "Option3", "Option4", "Option5", "Opt1professo",
                          "Opt2professo", "Optsede", "Optcongregacao"})
        QVERIFY2(!opcao(w.get(), n)->isChecked(), n);
    // The marriage fields, the congregation combo, the split date combos and the helper boxes stay
    // hidden until an option or a search shows them.
    for (const char *n : {"Text2", "DTPicker2", "txtconjuge", "CBCongregacao", "Label21", "Label6", "Cbdia1",
                          "CBMes1", "CBAno1", "CBDia2", "CBMes2", "CBAno2", "CBcodmembro", "conferenome",
                          "conferemae", "txtdia", "txtmes", "txtano", "TXTND", "TXTND2", "LstNumero", "txtnumero",
                          "Text3", "txtprofesso", "txtsexo"})
        QVERIFY2(!filho<QWidget>(w.get(), QString::fromUtf8(n))->isVisible(), n);
    QCOMPARE(filho<QLabel>(w.get(), QStringLiteral("Label21"))->text(), QStringLiteral("Data  de Casamento"));
    QCOMPARE(caixa(w.get(), "Text3")->text(), QStringLiteral("1"));
    QCOMPARE(caixa(w.get(), "txtnumero")->text(), QStringLiteral("1234"));
    // No marriage month before the user gives one.
    QCOMPARE(combo(w.get(), "CBMes2")->currentText(), QString());
    // 31 days, 12 months with MARÇO third at index 2, and one year for each TBAnos row.
    QCOMPARE(combo(w.get(), "Cbdia1")->count(), 31);
    QCOMPARE(combo(w.get(), "CBMes2")->count(), 12);
    QCOMPARE(combo(w.get(), "CBMes1")->itemText(2), QStringLiteral("MARÇO"));
    QCOMPARE(combo(w.get(), "CBAno1")->count(), pasta->query(QStringLiteral("SELECT count(*) FROM TBAnos")).toInt());
    // A single entry, matching the one congregation novoCadastro inserts.
    QCOMPARE(combo(w.get(), "CBCongregacao")->count(), 1);
    // Only the two active members: INATIVO is left out, and ANA comes first although she was
    // stored second.
    QCOMPARE(combo(w.get(), "CbMembro")->count(), 2);
    QCOMPARE(combo(w.get(), "CbMembro")->itemText(0), QStringLiteral("ANA"));
    QCOMPARE(combo(w.get(), "CbMembro")->currentText(), QString());

    ListaRegistros *l = lista(w.get());
    // 33 columns, of which only the five named below are visible; column 1 holds the name and
    // column 23 the sex.
    QCOMPARE(l->columnCount(), 33);
    QCOMPARE(l->headerItem()->text(1), QStringLiteral("NOME DO MEMBRO"));
    QCOMPARE(l->headerItem()->text(23), QStringLiteral("sexo"));
    QStringList visiveis;
    for (int c = 0; c < l->columnCount(); ++c) {
        if (!l->isColumnHidden(c))
            visiveis << l->headerItem()->text(c);
    }
    QCOMPARE(visiveis, (QStringList{QStringLiteral("NOME DO MEMBRO"), QStringLiteral("CIDADE"), QStringLiteral("FONE"),
                                    QStringLiteral("CELULAR"), QStringLiteral("EMAIL")}));
    QCOMPARE(l->linhas(), 2);
    QCOMPARE(l->texto(0, 1), QStringLiteral("ANA"));
    // Row 1, column 10 is ZULMIRA's city, so the list is in name order: ANA at row 0, ZULMIRA at
    // row 1.
    QCOMPARE(l->texto(1, 10), QStringLiteral("VILA VELHA"));
    // The first row read is the selected one.
    QCOMPARE(l->linhaSelecionada()->text(1), QStringLiteral("ZULMIRA"));
    // Opening pumps events once, shows no message and leaves the shared connection cn() closed.
    QCOMPARE(tela->eventsPumped, 1);
    QVERIFY(tela->messages.isEmpty());
    QVERIFY(!cn().isOpen());
}

void TestCadMembros::checagens_data()
{
    // Each row leaves out one requirement. "aberturas" is 0 when the empty name stops the check
    // before any lookup and 1 after the duplicate lookup. "focoNome" tells whether the failure
    // hands focus back to the name.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<bool>("data");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("aberturas");
    QTest::addColumn<bool>("focoNome");
    const QStringList todas = {QStringLiteral("Opt1professo"), QStringLiteral("OptionF"), QStringLiteral("Optsede")};
    QTest::newRow("no name") << QString() << todas << true << kNome << 0 << true;
    QTest::newRow("duplicate") << QStringLiteral("ANTONIO") << todas << true << kDuplicado << 1 << true;
    // The professing choice is missing; sex and place are given.
    QTest::newRow("professing") << QStringLiteral("BEATRIZ") << QStringList{QStringLiteral("OptionF"), QStringLiteral("Optsede")}
                                << true << kProfesso << 1 << false;
    // The sex is missing. Opt2professo and Optcongregacao count as answers, even with the
    // congregation combo left empty.
    QTest::newRow("sex") << QStringLiteral("BEATRIZ") << QStringList{QStringLiteral("Opt2professo"), QStringLiteral("Optcongregacao")}
                         << true << kSexo << 1 << false;
    QTest::newRow("congregation") << QStringLiteral("BEATRIZ")
                                  << QStringList{QStringLiteral("Opt2professo"), QStringLiteral("OptionM")} << true
                                  << kCongregacao << 1 << false;
    // The birth picker is left unset; every choice is made.
    QTest::newRow("birth date") << QStringLiteral("BEATRIZ") << todas << false << kNascimento << 1 << false;
    // A single blank gets past the name check and fails only at the birth date, one step later.
    QTest::newRow("blank name passes") << QStringLiteral(" ") << todas << false << kNascimento << 1 << false;
}

void TestCadMembros::checagens()
{
    QFETCH(QString, nome);
    QFETCH(QStringList, opcoes);
    QFETCH(bool, data);
    QFETCH(QString, mensagem);
    QFETCH(int, aberturas);
    QFETCH(bool, focoNome);
    // ANTONIO is stored with semeia's defaults, born 5 March 1980 with mother MARIA, which is what
    // the "duplicate" row types in.
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ANTONIO")}});
    auto w = abre();
    QWidget *j = w.get();
    combo(j, "CbMembro")->setFocus();
    digita(combo(j, "CbMembro")->lineEdit(), nome);
    for (const QString &o : opcoes)
        clica(opcao(j, o.toUtf8().constData()));
    if (data)
        nascimento(j, QDate(1980, 3, 5));
    // The mother matches the stored ANTONIO; without it, the duplicate row would not be refused.
    caixa(j, "txtmae")->setText(QStringLiteral("MARIA"));
    // Focus moves away from the name, so a true "focoNome" proves the failed check put it back.
    caixa(j, "txtpai")->setFocus();
    // Clears the messages from opening and typing, so only what the click shows is compared.
    tela->clear();
    const int antes = aberturasDB();
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(textos(*tela).join(QLatin1Char('\n')), mensagem);
    QCOMPARE(tela->messages.last().icon, MsgIcon::Exclamation);
    QCOMPARE(tela->messages.last().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(aberturasDB() - antes, aberturas);
    QCOMPARE(combo(j, "CbMembro")->hasFocus(), focoNome);
    // A refused click stores nothing: still only the seeded ANTONIO.
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
    // A refused click leaves the counter at the 0 the fresh table starts with.
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
    QCOMPARE(botoes(j), QStringLiteral("C--"));
}

void TestCadMembros::duplicado_data()
{
    // A stored member blocks the new one when name, birth day, month and year, and mother all
    // match exactly; whether the member is active does not matter.
    QTest::addColumn<QList<Colunas>>("armazenados");
    QTest::addColumn<QString>("mae");
    QTest::addColumn<bool>("recusado");
    const Colunas antonio = {{QStringLiteral("Membro"), QStringLiteral("ANTONIO")}};
    const Colunas outroDia = {{QStringLiteral("Membro"), QStringLiteral("ANTONIO")}, {QStringLiteral("Dia1"), QStringLiteral("6")}};
    const Colunas outraMae = {{QStringLiteral("Membro"), QStringLiteral("ANTONIO")}, {QStringLiteral("Mae"), QStringLiteral("JOANA")}};
    const Colunas inativo = {{QStringLiteral("Membro"), QStringLiteral("ANTONIO")}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")}};
    const Colunas caixaBaixa = {{QStringLiteral("Membro"), QStringLiteral("ANTONIO")}, {QStringLiteral("Mae"), QStringLiteral("Maria")}};
    QTest::newRow("same name, date and mother") << QList<Colunas>{antonio} << QStringLiteral("MARIA") << true;
    QTest::newRow("another birth day") << QList<Colunas>{outroDia} << QStringLiteral("MARIA") << false;
    QTest::newRow("another mother") << QList<Colunas>{outraMae} << QStringLiteral("MARIA") << false;
    QTest::newRow("no longer active") << QList<Colunas>{inativo} << QStringLiteral("MARIA") << true;
    // Stored "Maria" against typed "MARIA" is not a duplicate, so the mother is compared case for
    // case.
    QTest::newRow("mother differs in case") << QList<Colunas>{caixaBaixa} << QStringLiteral("MARIA") << false;
    QTest::newRow("mother differs in accent") << QList<Colunas>{antonio} << QStringLiteral("MARÍA") << false;
    // The trailing blank is kept in the comparison, so "MARIA " is accepted.
    QTest::newRow("mother with a blank") << QList<Colunas>{antonio} << QStringLiteral("MARIA ") << false;
    // Every stored member of the name is compared, not only the first.
    QTest::newRow("second of two") << QList<Colunas>{outraMae, antonio} << QStringLiteral("MARIA") << true;
    QTest::newRow("none of two") << QList<Colunas>{outraMae, outroDia} << QStringLiteral("MARIA") << false;
}

void TestCadMembros::duplicado()
{
    QFETCH(QList<Colunas>, armazenados);
    QFETCH(QString, mae);
    QFETCH(bool, recusado);
    for (const Colunas &c : armazenados)
        semeia(*pasta, c);
    auto w = abre();
    // The name is typed in lower case; the combo turns it to "ANTONIO", which then matches the
    // stored name.
    preencheMinimo(w.get(), QStringLiteral("antonio"));
    caixa(w.get(), "txtmae")->setText(mae);
    tela->clear();
    clica(botao(w.get(), "cmdCadMembro"));
    // For example, "none of two" stores 2 members, the click adds one, and 3 rows are expected; a
    // refusal leaves just the 2.
    const int guardados = armazenados.size() + (recusado ? 0 : 1);
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QString::number(guardados));
    QCOMPARE(tela->lastText(), recusado ? kDuplicado
                                      : QStringLiteral("Cadastro de ANTONIO efetuado com sucesso"));
    if (recusado) {
        // The list shows the stored members of the name, each whole.
        QCOMPARE(lista(w.get())->linhas(), armazenados.size());
        QCOMPARE(caixa(w.get(), "conferemae")->text(), QStringLiteral("MARIA"));
    }
}

void TestCadMembros::cadastraLinhaExata()
{
    pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 1234"));
    auto w = abre();
    QWidget *j = w.get();
    // The apostrophe and accents have to survive capitalisation and storage, because the row is
    // written with bound values.
    preencheMinimo(j, QStringLiteral("josé d'ávila "), QDate(1975, 10, 23));
    // A character outside the basic plane is added after the trailing blank, to check that
    // capitalisation and storage keep it whole.
    combo(j, "CbMembro")->lineEdit()->insert(QStringLiteral("🙂"));
    digita(caixa(j, "txtpai"), QStringLiteral("pedro"));
    digita(caixa(j, "txtmae"), QStringLiteral("ana"));
    digita(caixa(j, "txtnaturalidade"), QStringLiteral("vitória"));
    digita(caixa(j, "txtprofissão"), QStringLiteral("pedreiro"));
    digita(caixa(j, "txtrua"), QStringLiteral("rua a, 10"));
    digita(caixa(j, "txtbairro"), QStringLiteral("centro"));
    digita(caixa(j, "txtcidade"), QStringLiteral("serra"));
    caixa(j, "txtemail")->setFocus();
    digita(caixa(j, "txtemail"), QStringLiteral("Jose@Exemplo.COM"));
    digita(caixa(j, "txtataarrolamento"), QStringLiteral("ata 7b"));
    // Option5 and Option1 are the choices stored as ALFABETIZADO and CASADO; Option1 also shows
    // the spouse and marriage date fields used next.
    clica(opcao(j, "Option5"));
    clica(opcao(j, "Option1"));
    digita(caixa(j, "txtconjuge"), QStringLiteral("maria"));
    data(j, "DTPicker2")->setDate(QDate(2001, 2, 9));
    tela->clear();
    const int antes = aberturasDB();
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de JOSÉ D'ÁVILA 🙂 efetuado com sucesso"));
    QCOMPARE(tela->messages.last().icon, MsgIcon::Exclamation);
    // Lookup, month, save, list, counter, names and the list of the name.
    QCOMPARE(aberturasDB() - antes, 7);
    // The stored phone fields hold the bare masks, the e-mail is in lower case, nd is "X" and nd2
    // is empty, Dia1 has integer type, and RolSeparado and NumeroMes stay NULL.
    const QString colunas = QStringLiteral(
        "Membro, Dia1, Mes1, Ano1, Pai, Mae, Ecivil, Rua, bairro, CIDADE, Telefone, Celular, Email, profissão, "
        "alfabetizacao, Nacionalidade, Professo, OndeCongrega, dataCadastro, registro, Transferido, excluido, Ativo, "
        "contagem, Sexo, Naturalidade, AtaArrolamento, nd, nd2, falecido, disciplina, Conjuge, Dia2, Mes2, Ano2, "
        "typeof(Dia1), RolSeparado IS NULL, NumeroMes IS NULL");
    QCOMPARE(pasta->rows(QStringLiteral("SELECT %1 FROM TBMembros").arg(colunas)),
             QStringList{QStringLiteral(
                 "JOSÉ D'ÁVILA 🙂|23|OUTUBRO|1975|PEDRO|ANA|CASADO|RUA A, 10|CENTRO|SERRA|(__)____-____|"
                 "(__)_____-____|jose@exemplo.com|PEDREIRO|ALFABETIZADO|BRASILEIRA|SIM|SEDE|15/12/2026|1.235|NÃO|"
                 "NÃO|SIM|1|M|VITÓRIA|ata 7b|X||0|0|MARIA|9|FEVEREIRO|2001|integer|1|1")});
    // The counter takes the stored number, 1235, so the next proposal below is 1235 + 1, shown as
    // "1.236".
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("1235"));

    // Ready for the next member.
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1.236"));
    // The form empties but returns to its defaults: professing, Option1 and the mother church
    // checked (unlike at opening), and the name combo lists only the new member.
    QCOMPARE(combo(j, "CbMembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txttelefone")->text(), QString());
    QCOMPARE(caixa(j, "txtNacionalidade")->text(), QStringLiteral("BRASILEIRA"));
    QCOMPARE(data(j, "DTPicker")->date(), QDate(2026, 12, 15));
    QCOMPARE(combo(j, "Cbdia1")->currentText(), QString());
    QCOMPARE(combo(j, "CBMes2")->currentText(), QString());
    QVERIFY(!combo(j, "CBCongregacao")->isVisible());
    QVERIFY(!opcao(j, "OptionM")->isChecked());
    QVERIFY(opcao(j, "Opt1professo")->isChecked());
    QVERIFY(opcao(j, "Option1")->isChecked());
    QVERIFY(opcao(j, "Optsede")->isChecked());
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CbMembro")->count(), 1);
    // The list ends on the member just registered.
    QCOMPARE(lista(j)->linhas(), 1);
    QCOMPARE(lista(j)->texto(0, 1), QStringLiteral("JOSÉ D'ÁVILA 🙂"));
}

// The proposal starts at 1 because the counter is 0; the typed 50 is stored as written, and the
// next proposal becomes 51.
void TestCadMembros::contadorDigitado()
{
    // A number typed over the proposal is stored and moves the counter.
    auto w = abre();
    preencheMinimo(w.get(), QStringLiteral("bruno"));
    caixa(w.get(), "txtregistro")->setText(QStringLiteral("50"));
    clica(botao(w.get(), "cmdCadMembro"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT registro FROM TBMembros")), QStringLiteral("50"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("50"));
    QCOMPARE(caixa(w.get(), "txtregistro")->text(), QStringLiteral("51"));
}

// Choosing a congregation shows the combo and gives it focus. Saving with it empty still succeeds
// and stores an empty text, not NULL ("|0").
void TestCadMembros::congregacaoVazia()
{
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("carla"));
    clica(opcao(j, "Optcongregacao"));
    QVERIFY(combo(j, "CBCongregacao")->isVisible());
    QVERIFY(combo(j, "CBCongregacao")->hasFocus());
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT OndeCongrega, OndeCongrega IS NULL FROM TBMembros")),
             QStringList{QStringLiteral("|0")});
}

// Typing a character in the middle of a capitalised box converts it in place, leaving the cursor
// just after it (position 3) and the background white.
void TestCadMembros::caixas()
{
    auto w = abre();
    QWidget *j = w.get();
    QLineEdit *pai = caixa(j, "txtpai");
    pai->setFocus();
    digita(pai, QStringLiteral("JOAO"));
    pai->setCursorPosition(2);
    digita(pai, QStringLiteral("ã"));
    QCOMPARE(pai->text(), QStringLiteral("JOÃAO"));
    QCOMPARE(pai->cursorPosition(), 3);
    QCOMPARE(pai->palette().color(QPalette::Base), QColor(Qt::white));
    digita(caixa(j, "txtemail"), QStringLiteral("ABC@X.COM"));
    // The e-mail box turns what is typed to lower case.
    QCOMPARE(caixa(j, "txtemail")->text(), QStringLiteral("abc@x.com"));
    // The name turns to capitals and keeps its own background.
    QComboBox *nome = combo(j, "CbMembro");
    QPalette p = nome->palette();
    p.setColor(QPalette::Base, QColor(200, 220, 255));
    nome->setPalette(p);
    digita(nome->lineEdit(), QStringLiteral("élio"));
    QCOMPARE(nome->currentText(), QStringLiteral("ÉLIO"));
    QCOMPARE(nome->palette().color(QPalette::Base), QColor(200, 220, 255));
    // The minutes and register boxes keep what is typed.
    digita(caixa(j, "txtataarrolamento"), QStringLiteral("ata b"));
    QCOMPARE(caixa(j, "txtataarrolamento")->text(), QStringLiteral("ata b"));
    QLineEdit *registro = caixa(j, "txtregistro");
    registro->clear();
    digita(registro, QStringLiteral("x1"));
    QCOMPARE(registro->text(), QStringLiteral("x1"));
    // These boxes capitalise text set by code as well as text typed.
    for (const char *n : {"txtmae", "txtNacionalidade", "txtnaturalidade", "txtprofissão", "txtrua", "txtbairro",
                          "txtcidade", "txtconjuge", "Text2"}) {
        QLineEdit *b = caixa(j, n);
        b->setText(QStringLiteral("aé"));
        QCOMPARE(b->text(), QStringLiteral("AÉ"));
    }
    // The congregation combo's edit text is capitalised too.
    combo(j, "CBCongregacao")->setEditText(QStringLiteral("jardim"));
    QCOMPARE(combo(j, "CBCongregacao")->currentText(), QStringLiteral("JARDIM"));
}

// The telephone shows its bare mask at opening and is empty once it has focus; focus only moves
// reliably after the window becomes active.
void TestCadMembros::mascaras()
{
    auto w = abre();
    QWidget *j = w.get();
    QLineEdit *fone = caixa(j, "txttelefone");
    fone->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(j));
    QCOMPARE(fone->text(), QString());
    // The letter is dropped and the digits fill the mask; a full mask moves focus to the mobile
    // box.
    QTest::keyClicks(fone, QStringLiteral("27a33334444"));
    QCOMPARE(fone->text(), QStringLiteral("(27)3333-4444"));
    QLineEdit *celular = caixa(j, "txtcelular");
    QCOMPARE(QApplication::focusWidget(), celular);
    // A full mobile number moves focus on to the e-mail box.
    QTest::keyClicks(celular, QStringLiteral("27999998888"));
    QCOMPARE(celular->text(), QStringLiteral("(27)99999-8888"));
    QCOMPARE(QApplication::focusWidget(), caixa(j, "txtemail"));
}

void TestCadMembros::pickerNascimento()
{
    auto w = abre();
    QWidget *j = w.get();
    // Setting the picker fills the hidden day, month and year combos, while TXTND stays empty.
    nascimento(j, QDate(1990, 3, 5));
    QCOMPARE(combo(j, "Cbdia1")->currentText(), QStringLiteral("5"));
    QCOMPARE(combo(j, "CBMes1")->currentText(), QStringLiteral("MARÇO"));
    QCOMPARE(combo(j, "CBAno1")->currentText(), QStringLiteral("1990"));
    QCOMPARE(caixa(j, "TXTND")->text(), QString());
    // A click on the picker takes the date it shows.
    combo(j, "Cbdia1")->setEditText(QString());
    SeletorData *p = data(j, "DTPicker");
    // The click lands a third of the way across, inside the picker, and copies the date shown into
    // the combos.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() / 3, p->height() / 2));
    QCOMPARE(combo(j, "Cbdia1")->currentText(), QString::number(p->date().day()));
    // The marriage picker fills its own three combos in the same way.
    data(j, "DTPicker2")->setDate(QDate(2010, 7, 1));
    QCOMPARE(combo(j, "CBDia2")->currentText(), QStringLiteral("1"));
    QCOMPARE(combo(j, "CBMes2")->currentText(), QStringLiteral("JULHO"));
    QCOMPARE(combo(j, "CBAno2")->currentText(), QStringLiteral("2010"));
    QVERIFY(tela->messages.isEmpty());
}

void TestCadMembros::opcoesCivil()
{
    auto w = abre();
    QWidget *j = w.get();
    // One digit per widget, 1 for visible and 0 for hidden, in the order Label21, DTPicker2,
    // Text2, Label6, txtconjuge.
    const auto visiveis = [j] {
        QString s;
        for (const char *n : {"Label21", "DTPicker2", "Text2", "Label6", "txtconjuge"})
            s += filho<QWidget>(j, QString::fromUtf8(n))->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    clica(opcao(j, "Option1"));
    // Option1 shows the marriage date and the spouse, but not Text2.
    QCOMPARE(visiveis(), QStringLiteral("11011"));
    caixa(j, "txtconjuge")->setText(QStringLiteral("RUTE"));
    clica(opcao(j, "Option2"));
    // Option2 hides all five widgets but keeps the spouse's name.
    QCOMPARE(visiveis(), QStringLiteral("00000"));
    QCOMPARE(caixa(j, "txtconjuge")->text(), QStringLiteral("RUTE"));
    clica(opcao(j, "Option3"));
    // Option3 shows only Text2.
    QCOMPARE(visiveis(), QStringLiteral("00100"));
    caixa(j, "Text2")->setText(QStringLiteral("viúva"));
    clica(opcao(j, "Option1"));
    QCOMPARE(visiveis(), QStringLiteral("11011"));
    // Text2's content is capitalised and kept across the switches.
    QCOMPARE(caixa(j, "Text2")->text(), QStringLiteral("VIÚVA"));
}

void TestCadMembros::opcaoCongregacao()
{
    auto w = abre();
    QWidget *j = w.get();
    clica(opcao(j, "Optcongregacao"));
    QVERIFY(combo(j, "CBCongregacao")->isVisible());
    combo(j, "CBCongregacao")->setEditText(QStringLiteral("JARDIM"));
    // Going back to the mother church hides the combo but keeps its text.
    clica(opcao(j, "Optsede"));
    QVERIFY(!combo(j, "CBCongregacao")->isVisible());
    QCOMPARE(combo(j, "CBCongregacao")->currentText(), QStringLiteral("JARDIM"));
}

void TestCadMembros::lancamento()
{
    // "Cadastro de Membros" opens this window.
    confereLancamento<UsrCadMembros>(QStringLiteral("ChameleonBtn2"));
    // Besides opening the window through ChameleonBtn2, the launch table must list that button
    // with its caption and a factory; "achou" fails the test if there is no entry.
    bool achou = false;
    for (const BotaoLancamento &b : tabelaLancamento()) {
        if (b.objeto == QLatin1String("ChameleonBtn2")) {
            achou = true;
            QCOMPARE(b.legenda, QStringLiteral("Cadastro de Membros"));
            QVERIFY(b.fabrica);
        }
    }
    QVERIFY(achou);
}

QTEST_MAIN(TestCadMembros)
#include "test_cadmembros.moc"
