// The report window's typed filters written by another program through the
// accessibility interface, as a screen reader or a voice-control program
// writes them: the birthdays' month and congregation, the officers' office
// and the tithe sheet's local. The print comes out as if the user had typed
// what the box showed, its staging rows the same row for row; control
// characters, invisible marks of writing direction and 10,000 characters so
// written neither crash nor print anything the box did not show.

#include "listas_teste.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>

#include <functional>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kGuardaAniversarios = QStringLiteral("Não há relatório na lista. Clique no ícone Aniversários.");
const QString kGuardaOficiais = QStringLiteral("Não há relatório na lista. Clique no ícone Oficiais.");
const QString kGuardaDizimos =
    QStringLiteral("Não há relatório na lista. Clique no ícone Relação de Dizimistas e Box Local.");
const QString kGuardaLocal =
    QStringLiteral("Você precisa definir se a relação é SEDE ou CONGREGAÇÃO.Clique no Box LOCAL.");

// A filter box's row of the window: its icon, its print, the staging table
// that print fills, and where the member rows stand in it (the first one, and
// the closing rows after the last).
struct Fila {
    ComboRel caixa;
    BotaoRel icone;
    BotaoRel imprimir;
    QString tabela;
    int primeiro;
    int fecho;
};

Fila filaDe(const QString &caixa)
{
    const Fila aniversarios{ComboRel::CBMes, BotaoRel::cmdniversede, BotaoRel::ImprimirAniversarios,
                            QStringLiteral("TBRelNiver"), 11, 0};
    if (caixa == QLatin1String("CBMes"))
        return aniversarios;
    if (caixa == QLatin1String("CBCongregacao2")) {
        Fila f = aniversarios;
        f.caixa = ComboRel::CBCongregacao2;
        return f;
    }
    if (caixa == QLatin1String("CBTipo"))
        return {ComboRel::CBTipo, BotaoRel::ChameleonBtn2, BotaoRel::imprimioficiais, QStringLiteral("TBRelOficiais"),
                11, 0};
    if (caixa != QLatin1String("CBDizimos"))
        qFatal("no filter box %s", qPrintable(caixa));
    return {ComboRel::CBDizimos, BotaoRel::ChameleonBtn1, BotaoRel::imprimirdizimistas,
            QStringLiteral("TBRelDizimistas"), 10, 11};
}

// What a print left: its staging rows and the messages it showed.
struct Impressao {
    QStringList linhas;
    QStringList avisos;
    int previas = 0;
};

// The editable text that the accessibility tree offers for a combo, as a
// screen reader or a voice-control program finds it: one of the combo's
// children.
QAccessibleInterface *textoAcessivel(QComboBox *c)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
    for (int i = 0; a && i < a->childCount(); ++i) {
        if (a->child(i)->editableTextInterface())
            return a->child(i);
    }
    return nullptr;
}

// Types what a box showed, as the user does (a long text pasted in one go).
void digitaMostrado(ComboEditavel *c, const QString &texto)
{
    if (texto.size() <= 100) {
        digitaCombo(c, texto);
        return;
    }
    c->lineEdit()->selectAll();
    c->lineEdit()->insert(texto);
}

// A character no key types and no screen shows as itself: a control
// character or an invisible mark.
bool invisivel(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

} // namespace

class TestFiltrosAcessiveis : public QObject, public AmbienteListas {
    Q_OBJECT

    // Members of March, May, January and December in the mother church and
    // in two congregations that begin alike; two officers of two offices.
    void semeia() const
    {
        const auto nascido = [this](const QString &nome, int dia, const QString &mes, const QString &nd,
                                    const QString &congrega, const QString &professo) {
            pessoa(nome, {{col("Dia1"), dia}, {col("Mes1"), mes}, {col("nd"), nd}, {col("OndeCongrega"), congrega},
                          {col("Professo"), professo}});
        };
        nascido(col("ANA MARÇO"), 2, col("MARÇO"), col("B"), col("JARDIM"), col("SIM"));
        nascido(col("BETO MARÇO"), 10, col("MARÇO"), col("J"), col("SEDE"), col("SIM"));
        nascido(col("CAIO MAIO"), 5, col("MAIO"), col("E"), col("JARDIM AMÉRICA"), col("NÃO"));
        nascido(col("DITA JANEIRO"), 1, col("JANEIRO"), col("A"), col("SEDE"), col("SIM"));
        nascido(col("EVA DEZEMBRO"), 3, col("DEZEMBRO"), col("C"), col("JARDIM"), col("SIM"));
        congregacoes({col("JARDIM"), col("JARDIM AMÉRICA")});
        insere(col("TBOficiais"),
               {col("Membro"), col("CargoOficial"), col("OndeCongrega"), col("DataFinal"), col("Ativo")},
               {{col("PEDRO"), col("PRESBÍTERO"), col("SEDE"), col("31/12/2028"), col("SIM")},
                {col("MARCOS"), col("DIÁCONO"), col("JARDIM"), col("31/12/2027"), col("SIM")}});
    }

