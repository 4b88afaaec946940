// A register described by one table: the boxes of every kind against a real
// row of TBMembros, through the list, the recordset and the stored values.

#include "controls/formulario.h"
#include "controls/mascaras.h"
#include "data/consulta.h"
#include "support/ambiente.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// A window with one box of each kind, described by one form.
struct Janela {
    // Declared first, so the window exists before the initializers below give it as parent, and is
    // destroyed after sexo and f, which point at its child boxes.
    QWidget w;
    QLineEdit *nome = new QLineEdit(&w);
    MascaraEntrada *fone = new MascaraEntrada(Mascara::Fone, &w);
    ComboEditavel *congrega = new ComboEditavel(&w);
    GrupoOpcoes sexo;
    QRadioButton *masculino = new QRadioButton(QStringLiteral("Masculino"), &w);
    QRadioButton *feminino = new QRadioButton(QStringLiteral("Feminino"), &w);
    SeletorData *cadastro = new SeletorData(&w);
    Formulario f;

    Janela()
    {
        sexo.adiciona(masculino, QStringLiteral("M"));
        sexo.adiciona(feminino, QStringLiteral("F"));
        // Each adiciona takes the column, the box and, where given, its list column. Telefone has
        // none and stays out of the list, while Sexo and dataCadastro are listed under a blank
        // title of width 0, as listColumnsFollowTheListedFields checks. Ativo is a fixed SIM that
        // no box shows.
        f.adiciona(QStringLiteral("Membro"), nome, {QStringLiteral("NOME"), 3000})
            .adiciona(QStringLiteral("Telefone"), fone)
            .adiciona(QStringLiteral("OndeCongrega"), congrega, {QStringLiteral("CONGREGA"), 1500})
            .adiciona(QStringLiteral("Sexo"), &sexo, {QString(), 0})
            .adiciona(QStringLiteral("dataCadastro"), cadastro, {QString(), 0})
            .fixo(QStringLiteral("Ativo"), QStringLiteral("SIM"));
    }
};

} // namespace

// novoAmbiente and fimAmbiente, from the base, bracket every test, and the base also gives AbreDB,
// FechaDB and the pasta the rows are read back from.
class TestFormulario : public QObject, public AmbienteJanelas {
    Q_OBJECT

private slots:
    void init()
    {
        novoAmbiente();
    }
    void cleanup() { fimAmbiente(); }

