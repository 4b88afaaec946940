// Bold captions look bold: every caption a window sets in bold is drawn with
// heavier strokes than the same caption in the regular face, with the fonts the
// program loads at start.

#include "janelas_teste.h"
#include "shell/alterarsenha.h"
#include "shell/login.h"
#include "shell/mensagem.h"
#include "shell/picturebutton.h"
#include "shell/principal.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// How many pixels of a text drawn in black on white are dark.
int pixelsEscuros(const QFont &fonte, const QString &texto)
{
    const QFontMetrics fm(fonte);
    QImage imagem(fm.horizontalAdvance(texto) + 20, fm.height() + 10, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setFont(fonte);
    p.setPen(Qt::black);
    p.drawText(10, fm.ascent() + 5, texto);
    p.end();
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
    return escuros;
}

// The caption of a label or a button (a label's may be rich text: its plain words).
QString legenda(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return QString();
}

} // namespace

class TestNegrito : public QObject, public AmbienteJanelas {
    Q_OBJECT

    // Each bold caption of a window against the regular face of its size.
    void confereJanela(QWidget *janela, int minimo)
    {
        int vistas = 0;
        for (QWidget *w : janela->findChildren<QWidget *>()) {
            const QString texto = legenda(w).trimmed();
            if (texto.isEmpty() || !w->font().bold())
                continue;
            ++vistas;
            const int negrito = pixelsEscuros(w->font(), texto);
            const int regular =
                pixelsEscuros(fonteTahoma(w->font().pointSizeF(), false, w->font().underline()), texto);
            QVERIFY2(negrito >= regular * 115 / 100,
                     qPrintable(QStringLiteral("%1 \"%2\" (%3): bold %4, regular %5")
                                    .arg(w->objectName(), texto, w->font().family())
                                    .arg(negrito)
                                    .arg(regular)));
        }
        QVERIFY2(vistas >= minimo, qPrintable(QStringLiteral("%1 bold captions").arg(vistas)));
    }

private slots:
    void initTestCase() { carregaFontes(); }
    void init()
    {
        novoAmbiente();
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA TESTE')"));
    }
    void cleanup() { fimAmbiente(); }

    void sampleOfTheButtons()
    {
        // The launch buttons' caption and the exit question, at their sizes.
        for (const qreal pontos : {8.25, 9.75, 15.75}) {
            const QString texto = QStringLiteral("Cadastro da Igreja Deseja sair do Programa Tessavar?");
            QVERIFY(pixelsEscuros(fonteTahoma(pontos, true), texto)
                    >= pixelsEscuros(fonteTahoma(pontos), texto) * 115 / 100);
        }
    }

    void login() { UsrLogin w; confereJanela(&w, 4); }
    void mainWindow()
    {
        UsrPrincipal w;
        confereJanela(&w, 11);
    }
    void exitDialog()
    {
        uSRmENSAGEM w;
        w.perguntaSaida();
        confereJanela(&w, 4);
    }
    void accounts()
    {
        UsrAlterarSenha w;
        confereJanela(&w, 3);
    }
};

QTEST_MAIN(TestNegrito)
#include "test_negrito.moc"
