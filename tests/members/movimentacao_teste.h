#pragma once
// What the member movement window's tests share: its controls by their
// names, member rows seeded and read back, the panels filled, "Registar"
// clicked, and the state the window opens in and returns to.

#include "church/cargos_teste.h"
#include "controls/seletordata.h"
#include "data/database.h"
#include "data/schema.h"
#include "members/movimentacao.h"
#include "support/gestos.h"

#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QtTest>

namespace tessavar::test {

inline ComboNomes *caixa(const QWidget &w, const QString &nome) { return filho<ComboNomes>(w, nome); }
inline QLineEdit *texto(const QWidget &w, const QString &nome) { return filho<QLineEdit>(w, nome); }
inline QRadioButton *opcao(const QWidget &w, const QString &nome) { return filho<QRadioButton>(w, nome); }
inline SeletorData *data(const QWidget &w, const QString &nome) { return filho<SeletorData>(w, nome); }
inline bool visivel(const QWidget &w, const QString &nome) { return filho<QWidget>(w, nome)->isVisible(); }


inline const QStringList nomesCaixas = {QStringLiteral("CBMembroProfesso"), QStringLiteral("CBMembroTransferência"),
                                        QStringLiteral("CbMembroExclusão"), QStringLiteral("CBMembroInativo"),
                                        QStringLiteral("CBMembroRol")};
inline const QStringList nomesPaineis = {QStringLiteral("Frame2"), QStringLiteral("Frame5"), QStringLiteral("Frame3"),
                                         QStringLiteral("Frame4")};
inline const QStringList nomesTipos = {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"),
                                       QStringLiteral("Option7"), QStringLiteral("Option8"), QStringLiteral("Option4"),
                                       QStringLiteral("Option10"), QStringLiteral("Option12")};

using Valores = QMap<QString, QString>;

// "coluna=valor;coluna=valor"
inline Valores valores(const QString &texto)
{
    Valores v;
    for (const QString &par : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        v.insert(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1));
    return v;
}

// A fresh folder and screen for each test, the member table brought up to
// date, and the member rows the window acts on.
struct BancadaMovimentacao : Bancada {
    void abreMovimentacao()
    {
        abre();
        // The main window brings the member table up to date before any window opens.
        AtualizaTBMembros();
    }

    // A member row with the given columns; the rest as the member register leaves them.
    QString membro(const QString &nome, const Valores &colunas = {})
    {
        Valores v = valores(QStringLiteral("Ativo=SIM;contagem=1;Professo=SIM;Transferido=NÃO;excluido=NÃO;"
                                           "falecido=0;disciplina=0;OndeCongrega=SEDE"));
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            v.insert(it.key(), it.value());
        QStringList cols = {QStringLiteral("Membro")};
        QStringList marcas = {QStringLiteral("?")};
        QVariantList params = {nome};
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            cols << QLatin1Char('"') + it.key() + QLatin1Char('"');
            marcas << QStringLiteral("?");
            params << it.value();
        }
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        c.execute(QStringLiteral("INSERT INTO TBMembros (%1) VALUES (%2)")
                      .arg(cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                  params);
        const QString codigo = c.scalar(QStringLiteral("SELECT max(codigo) FROM TBMembros")).toString();
        c.close();
        return codigo;
    }

    // Every column of a member row, by its name in lower case (the upgrade
    // adds `ano` as "Ano").
    Valores linha(const QString &codigo) const
    {
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        Recordset r;
        r.open(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = ?"), c, adOpenStatic, adLockReadOnly,
               {codigo.toLongLong()});
        Valores v;
        for (int i = 0; !r.eof() && i < r.fieldCount(); ++i)
            v.insert(r.fieldName(i).toLower(), r.field(i));
        r.close();
        c.close();
        return v;
    }

    QString campo(const QString &codigo, const QString &coluna) const { return linha(codigo).value(coluna.toLower()); }

    QStringList oficiais() const
    {
        return pasta->rows(QStringLiteral("SELECT Membro, CargoOficial, Ativo, ano FROM TBOficiais ORDER BY codigo"));
    }

    // The dates and boxes of every panel, each picker in its own year.
    static void preenchePaineis(UsrMovimentacao &w)
    {
        data(w, QStringLiteral("DTPicker1"))->setDate(QDate(2025, 2, 1));
        data(w, QStringLiteral("DTPArrolamento"))->setDate(QDate(2024, 3, 2));
        data(w, QStringLiteral("DTPicker2"))->setDate(QDate(2023, 4, 3));
        data(w, QStringLiteral("DTPicker3"))->setDate(QDate(2022, 5, 4));
        digita(texto(w, QStringLiteral("Text1")), QStringLiteral("ata1"));
        digita(texto(w, QStringLiteral("txtAta")), QStringLiteral("ata-t"));
        digita(texto(w, QStringLiteral("Text3")), QStringLiteral("igreja nova"));
        digita(texto(w, QStringLiteral("Text2")), QStringLiteral("ata2"));
        digita(texto(w, QStringLiteral("Text4")), QStringLiteral("ata4"));
    }

    static void registra(UsrMovimentacao &w)
    {
        QTest::mouseClick(filho<QWidget>(w, QStringLiteral("cmdCadMovimentação")), Qt::LeftButton);
    }

    // No kind chosen, only the kinds and the buttons shown, every name box empty.
    static void estadoInicial(const UsrMovimentacao &w)
    {
        for (const QString &t : nomesTipos)
            QVERIFY2(!opcao(w, t)->isChecked(), qPrintable(t));
        QVERIFY(!visivel(w, QStringLiteral("Frame14")));
        for (const QString &p : nomesPaineis)
            QVERIFY2(!visivel(w, p), qPrintable(p));
        for (const QString &n : nomesCaixas) {
            QCOMPARE(caixa(w, n)->count(), 0);
            QCOMPARE(caixa(w, n)->currentText(), QString());
        }
    }
};

} // namespace tessavar::test
