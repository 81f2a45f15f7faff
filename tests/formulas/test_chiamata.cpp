/*
 * Tests calls of one formula's function from another, such as y(2) or g(t = 2). They check the
 * value a call computes, which variables remain parameters of the calling formula, and the errors
 * shown when a call names no variable of its function. They also check how calls survive editing,
 * copying, undo, writing, reading and import as lines. The Funzioni fixture builds two ranges, t
 * and u, and the functions y and g over them. Each test writes further formulas into the same
 * sheet and runs a page cycle before reading results.
 */
#include "FoglioDiLavoro.h"
#include "TestiDelleFoglie.h"

#include "formulas/FormulaDaTesto.h"
#include "model/BarraComandi.h"
#include "model/PassoModifica.h"
#include "operators/ScritturaLineare.h"
#include "operators/argomentoChiamata.h"
#include "operators/chiamata.h"
#include "stream/Documento.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreDocumento.h"
#include "stream/StoriaDocumento.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Where two documents' text forms part, line by line; empty when they are the same.
std::string differenza(const QByteArray& atteso, const QByteArray& ottenuto)
{
    // Both documents go through their text form and are compared line by line. A missing line
    // reads as "<end>", and the first difference is reported with lines counted from 1.
    const QStringList a = documentoInTesto(atteso).split(u'\n');
    const QStringList b = documentoInTesto(ottenuto).split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("<end>"));
        const QString y = b.value(i, QStringLiteral("<end>"));
        if (x != y)
            return QStringLiteral("line %1: expected '%2', got '%3'").arg(i + 1).arg(x, y).toStdString();
    }
    return {};
}

// Adds static helpers to the worksheet for the formulas the fixture creates.
struct Foglio : FoglioDiLavoro {

    // The value with the given real variables set, as a plot or a table asks it.
    static double valoreCon(formula* f, std::initializer_list<std::pair<formula*, double>> variabili)
    {
        listaParametri parametri;
        // Starting from the formula's own parameters keeps the entries of variables the caller
        // does not set.
        f->parametri().copiaIn(parametri);
        for (const auto& [variabile, x] : variabili)
            parametri.impostaParametro(variabile, Valore(x));
        Valore v;
        f->valore(&parametri, v);
        // A value that is not a number becomes NaN, so any EXPECT_DOUBLE_EQ on it fails.
        return v.isNumero() ? v.comeReale() : std::nan("");
    }

    // The text shown for a formula: the leaves of its displayed object, joined with nothing
    // between them.
    static QString mostrato(const formula* f) { return testiDelleFoglie(f->oggettoMat()).join(QString()); }
    static QString motivo(const formula* f) { return f->risultato()->motivoErrore(); }
};

// t ∈ [0, 3], y = t², u ∈ [0, 5], g = t·u + u.
struct Funzioni : ::testing::Test {
    // Declared first so the sheet exists before the member initializers below write formulas into
    // it.
    Foglio foglio;
    formula* t = foglio.scritta(QStringLiteral("t"), QStringLiteral("R[0, 3]"));
    formula* y = foglio.scritta(QStringLiteral("y"), QStringLiteral("t^2"));
    formula* u = foglio.scritta(QStringLiteral("u"), QStringLiteral("R[0, 5]"));
    formula* g = foglio.scritta(QStringLiteral("g"), QStringLiteral("t * u + u"));
};

TEST_F(Funzioni, AFunctionOfOneVariableCalledAtAPointIsItsValueThere)
{
    // y = t² at t = 2 gives 4.
    formula* z = foglio.scritta(QStringLiteral("z"), QStringLiteral("y(2)"));
    foglio.ciclo();
    EXPECT_EQ(Foglio::risultato(z), QStringLiteral(" = 4"));
    // Bound, t is no parameter of z: its value is a number, not a function.
    EXPECT_FALSE(z->haParametri());
    EXPECT_EQ(Foglio::mostrato(z), QStringLiteral("y(2)"));

    // The value follows an edit of the function and of the point.
    ASSERT_FALSE(scriviInFormula(y, nullptr, QStringLiteral("t^3 + 1")));
    foglio.ciclo();
    // After the edit, y(2) = 2³ + 1 = 9.
    EXPECT_EQ(Foglio::risultato(z), QStringLiteral(" = 9"));
    auto* c = qobject_cast<chiamata*>(z->oggettoMat());
    ASSERT_NE(c, nullptr);
    // Edits the number inside the first argument directly; the next cycle sees the change and
    // gives y(3) = 27 + 1 = 28.
    qobject_cast<numero*>(c->argomenti().at(0)->espressione())->setS(QStringLiteral("3"));
    foglio.ciclo();
    EXPECT_EQ(Foglio::risultato(z), QStringLiteral(" = 28"));
}