    // One print of a filter's row in a window just opened: its icon, the box
    // then set by `poe`, its print.
    Impressao imprime(const Fila &f, const std::function<void(ComboEditavel *)> &poe)
    {
        pasta->exec(QStringLiteral("DELETE FROM %1").arg(f.tabela));
        pasta->exec(QStringLiteral("INSERT INTO %1 (Membro) VALUES ('IMPRESSÃO ANTERIOR')").arg(f.tabela));
        tela->clear();
        auto w = abreDoPrograma();
        clica(w->botao(f.icone));
        poe(w->combo(f.caixa));
        clica(w->botao(f.imprimir));
        Impressao i;
        i.linhas = preparo(f.tabela);
        for (const MessageShown &m : tela->messages) {
            i.avisos << m.text;
            if (m.title != col("GARVENHOLT RIVEZEVU") || m.icon != MsgIcon::Information)
                i.avisos << QStringLiteral("(a box of another kind)");
        }
        i.previas = tela->reports.size();
        return i;
    }

    // The names (first column) of a print's member rows.
    static QStringList nomesDe(const Fila &f, const QStringList &linhas)
    {
        QStringList out;
        for (int i = f.primeiro; i < linhas.size() - f.fecho; ++i)
            out << linhas.at(i).section(QLatin1Char('|'), 0, 0);
        return out;
    }

private slots:
    void init() { novoCalendario(); }
    void cleanup() { fimAmbiente(); }

