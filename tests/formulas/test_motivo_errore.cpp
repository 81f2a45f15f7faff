#include "GraficoDiProva.h"

#include "model/RisultatoAggiornabile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QString motivo(const formula* f)
{
    RisultatoAggiornabile* r = f->risultato() ? f->risultato()->risultatoAggiornabile() : nullptr;
    return r ? r->motivoErrore() : QStringLiteral("<none>");
}

// a = b, b = a + a, c = a + 1: the two in the circle and the one reading it show "err",
// each with the circle it met, named from where its own calculation entered it.
struct CerchioDiRiferimenti : ::testing::Test {
    GraficoDiProva foglio;
    formula* a = foglio.costante(QStringLiteral("a"), QStringLiteral("1"));
    formula* b = foglio.operazioneTra(QStringLiteral("b"), Comando::Somma, a, a);
    formula* c = nullptr;
    formula* d = foglio.costante(QStringLiteral("d"), QStringLiteral("4"));

    CerchioDiRiferimenti()
    {
        foglio.ciclo();
        foglio.riferisci(a, a->oggettoMat(), b);
        foglio.ciclo();
        c = foglio.funzioneDi(QStringLiteral("c"), Comando::Quadrato, a);
        foglio.ciclo();
    }
};

TEST_F(CerchioDiRiferimenti, EachErrSaysWhichCircleItMet)
{
    const struct {
        formula* f;
        const char* motivo;
    } casi[] = {
        { a, "riferimento circolare: a \u2192 b \u2192 a" },
        { b, "riferimento circolare: b \u2192 a \u2192 b" },
        { c, "riferimento circolare: a \u2192 b \u2192 a" },
        { d, "" },
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.motivo);
        EXPECT_EQ(motivo(caso.f), QString::fromUtf8(caso.motivo));
        EXPECT_EQ(foglio.risultato(caso.f).endsWith(QStringLiteral("err")), *caso.motivo != 0)
            << foglio.risultato(caso.f).toStdString();
    }
}

TEST_F(CerchioDiRiferimenti, BreakingTheCircleClearsTheReason)
{
    foglio.riferisci(a, a->oggettoMat(), d);
    foglio.ciclo();
    EXPECT_EQ(foglio.risultato(b), QStringLiteral(" = 8"));
    EXPECT_EQ(motivo(a), QString());
    EXPECT_EQ(motivo(b), QString());
}

TEST_F(CerchioDiRiferimenti, PickingAResultThatShowsErrTellsWhy)
{
    QSignalSpy messaggi(&foglio.pagina, &TPannelloEsterno::erroreCalcolo);
    foglio.pagina.impostaOggettoAttivo(b->risultato());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.first().first().toString(), QStringLiteral("riferimento circolare: b \u2192 a \u2192 b"));

    // A whole panel picked says the same; a result with a value says nothing.
    foglio.pagina.impostaOggettoAttivo(a);
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi.last().first().toString(), QStringLiteral("riferimento circolare: a \u2192 b \u2192 a"));
    foglio.pagina.impostaOggettoAttivo(d->risultato());
    EXPECT_EQ(messaggi.size(), 2);
}

// A function that turns its operand's error into "err" where it happens keeps the message.
TEST(MotivoErrore, AnErrorTurnedIntoErrOnTheWayIsTheReason)
{
    GraficoDiProva foglio;
    formula* punto = foglio.nuovaFormula(QStringLiteral("P"));
    punto->eseguiComando(Comando::CoppiaXY, punto->oggettoMat());
    foglio.ciclo();
    formula* s = foglio.funzioneDi(QStringLiteral("s"), Comando::FunzioneTrigonometrica, punto);
    foglio.ciclo();
    EXPECT_TRUE(foglio.risultato(s).endsWith(QStringLiteral("err"))) << foglio.risultato(s).toStdString();
    EXPECT_EQ(motivo(s), QStringLiteral("Un array non è un numero"));
}

} // namespace