TEST_F(Funzioni, APageAtRestCalculatesNothingAgain)
{
    formula* k = foglio.scritta(QStringLiteral("k"), QStringLiteral("y(1) + g(t = 2, u = 1)"));
    formula* h = foglio.scritta(QStringLiteral("h"), QStringLiteral("g(t = y(1))"));
    foglio.ciclo();
    // Sums the calculation counters of every formula involved, so any recalculation shows up.
    const auto calcoli = [&] { return y->numeroCalcoli() + g->numeroCalcoli() + k->numeroCalcoli() + h->numeroCalcoli(); };
    const quint64 prima = calcoli();
    const QByteArray scritto = scriviDocumento(&foglio.pagina);
    foglio.ciclo();
    // A second cycle with no edit must neither recalculate nor change the written document.
    EXPECT_EQ(calcoli(), prima);
    EXPECT_EQ(scriviDocumento(&foglio.pagina), scritto);
}

TEST_F(Funzioni, AFunctionOfTwoVariablesWithOneBoundIsAFunctionOfTheOther)
{
    formula* h = foglio.scritta(QStringLiteral("h"), QStringLiteral("g(t = 2)"));
    foglio.ciclo();
    EXPECT_EQ(Foglio::mostrato(h), QStringLiteral("g(t = 2)"));
    // Binding t leaves u as the only parameter of h, so h(u) = 2u + u, for example 4.5 at u = 1.5.
    ASSERT_EQ(h->parametri().numero(), 1);
    EXPECT_EQ(h->parametri().voce(0).formula.data(), u);
    EXPECT_EQ(testiDelleFoglie(h->seguito()).join(QString()), QStringLiteral("(u)"));
    for (double x : { 0.0, 1.5, 5.0 })
        EXPECT_DOUBLE_EQ(Foglio::valoreCon(h, { { u, x } }), 2 * x + x) << x;
    // The caller's own t does not reach g: the call sets it.
    EXPECT_DOUBLE_EQ(Foglio::valoreCon(h, { { u, 1.0 }, { t, 7.0 } }), 3.0);

    // Both bound: a number. The bound value may itself be an expression of the set.
    formula* k = foglio.scritta(QStringLiteral("k"), QStringLiteral("g(u = 4, t = y(1) + 1)"));
    foglio.ciclo();
    EXPECT_FALSE(k->haParametri());
    // With t = y(1) + 1 = 2 and u = 4, g = 2·4 + 4 = 12.
    EXPECT_EQ(Foglio::risultato(k), QStringLiteral(" = 12"));

    // A value of the caller's variable makes the call a function of that variable.
    formula* m = foglio.scritta(QStringLiteral("m"), QStringLiteral("g(t = u, u = 2)"));
    foglio.ciclo();
    // Here g's own u is bound to 2, but its t takes the caller's u, so m(u) = 2u + 2, which is 8
    // at u = 3.
    ASSERT_EQ(m->parametri().numero(), 1);
    EXPECT_EQ(m->parametri().voce(0).formula.data(), u);
    EXPECT_DOUBLE_EQ(Foglio::valoreCon(m, { { u, 3.0 } }), 3 * 2 + 2);
}

TEST_F(Funzioni, ACallThatSetsNoVariableOfItsFunctionShowsErrWithTheReason)
{
    foglio.scritta(QStringLiteral("c"), QStringLiteral("5"));
    const struct {
        const char* testo;
        const char* motivo;
    } casi[] = {
        { "y(u = 2)", "u non è una variabile di y" },
        { "c(2)", "c non ha variabili" },
        { "t(2)", "t non ha variabili" },
        { "g(2)", "g ha 2 variabili: scrivi quale, g(t = …)" },
        { "g(t = 1, t = 2)", "t ha due valori in g(…)" },
    };
    // Each case is written to a formula named e, cycled, and checked for the err result and its
    // reason. e is then deleted so the next case can reuse the name.
    for (const auto& caso : casi) {
        formula* e = foglio.scritta(QStringLiteral("e"), QString::fromUtf8(caso.testo));
        foglio.ciclo();
        EXPECT_EQ(Foglio::risultato(e), QStringLiteral(" = err")) << caso.testo;
        EXPECT_EQ(Foglio::motivo(e), QString::fromUtf8(caso.motivo)) << caso.testo;
        delete e;
    }
}

TEST_F(Funzioni, AnArgumentWhoseVariableIsDeletedSetsNoOtherVariable)
{
    formula* h = foglio.scritta(QStringLiteral("h"), QStringLiteral("g(u = 2)"));
    foglio.ciclo();
    ASSERT_EQ(h->parametri().numero(), 1);
    // Deleting u leaves the argument u = 2 with no variable; it must not fall back onto t, the
    // other variable of g.
    delete u;
    foglio.ciclo();
    EXPECT_EQ(Foglio::risultato(h), QStringLiteral(" = err"));
    EXPECT_EQ(Foglio::motivo(h), QStringLiteral("la variabile di un argomento di g non c'è più"));
    // The lost variable is written as a question mark.
    EXPECT_EQ(scriviLineare(h->oggettoMat()), QStringLiteral("g(? = 2)"));
}