    void comoDigitado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("escrito");  // written through the accessibility interface
        QTest::addColumn<QString>("mostrado"); // what the box shows of it, typed key by key the second time
        QTest::addColumn<QString>("titulo");   // the print's seventh row, first column; null: no print
        QTest::addColumn<QStringList>("nomes"); // its member rows; with no print, the message instead
        const QStringList marco{col("ANA MARÇO"), col("BETO MARÇO")};
        const QStringList jardins{col("ANA MARÇO"), col("CAIO MAIO"), col("EVA DEZEMBRO")};
        const QStringList diaconos{col("MARCOS")};
        const QStringList sede{col("BETO MARÇO"), col("DITA JANEIRO")};
        const QString deMarco = col("ANIVERSARIANTES DO MÊS DE MARÇO");
        const QString semMes = col("ANIVERSARIANTES DO MÊS DE ");
        // The texts the windows were seen to ignore, and their kin.
        QTest::newRow("month with a trailing blank") << col("CBMes") << col("MARÇO ") << col("MARÇO ") << deMarco
                                                     << marco;
        QTest::newRow("month in lower case") << col("CBMes") << col("março") << col("março") << deMarco << marco;
        QTest::newRow("congregation with a trailing blank")
            << col("CBCongregacao2") << col("JARDIM ") << col("JARDIM ") << semMes << jardins;
        QTest::newRow("office with a trailing blank") << col("CBTipo") << col("DIÁCONO ") << col("DIÁCONO ")
                                                      << col("OFICIAL: DIÁCONO") << diaconos;
        QTest::newRow("mother church with a trailing blank")
            << col("CBDizimos") << col("SEDE ") << col("SEDE ") << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("a congregation in lower case") << col("CBDizimos") << col("jardim") << col("jardim")
                                                      << col("DÍZIMOS DA CONGREGAÇÃO JARDIM")
                                                      << QStringList{col("ANA MARÇO"), col("EVA DEZEMBRO")};
        // Control characters show as blanks, invisible marks as nothing.
        QTest::newRow("month and a bell") << col("CBMes") << col("MARÇO\a") << col("MARÇO ") << deMarco << marco;
        QTest::newRow("congregation and a line break")
            << col("CBCongregacao2") << col("JARDIM\n") << col("JARDIM ") << semMes << jardins;
        QTest::newRow("office between an escape and a null")
            << col("CBTipo") << (col("\x1B" "DIÁCONO") + QChar(0)) << col(" DIÁCONO ") << col("OFICIAL: DIÁCONO")
            << diaconos;
        QTest::newRow("mother church in right-to-left marks")
            << col("CBDizimos") << col("\u200FSEDE\u200E") << col("SEDE") << col("DÍZIMOS DA SEDE") << sede;
        QTest::newRow("office in a right-to-left embedding")
            << col("CBTipo") << col("\u202BDIÁCONO\u202C") << col("DIÁCONO") << col("OFICIAL: DIÁCONO") << diaconos;
        QTest::newRow("month after a zero-width space and a byte-order mark")
            << col("CBMes") << col("\u200B\uFEFFMARÇO") << col("MARÇO") << deMarco << marco;
        // Nothing the screen shows: no local, or only blanks.
        QTest::newRow("only invisible marks as the local")
            << col("CBDizimos") << col("\u200F\u202E") << QString() << QString() << QStringList{kGuardaLocal};
        QTest::newRow("only control characters as the local")
            << col("CBDizimos") << col("\x01\x1F") << col("  ") << QString() << QStringList{kGuardaDizimos};
        // Texts that begin no entry: nobody, and the list's message.
        const QString longo = col("MARÇO") + QString(9995, QChar(0x00C7));
        QTest::newRow("10,000 characters as the month")
            << col("CBMes") << longo << longo << QString() << QStringList{kGuardaAniversarios};
        QTest::newRow("10,000 characters as the office")
            << col("CBTipo") << QString(10000, QChar(0x05D0)) << QString(10000, QChar(0x05D0)) << QString()
            << QStringList{kGuardaOficiais};
        QTest::newRow("10,000 characters as the local")
            << col("CBDizimos") << QString(10000, QLatin1Char('S')) << QString(10000, QLatin1Char('S')) << QString()
            << QStringList{kGuardaDizimos};
        // A direction override shows "MARÇO" from the letters "OÇRAM": those
        // are what the box holds, and they begin no month.
        QTest::newRow("a direction override")
            << col("CBMes") << col("\u202EOÇRAM") << col("OÇRAM") << QString() << QStringList{kGuardaAniversarios};
    }

    void comoDigitado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, escrito);
        QFETCH(QString, mostrado);
        QFETCH(QString, titulo);
        QFETCH(QStringList, nomes);
        semeia();
        const Fila f = filaDe(caixa);

        const Impressao escrita = imprime(f, [&](ComboEditavel *c) {
            QAccessibleInterface *texto = textoAcessivel(c);
            QVERIFY(texto && texto->editableTextInterface());
            texto->setText(QAccessible::Value, escrito);
            QCOMPARE(c->currentText(), escrito);
            // The box shows control characters as blanks.
            QString semMarcas = c->lineEdit()->displayText();
            semMarcas.removeIf([](QChar ch) { return ch.category() == QChar::Other_Format; });
            QCOMPARE(semMarcas, mostrado);
        });
        if (titulo.isNull()) {
            QCOMPARE(escrita.avisos, nomes);
            QCOMPARE(escrita.previas, 0);
            QCOMPARE(escrita.linhas.size(), 1);
            QVERIFY(escrita.linhas.constFirst().startsWith(col("IMPRESSÃO ANTERIOR|~")));
        } else {
            QVERIFY2(escrita.avisos.isEmpty(), qPrintable(escrita.avisos.join(QLatin1Char('\n'))));
            QCOMPARE(escrita.previas, 1);
            QCOMPARE(escrita.linhas.value(6).section(QLatin1Char('|'), 0, 0), titulo);
            QCOMPARE(nomesDe(f, escrita.linhas), nomes);
        }
        for (const QString &linha : escrita.linhas)
            QVERIFY2(std::none_of(linha.cbegin(), linha.cend(), invisivel), qPrintable(linha));

        // The same print with what the box showed typed key by key.
        const Impressao digitada = imprime(f, [&](ComboEditavel *c) { digitaMostrado(c, mostrado); });
        QCOMPARE(digitada.linhas, escrita.linhas);
        QCOMPARE(digitada.avisos, escrita.avisos);
        QCOMPARE(digitada.previas, escrita.previas);
        QVERIFY(!cn().isOpen());
    }

    void insercoesContamComoDigitadas()
    {
        // Inserted before, after, or over part of the text that the box shows:
        // the text as it then stands, as a screen reader's edits leave it.
        semeia();
        const Fila f = filaDe(col("CBMes"));
        const Impressao i = imprime(f, [](ComboEditavel *c) {
            QAccessibleInterface *texto = textoAcessivel(c);
            QVERIFY(texto);
            QAccessibleEditableTextInterface *e = texto->editableTextInterface();
            e->insertText(0, col("MAIO"));
            e->replaceText(0, 4, col("MAR"));
            e->insertText(3, col("ÇO "));
            e->deleteText(5, 6);
            QCOMPARE(c->currentText(), col("MARÇO"));
        });
        QVERIFY2(i.avisos.isEmpty(), qPrintable(i.avisos.join(QLatin1Char('\n'))));
        QCOMPARE(i.linhas.value(6), col("ANIVERSARIANTES DO MÊS DE MARÇO|~|~|~|~"));
        QCOMPARE(nomesDe(f, i.linhas), (QStringList{col("ANA MARÇO"), col("BETO MARÇO")}));
    }

    void escritaDoProgramaNaoConta()
    {
        // The program's own write of the month (the member sheet's) is still
        // no change: the print keeps the last load, the month it named.
        semeia();
        auto w = abreDoPrograma();
        escolheNaLista(w->combo(ComboRel::CBMes), col("MARÇO"));
        textoAcessivel(w->combo(ComboRel::CBMes))->setText(QAccessible::Value, col("MAIO"));
        w->combo(ComboRel::CBMes)->escreve(col("DEZEMBRO"));
        clica(w->botao(BotaoRel::ImprimirAniversarios));
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(preparo(col("TBRelNiver")).value(6), col("ANIVERSARIANTES DO MÊS DE MARÇO|~|~|~|~"));
        QCOMPARE(nomesDe(filaDe(col("CBMes")), preparo(col("TBRelNiver"))),
                 (QStringList{col("ANA MARÇO"), col("BETO MARÇO")}));
    }
};

QTEST_MAIN(TestFiltrosAcessiveis)
#include "test_filtrosacessiveis.moc"
