// The page's calculation stands apart from its layout: values and result texts come from
// one call that needs no canvas, and measuring and painting leave the document as they find it.
#include "GraficoDiProva.h"
#include "StampaQt.h"

#include "formulas/FormatoRisultato.h"
#include "model/DisegnoPagina.h"
#include "model/StatoModifica.h"
#include "platform/EditorSenzaFinestra.h"
#include "platform/HostFinestra.h"
#include "stream/ScrittoreDocumento.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// a = 2, b = a + a, t = R [0 , 1], f = t + a, and a graph of f.
struct FoglioCompleto : GraficoDiProva {
    HostSenzaFinestra host;
    formula* a = nullptr;
    formula* b = nullptr;

    FoglioCompleto()
    {
        pagina.impostaHost(&host);
        a = costante(QStringLiteral("a"), QStringLiteral("2"));
        b = operazioneTra(QStringLiteral("b"), Comando::Somma, a, a);
        formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
        formula* f = operazioneTra(QStringLiteral("f"), Comando::Somma, t, a);
        trascinaSulNome(nuovoGrafico(), f);
        pagina.impostaOggettoAttivo(nullptr);
        ciclo();
    }
    ~FoglioCompleto()
    {
        pagina.svuota();
        pagina.impostaHost(nullptr);
    }

    numero* numeroDiA() const { return qobject_cast<numero*>(a->oggettoMat()); }
    EditorSenzaFinestra* editor()
    {
        StatoModifica* stato = StatoModifica::trova(&pagina);
        return stato ? dynamic_cast<EditorSenzaFinestra*>(stato->editorAperto()) : nullptr;
    }
};

// What a page holds, as far as measuring and painting could change it: the bytes it writes,
// and the value each panel keeps with the text of it.
struct Contenuto {
    QByteArray documento;
    QStringList valori;
};

Contenuto contenutoDi(TPannelloEsterno& pagina)
{
    Contenuto c { scriviDocumento(&pagina), {} };
    for (Componente* componente : pagina.componenti()) {
        if (auto* pannello = qobject_cast<VeskPanel*>(componente)) {
            const Valore& v = pannello->cache();
            c.valori << pannello->Name() + u':' + QString::number(int(v.tipo())) + testoRisultato(v);
        }
    }
    return c;
}

QStringList testiDeiRisultati(TPannelloEsterno& pagina)
{
    QStringList testi;
    for (Componente* componente : pagina.componenti()) {
        auto* pannello = qobject_cast<VeskPanel*>(componente);
        if (auto* risultato = pannello ? qobject_cast<Testo*>(pannello->GetOBJrisultato()) : nullptr)
            testi << pannello->Name() + u':' + risultato->s();
    }
    return testi;
}

int ciclo(TPannelloEsterno& pagina)
{
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    return pagina.cicloPagina(canvas);
}

TEST(RicalcoloPagina, ValuesAndResultsComeWithoutLayingThePageOut)
{
    QByteArray documento;
    QString nomeB;
    {
        FoglioCompleto foglio;
        documento = scriviDocumento(&foglio.pagina);
        nomeB = foglio.b->Name();
    }

    TPannelloEsterno calcolata;
    calcolata.setAllineaVerticale(true);
    caricaDocumento(documento, &calcolata);
    calcolata.ricalcolaInsiemi();

    TPannelloEsterno impaginata;
    impaginata.setAllineaVerticale(true);
    caricaDocumento(documento, &impaginata);
    ciclo(impaginata);

    EXPECT_EQ(FoglioDiLavoro::risultato(qobject_cast<formula*>(calcolata.cercaComponente(nomeB))),
              QStringLiteral(" = 4"));
    EXPECT_EQ(testiDeiRisultati(calcolata), testiDeiRisultati(impaginata));
    // Nothing was measured: every panel still waits for it.
    for (Controllo* c : calcolata.controlli()) {
        auto* pannello = comePannello(c);
        ASSERT_NE(pannello, nullptr);
        EXPECT_TRUE(pannello->haModifica(daMisurare)) << pannello->Name().toStdString();
    }

    // Laid out and painted afterwards, the page computed first looks as any other.
    ciclo(calcolata);
    const QImage disegnata = immagineDellaPagina(&calcolata);
    EXPECT_EQ(disegnata.size(), immagineDellaPagina(&impaginata).size());
    EXPECT_TRUE(disegnata == immagineDellaPagina(&impaginata));
}

TEST(RicalcoloPagina, AnEditIsRecalculatedAndARefusedTextReportedOnceWithoutACycle)
{
    FoglioCompleto foglio;
    QSignalSpy messaggi(&foglio.pagina, &TPannelloEsterno::erroreCalcolo);
    foglio.numeroDiA()->setS(QStringLiteral("5"));
    foglio.pagina.ricalcolaInsiemi();
    EXPECT_EQ(FoglioDiLavoro::risultato(foglio.b), QStringLiteral(" = 10"));
    EXPECT_EQ(messaggi.count(), 0);

    // The same through the edit box: Enter stores the text, the next calculation shows it.
    foglio.pagina.impostaOggettoAttivo(foglio.numeroDiA());
    foglio.numeroDiA()->tasto(QStringLiteral("6"));
    ASSERT_NE(foglio.editor(), nullptr);
    foglio.editor()->premiTasto(true);
    foglio.pagina.ricalcolaInsiemi();
    EXPECT_EQ(FoglioDiLavoro::risultato(foglio.b), QStringLiteral(" = 12"));

    // A text the number refuses keeps the box open, and its message comes once.
    foglio.numeroDiA()->tasto(QStringLiteral("x"));
    ASSERT_NE(foglio.editor(), nullptr);
    foglio.editor()->premiTasto(true);
    foglio.pagina.ricalcolaInsiemi();
    EXPECT_NE(foglio.editor(), nullptr);
    EXPECT_EQ(messaggi.count(), 1);
    foglio.pagina.ricalcolaInsiemi();
    foglio.ciclo();
    EXPECT_EQ(messaggi.count(), 1);
    EXPECT_EQ(FoglioDiLavoro::risultato(foglio.b), QStringLiteral(" = 12"));
}

TEST(RicalcoloPagina, MeasuringAndPaintingChangeNothingInTheDocument)
{
    // What is typed over a = 2 before the page is computed; nothing typed leaves it at rest.
    const struct {
        const char* nome;
        const char* digitato;
        bool invio;
    } casi[] = {
        { "at rest", nullptr, false },
        { "with an edit box open", "7", false },
        { "after Enter in the edit box", "7", true },
        { "after a text the number refuses", "x", true },
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        FoglioCompleto foglio;
        if (caso.digitato) {
            foglio.pagina.impostaOggettoAttivo(foglio.numeroDiA());
            foglio.numeroDiA()->tasto(QString::fromLatin1(caso.digitato));
            ASSERT_NE(foglio.editor(), nullptr);
            foglio.editor()->premiTasto(caso.invio);
        }
        foglio.pagina.ricalcolaInsiemi();
        const Contenuto prima = contenutoDi(foglio.pagina);

        foglio.pagina.segnaTuttiModificati(daMisurare | daRidisegnare);
        foglio.ciclo();
        (void)immagineDellaPagina(&foglio.pagina);

        const Contenuto dopo = contenutoDi(foglio.pagina);
        EXPECT_EQ(dopo.valori, prima.valori);
        EXPECT_TRUE(dopo.documento == prima.documento);
    }
}

} // namespace