TEST_F(Funzioni, ACopiedCallPastesAsACallOfTheSameFunction)
{
    formula* z = foglio.scritta(QStringLiteral("z"), QStringLiteral("g(t = 2, u = y(1))"));
    formula* w = foglio.scritta(QStringLiteral("w"), QStringLiteral("1 + 1"));
    foglio.ciclo();
    // Copies the whole object of z, then pastes it over the second operand of w's sum, as the
    // expected text shows.
    z->copia(z->oggettoMat());
    auto* somma = qobject_cast<operazione*>(w->oggettoMat());
    ASSERT_NE(somma, nullptr);
    ASSERT_TRUE(w->incolla(somma->figlio(2)));
    foglio.ciclo();
    EXPECT_EQ(scriviLineare(w->oggettoMat()), QStringLiteral("1 + g(t = 2, u = y(1))"));
    // 1 + g(t = 2, u = 1) = 1 + 3 = 4.
    EXPECT_EQ(Foglio::risultato(w), QStringLiteral(" = 4"));
}

TEST_F(Funzioni, TheNotationRefusesWhatNamesNothing)
{
    formula* e = foglio.nuovaFormula(QStringLiteral("e"));
    const struct {
        const char* testo;
        const char* messaggio;
    } casi[] = {
        { "q(2)", "funzione sconosciuta 'q' al carattere 1" },
        { "y(q = 2)", "nome sconosciuto 'q' al carattere 3" },
        { "y(t = )", "atteso un operando, non ')' al carattere 7" },
        { "y()", "atteso un operando, non ')' al carattere 3" },
        { "y(2", "atteso ')' al carattere 4" },
        { "y(1 = 2)", "atteso ')' al carattere 5" },
    };
    // Positions count characters from 1. In "y(t = )" the ')' is the 7th character, and in "y(2"
    // the missing ')' is looked for at 4, one past the end.
    for (const auto& caso : casi) {
        const auto errore = scriviInFormula(e, nullptr, QString::fromUtf8(caso.testo));
        ASSERT_TRUE(errore) << caso.testo;
        EXPECT_EQ(errore->messaggio(), QString::fromUtf8(caso.messaggio)) << caso.testo;
    }
}

TEST_F(Funzioni, WrittenBackCallsReadTheSame)
{
    // Each text is parsed and written back linearly, which must give the same text, nested calls
    // included.
    for (const char* testo : { "y(2)", "g(t = 2)", "g(u = 4, t = y(1) + 1)", "y(2)^2 - g(t = sqrt(y(1)))" }) {
        formula* e = foglio.scritta(QStringLiteral("e"), QString::fromUtf8(testo));
        EXPECT_EQ(scriviLineare(e->oggettoMat()), QString::fromUtf8(testo));
        delete e;
    }
}

TEST_F(Funzioni, TheCommandOnAFunctionsNameMakesACallAndSelectsItsValue)
{
    formula* z = foglio.scritta(QStringLiteral("z"), QStringLiteral("y"));
    foglio.ciclo();
    veskOBJ* nome = z->oggettoMat();
    // Offered on a name of a function, not on one of a real variable.
    formula* s = foglio.scritta(QStringLiteral("s"), QStringLiteral("t"));
    foglio.ciclo();
    // Clears the object bar, lets the object fill it, then looks for the evaluate-at-a-point
    // command. It must be present for the name of y and absent for the name of t.
    for (const auto& [oggetto, offerto] : { std::pair { nome, true }, std::pair { s->oggettoMat(), false } }) {
        foglio.pagina.barraOggetti().svuotaBarra();
        oggetto->inserisciComandi();
        bool trovato = false;
        for (const auto& comando : foglio.pagina.barraOggetti().comandi())
            trovato = trovato || comando.codice == comandoValutaInUnPunto;
        EXPECT_EQ(trovato, offerto);
    }

    // The command replaces the name with a call of one argument and makes that argument's
    // expression the active object, ready for typing.
    ASSERT_TRUE(z->eseguiComando(comandoValutaInUnPunto, nome));
    auto* c = qobject_cast<chiamata*>(z->oggettoMat());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->argomenti().size(), 1);
    veskOBJ* valore = c->argomenti().at(0)->espressione();
    EXPECT_EQ(foglio.pagina.oggettoAttivo(), valore);
    ASSERT_FALSE(scriviInFormula(z, valore, QStringLiteral("1.5")));
    foglio.ciclo();
    // y(1.5) = 1.5² = 2.25.
    EXPECT_EQ(Foglio::risultato(z), QStringLiteral(" = 2.25"));
    EXPECT_EQ(Foglio::mostrato(z), QStringLiteral("y(1.5)"));

    // On a function of two variables the first is named.
    formula* w = foglio.scritta(QStringLiteral("w"), QStringLiteral("g"));
    foglio.ciclo();
    ASSERT_TRUE(w->eseguiComando(comandoValutaInUnPunto, w->oggettoMat()));
    foglio.ciclo();
    // For a function of two variables, the command names the first variable, t, and gives it the
    // value 0.0.
    EXPECT_EQ(scriviLineare(w->oggettoMat()), QStringLiteral("g(t = 0.0)"));
    EXPECT_EQ(Foglio::mostrato(w), QStringLiteral("g(t = 0.0)"));
}