    void optionGroupStoresTheValueOfTheChosenOption_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("escolhida");
        QTest::newRow("exact") << QStringLiteral("F") << QStringLiteral("Feminino");
        // The stored text is matched to an option regardless of case: m chooses Masculino.
        QTest::newRow("case aside") << QStringLiteral("m") << QStringLiteral("Masculino");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("unknown") << QStringLiteral("X") << QString();
    }
    void optionGroupStoresTheValueOfTheChosenOption()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, escolhida);
        Janela j;
        // Masculino is chosen first, so the rows that read nothing must clear the choice rather
        // than leave it: the unknown X ends with no option chosen.
        j.sexo.escolhe(j.masculino);
        const CaixaFormulario caixa(&j.sexo);
        caixa.mostra(guardado);
        QCOMPARE(j.sexo.escolhida() ? j.sexo.escolhida()->text() : QString(), escolhida);
        // valor is the matched option's own value, in upper case (m shows Masculino and reads M),
        // and empty when no option is chosen.
        QCOMPARE(caixa.valor(), escolhida.isEmpty() ? QString() : guardado.toUpper());
    }

    void datePickerReadsAndShowsTheStoredText_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("lido");
        QTest::newRow("date") << QStringLiteral("05/03/2024") << QStringLiteral("05/03/2024");
        QTest::newRow("empty") << QString() << QString();
        // 31 February is no day, so the text reads as nothing.
        QTest::newRow("no date") << QStringLiteral("31/02/2024") << QString();
        QTest::newRow("other form") << QStringLiteral("2024-03-05") << QString();
        // The same day-month-year written otherwise is the same date.
        QTest::newRow("one-digit day and month") << QStringLiteral("1/2/2000") << QStringLiteral("01/02/2000");
        QTest::newRow("hyphens") << QStringLiteral("01-02-2000") << QStringLiteral("01/02/2000");
        QTest::newRow("dots") << QStringLiteral("1.2.2000") << QStringLiteral("01/02/2000");
        // Leading blanks and a time after the date are let through, while mixed separators and a
        // two-digit year, in the rows below, are not.
        QTest::newRow("with a time") << QStringLiteral(" 1/2/2000 00:00:00") << QStringLiteral("01/02/2000");
        QTest::newRow("separators mixed") << QStringLiteral("1/2-2000") << QString();
        QTest::newRow("two-digit year") << QStringLiteral("1/2/00") << QString();
        // An old roll's date is shown as it stands: the first date the box
        // takes limits what is typed, not what is stored.
        QTest::newRow("an old roll's date") << QStringLiteral("01/01/1700") << QStringLiteral("01/01/1700");
        QTest::newRow("letters") << QStringLiteral("ab/cd/efgh") << QString();
    }
    void datePickerReadsAndShowsTheStoredText()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, lido);
        SeletorData d;
        // An earlier date is already in the box, so a stored text it cannot read must empty it,
        // which the vazia check below confirms.
        d.defineTexto(QStringLiteral("01/01/2000"));
        const CaixaFormulario caixa(&d);
        caixa.mostra(guardado);
        QCOMPARE(caixa.valor(), lido);
        // vazia agrees with the read text: the box is empty exactly when nothing was read.
        QCOMPARE(d.vazia(), lido.isEmpty());
    }

    void emptyDateBoxWritesAnEmptyText()
    {
        // A new row takes an empty date box as "", never as no value; a
        // rewrite leaves a column whose stored text the box cannot show,
        // unless the user emptied the box.
        SeletorData d;
        const CaixaFormulario caixa(&d);
        caixa.mostra(QStringLiteral("31/02/2024"));
        // value_or turns no value into "none", so the comparison tells no value apart from an
        // empty text. An unreadable stored date is written as "" into a new row but left out of a
        // rewrite.
        QCOMPARE(caixa.gravado(Gravacao::Inclusao).value_or(QStringLiteral("none")), QString());
        QVERIFY(!caixa.gravado(Gravacao::Regravacao));
        caixa.mostra(QStringLiteral("05/03/2024"));
        QCOMPARE(caixa.gravado(Gravacao::Regravacao).value_or(QStringLiteral("none")), QStringLiteral("05/03/2024"));
        // Ctrl+A then Delete empties the box as a user would, and from then on a rewrite writes ""
        // too.
        QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&d, Qt::Key_Delete);
        QVERIFY(d.vazia());
        QCOMPARE(caixa.gravado(Gravacao::Regravacao).value_or(QStringLiteral("none")), QString());
        QCOMPARE(caixa.gravado(Gravacao::Inclusao).value_or(QStringLiteral("none")), QString());
    }

    void listColumnsFollowTheListedFields()
    {
        Janela j;
        // The list begins with a Codigo column of width 0, then the listed fields in the order
        // they were added.
        const QList<ColunaLista> colunas = j.f.colunasLista();
        QStringList titulos;
        for (const ColunaLista &c : colunas)
            titulos << QStringLiteral("%1:%2").arg(c.titulo).arg(c.largura);
        QCOMPARE(titulos, QStringList({QStringLiteral("Codigo:0"), QStringLiteral("NOME:3000"),
                                       QStringLiteral("CONGREGA:1500"), QStringLiteral(":0"), QStringLiteral(":0")}));
    }

    void insertListShowAndRewriteThroughOneTable()
    {
        Janela j;
        // The apostrophe and accented letters must come back unchanged in the row read below.
        j.nome->setText(QStringLiteral("JOÃO D'ÁVILA"));
        j.fone->setText(QStringLiteral("3333-4444"));
        j.congrega->setEditText(QStringLiteral("SEDE"));
        j.sexo.escolhe(j.masculino);
        j.cadastro->defineTexto(QStringLiteral("15/12/2026"));
        AbreDB();
        // The form's values go in between AbreDB and FechaDB, and insereLinha gives back the new
        // row's key, which every later query uses.
        const qint64 chave = insereLinha(QStringLiteral("TBMembros"), j.f.valores());
        FechaDB();
        QCOMPARE(pasta->rows(QStringLiteral("select Membro, Telefone, OndeCongrega, Sexo, dataCadastro, Ativo "
                                            "from TBMembros where codigo = %1")
                                 .arg(chave)),
                 QStringList(QStringLiteral("JOÃO D'ÁVILA|3333-4444|SEDE|M|15/12/2026|SIM")));

        // The list row of the stored row, and back into emptied boxes.
        QStringList linha;
        // leLinhas with no condition runs the callback for each row of the table, and linha keeps
        // the last one.
        leLinhas(QStringLiteral("TBMembros"), {}, [&](Recordset &r) { linha = j.f.linhaLista(r); });
        QCOMPARE(linha, QStringList({QString::number(chave), QStringLiteral("JOÃO D'ÁVILA"), QStringLiteral("SEDE"),
                                     QStringLiteral("M"), QStringLiteral("15/12/2026")}));
        j.nome->clear();
        j.fone->clear();
        j.congrega->setEditText(QString());
        j.sexo.limpa();
        j.cadastro->limpa();
        // mostraLinha fills the boxes from a list row, so Telefone, which is not listed, stays
        // empty.
        j.f.mostraLinha(linha);
        QCOMPARE(j.nome->text(), QStringLiteral("JOÃO D'ÁVILA"));
        QCOMPARE(j.fone->text(), QString()); // not listed: the list row does not carry it
        QCOMPARE(j.congrega->currentText(), QStringLiteral("SEDE"));
        QCOMPARE(j.sexo.escolhida(), j.masculino);
        QCOMPARE(j.cadastro->texto(), QStringLiteral("15/12/2026"));

        // A recordset row fills every box, listed or not.
        leLinha(QStringLiteral("select * from TBMembros where codigo = ?"), {chave},
                [&](Recordset &r) { j.f.mostraRegistro(r); });
        QCOMPARE(j.fone->text(), QStringLiteral("3333-4444"));

        j.sexo.escolhe(j.feminino);
        // With Feminino chosen and the date emptied, the rewritten row reads back as F, an empty
        // date and Ativo still SIM.
        j.cadastro->limpa();
        AbreDB();
        regravaLinha(QStringLiteral("TBMembros"), QStringLiteral("codigo"), chave, j.f.valores());
        FechaDB();
        QCOMPARE(pasta->rows(QStringLiteral("select Sexo, dataCadastro, Ativo from TBMembros where codigo = %1").arg(chave)),
                 QStringList(QStringLiteral("F||SIM")));
    }

    void aBoxWithItsOwnRuleMayLeaveItsColumnAsItIs()
    {
        Janela j;
        std::optional<QString> lido;
        QString mostrado;
        Formulario f;
        // The Ecivil box is two functions: what it reads, taken from lido, and where a shown text
        // goes, kept in mostrado.
        f.adiciona(QStringLiteral("Membro"), j.nome)
            .adiciona(QStringLiteral("Ecivil"),
                      CaixaFormulario([&lido] { return lido; }, [&mostrado](const QString &v) { mostrado = v; },
                                      j.nome));
        j.nome->setText(QStringLiteral("ANA"));
        lido = QStringLiteral("CASADO");
        AbreDB();
        const qint64 chave = insereLinha(QStringLiteral("TBMembros"), f.valores());
        FechaDB();
        leLinha(QStringLiteral("select * from TBMembros where codigo = ?"), {chave},
                [&](Recordset &r) { f.mostraRegistro(r); });
        QCOMPARE(mostrado, QStringLiteral("CASADO"));
        // Reading nothing: the rewrite leaves the column as it was.
        lido.reset();
        j.nome->setText(QStringLiteral("BIA"));
        // With the reader giving no value, only Membro is among the values, so the rewrite below
        // does not touch Ecivil.
        QCOMPARE(f.valores().size(), 1);
        AbreDB();
        regravaLinha(QStringLiteral("TBMembros"), QStringLiteral("codigo"), chave, f.valores());
        FechaDB();
        QCOMPARE(pasta->rows(QStringLiteral("select Membro, Ecivil from TBMembros where codigo = %1").arg(chave)),
                 QStringList(QStringLiteral("BIA|CASADO")));
    }

    void insertOnlyValuesAndListOnlyColumns()
    {
        // A box that reads nothing leaves its column as stored; a value only
        // new rows take is left by a rewrite; a blank list column carries
        // nothing; a listed value may be shown through a pattern.
        Janela j;
        Formulario f;
        CampoFormulario fone{QStringLiteral("Telefone"), CaixaFormulario(j.fone), ColunaLista{QStringLiteral("FONE"), 900},
                             QVariant()};
        // mostraNaLista changes only the listed text: the stored 1 is listed as <1>.
        fone.mostraNaLista = [](const QString &v) { return QStringLiteral("<%1>").arg(v); };
        // colunaVazia puts a list column that reads nothing between NOME and FONE, and Sexo gets
        // no list column. So the list has Codigo, NOME, a blank column and FONE, and colunasLidas
        // quotes just codigo, Membro and Telefone.
        f.adiciona(QStringLiteral("Membro"), j.nome, {QStringLiteral("NOME"), 3000})
            .colunaVazia()
            .adiciona(fone)
            .adiciona(QStringLiteral("Sexo"),
                      CaixaFormulario(
                          [&j]() -> std::optional<QString> {
                              // No option chosen gives no value, so the Sexo column is left out
                              // and the insert leaves it null.
                              if (!j.sexo.escolhida())
                                  return std::nullopt;
                              return j.sexo.valor();
                          },
                          [&j](const QString &v) { j.sexo.escolheValor(v); }, j.masculino))
            .fixoNaInclusao(QStringLiteral("Ativo"), QStringLiteral("SIM"));
        QCOMPARE(f.colunasLista().size(), 4);
        QCOMPARE(f.colunasLidas(), QStringLiteral("\"codigo\", \"Membro\", \"Telefone\""));

        j.nome->setText(QStringLiteral("ANA"));
        j.fone->setText(QStringLiteral("1"));
        j.sexo.limpa();
        AbreDB();
        const qint64 chave = insereLinha(QStringLiteral("TBMembros"), f.valores(Gravacao::Inclusao));
        FechaDB();
        QCOMPARE(pasta->rows(QStringLiteral("select Membro, Sexo is null, Ativo from TBMembros")),
                 QStringList(QStringLiteral("ANA|1|SIM")));

        QStringList porNome, porPosicao;
        leLinhas(QStringLiteral("TBMembros"), {}, [&](Recordset &r) { porNome = f.linhaLista(r); });
        // linhaListaLida reads a select built from colunasLidas and must give the same row as
        // reading by name, blank column included.
        leLinhas(QStringLiteral("select %1 from TBMembros").arg(f.colunasLidas()), {},
                 [&](Recordset &r) { porPosicao = f.linhaListaLida(r); });
        const QStringList esperada{QString::number(chave), QStringLiteral("ANA"), QString(), QStringLiteral("<1>")};
        QCOMPARE(porNome, esperada);
        QCOMPARE(porPosicao, esperada);

        // Both columns are changed outside the form, so the rewrite can be seen leaving Sexo,
        // which reads nothing, and Ativo, which is written on insert only.
        pasta->exec(QStringLiteral("update TBMembros set Sexo = 'F', Ativo = 'NÃO'"));
        j.nome->setText(QStringLiteral("ANA MARIA"));
        AbreDB();
        regravaLinha(QStringLiteral("TBMembros"), QStringLiteral("codigo"), chave, f.valores(Gravacao::Regravacao));
        FechaDB();
        QCOMPARE(pasta->rows(QStringLiteral("select Membro, Sexo, Ativo from TBMembros")),
                 QStringList(QStringLiteral("ANA MARIA|F|NÃO")));
        j.sexo.escolhe(j.masculino);
        // With an option chosen, Sexo joins Membro and Telefone, and Ativo is still not among the
        // rewrite's values.
        QCOMPARE(f.valores(Gravacao::Regravacao).size(), 3);
    }
};

QTEST_MAIN(TestFormulario)
#include "test_formulario.moc"