TEST_F(Funzioni, TheCommandUndoesAndRedoesAsOneStep)
{
    StoriaDocumento storia { &foglio.pagina };
    formula* z = nullptr;
    {
        PassoModifica passo(&foglio.pagina, QStringLiteral("nuova formula"));
        z = foglio.scritta(QStringLiteral("z"), QStringLiteral("y"));
        foglio.insieme->ricostruisciDescrizioni();
    }
    foglio.ciclo();
    const QByteArray prima = scriviDocumento(&foglio.pagina);
    const int passi = storia.numeroPassi();
    {
        // As the object bar runs every command.
        PassoModifica passo(&foglio.pagina, QStringLiteral("valuta in un punto"));
        // Touches the object before running the command, so the step covers the change.
        passo.tocca(z->oggettoMat());
        ASSERT_TRUE(z->eseguiComando(comandoValutaInUnPunto, z->oggettoMat()));
    }
    foglio.ciclo();
    // The command adds exactly one step.
    EXPECT_EQ(storia.numeroPassi(), passi + 1);
    const QByteArray dopo = scriviDocumento(&foglio.pagina);
    ASSERT_TRUE(storia.annulla());
    foglio.ciclo();
    // Undo must restore the written document line for line, and redo must restore the state after
    // the command.
    EXPECT_EQ(differenza(prima, scriviDocumento(&foglio.pagina)), "");
    ASSERT_TRUE(storia.ripeti());
    foglio.ciclo();
    EXPECT_EQ(differenza(dopo, scriviDocumento(&foglio.pagina)), "");
}

TEST_F(Funzioni, ADocumentWithCallsIsReadAndWrittenByteForByte)
{
    foglio.scritta(QStringLiteral("z"), QStringLiteral("y(2) + g(u = 1, t = 2)"));
    foglio.scritta(QStringLiteral("h"), QStringLiteral("g(t = y(1))"));
    foglio.ciclo();
    const QByteArray scritto = scriviDocumento(&foglio.pagina);

    TPannelloEsterno letta;
    // Reads the written bytes into a fresh panel, which must write back the same bytes.
    FoglioDiLavoro::rileggi(scritto, letta);
    EXPECT_EQ(scriviDocumento(&letta), scritto) << differenza(scritto, scriviDocumento(&letta));

    // Read back, the calls compute as before.
    QStringList risultati;
    for (Componente* c : letta.componenti()) {
        if (auto* f = qobject_cast<formula*>(c); f && f->risultato())
            risultati << Foglio::risultato(f);
    }
    // z = y(2) + g(u = 1, t = 2) = 4 + 3 = 7, so a call read back must compute again.
    EXPECT_TRUE(risultati.contains(QStringLiteral(" = 7"))) << risultati.join(u'|').toStdString();
}

TEST_F(Funzioni, FormulasWrittenAsLinesImportToTheSameResults)
{
    foglio.scritta(QStringLiteral("z"), QStringLiteral("y(2) + g(u = 1, t = 2)"));
    // Lists the set's formulas as text lines of the form "name = expression".
    const QStringList righe = righeFormule(foglio.insieme);
    EXPECT_TRUE(righe.contains(QStringLiteral("z = y(2) + g(u = 1, t = 2)"))) << righe.join(u'\n').toStdString();

    // A line may call a function of a later line.
    Foglio importato;
    QStringList inOrdine = righe;
    // Moves z's line to the front, before the lines defining y and g. It is then imported as the
    // set's first member, calling functions of later lines.
    inOrdine.move(inOrdine.indexOf(QStringLiteral("z = y(2) + g(u = 1, t = 2)")), 0);
    ASSERT_FALSE(importaFormule(importato.insieme, inOrdine.join(u'\n')));
    importato.ciclo();
    auto* z = qobject_cast<formula*>(importato.insieme->membro(0));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Foglio::risultato(z), QStringLiteral(" = 7"));
}

} // namespace
