/*
 * Checks the four arithmetic operations that object-bar commands build on a headless page. Each
 * value case turns the panel's expression into an operazioneBase and replaces both operands with
 * fixed values. It then evaluates the operation, compares the result with stessoValore and counts
 * host beeps. Other tests cover the text of a new sum, how setTipo reshapes an operation, and an
 * operation built with no valid kind. Each case removes its operation with cancella, so the next
 * one builds on espressione() again.
 */
#include "EspressioniDiProva.h"

#include "operators/operazioneBase.h"
#include "values/ErroreCalcolo.h"

#include <limits>

namespace {

struct Aritmetica : PaginaConEspressione {
    // Precondition: tipo must be a code that builds an operazioneBase. The left operand is
    // replaced before the right one, and op is answered so the caller can evaluate and then delete
    // it.
    operazioneBase* operazione(int tipo, const Valore& sinistro, const Valore& destro)
    {
        auto* op = qobject_cast<operazioneBase*>(comando(tipo, espressione()));
        fisso(op->operandoSinistro(), sinistro);
        fisso(op->operandoDestro(), destro);
        return op;
    }
};

TEST_F(Aritmetica, ValueRules)
{
    // Null and Empty are different kinds here, and stessoValore compares kinds first, so a case
    // expecting Null fails on an Empty result.
    const Valore null = Valore::null();
    const Valore vuoto;
    struct Caso {
        const char* nome;
        int tipo;
        Valore sinistro, destro, atteso;
        // The number of beeps the host must count for the case; in this table only vectors of
        // different lengths expect one.
        int beep = 0;
    };
    // Division by zero, a Null or Empty operand and overflow each give Null, and integers come out
    // as reals. A scalar meets each element of a vector. For "6 / [2,0]", 6/2 gives 3.0 and 6/0
    // gives Null, so only the second element is Null. Equal-length vectors add and subtract
    // element by element, while a product or quotient of two vectors is Null. Mismatched lengths
    // give Null and one beep.
    const Caso casi[] = {
        { "1 / 0", 115, Valore(1.0), Valore(0.0), null },
        { "0 / 1", 115, Valore(0.0), Valore(1.0), Valore(0.0) },
        { "1 / 4", 115, Valore(1.0), Valore(4.0), Valore(0.25) },
        { "integers divide as reals", 115, Valore(qint32(1)), Valore(qint32(4)), Valore(0.25) },
        { "integers add as reals", 109, Valore(qint32(2)), Valore(qint32(3)), Valore(5.0) },
        { "2 - 5", 113, Valore(2.0), Valore(5.0), Valore(-3.0) },
        { "3 4", 114, Valore(3.0), Valore(4.0), Valore(12.0) },
        { "a number text counts as its number", 109, Valore(QStringLiteral("2.5")), Valore(1.0), Valore(3.5) },
        { "Null operand", 109, null, Valore(1.0), null },
        { "Empty operand", 114, Valore(2.0), vuoto, null },
        { "overflow", 114, Valore(1e308), Valore(10.0), null },
        { "[1,2,3] + [10,20,30]", 109, reali({ 1, 2, 3 }), reali({ 10, 20, 30 }), reali({ 11, 22, 33 }) },
        { "[1,2,3] + 5", 109, reali({ 1, 2, 3 }), Valore(5.0), reali({ 6, 7, 8 }) },
        { "5 - [1,2]", 113, Valore(5.0), reali({ 1, 2 }), reali({ 4, 3 }) },
        { "[1,2] + [1,2,3]", 109, reali({ 1, 2 }), reali({ 1, 2, 3 }), null, 1 },
        { "[1,2,3] + [1,2]", 109, reali({ 1, 2, 3 }), reali({ 1, 2 }), null, 1 },
        { "[1,2] - [1,2,3]", 113, reali({ 1, 2 }), reali({ 1, 2, 3 }), null, 1 },
        { "[2,4] 3", 114, reali({ 2, 4 }), Valore(3.0), reali({ 6, 12 }) },
        { "3 [2,4]", 114, Valore(3.0), reali({ 2, 4 }), reali({ 6, 12 }) },
        { "[3,6] / 3", 115, reali({ 3, 6 }), Valore(3.0), reali({ 1, 2 }) },
        { "6 / [2,0]", 115, Valore(6.0), reali({ 2, 0 }), Valore::daLista({ Valore(3.0), null }) },
        { "[3,6] / 0", 115, reali({ 3, 6 }), Valore(0.0), Valore::daLista({ null, null }) },
        { "vector product", 114, reali({ 1, 2 }), reali({ 3, 4 }), null },
        { "vector quotient", 115, reali({ 1, 2 }), reali({ 3, 4 }), null },
        { "a Null element stays Null", 109, Valore::daLista({ Valore(1.0), null }), Valore(1.0),
          Valore::daLista({ Valore(2.0), null }) },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The host is shared by every case, so its beep count is reset before each one is
        // measured.
        host.beepSuonati = 0;
        operazioneBase* op = operazione(c.tipo, c.sinistro, c.destro);
        EXPECT_TRUE(stessoValore(c.atteso, valoreDi(op)));
        EXPECT_EQ(host.beepSuonati, c.beep);
        // Deleting the operation leaves a lone expression for the next operazione call.
        pannello->cancella(op);
    }
}

// These operands do not give Null: a text that is no number, a one-element array whose upper bound
// is 0, and a vector nested in a vector each make evaluation throw ErroreCalcolo.
TEST_F(Aritmetica, MeaninglessOperandsRaiseACalculationError)
{
    struct Caso {
        const char* nome;
        Valore sinistro, destro;
    } casi[] = {
        { "text that is no number", Valore(QStringLiteral("abc")), Valore(1.0) },
        { "array with upper bound 0", Valore::daLista({ Valore(5.0) }), Valore(1.0) },
        { "vector of vectors", Valore::daLista({ reali({ 1, 2 }), Valore(1.0) }), Valore(1.0) },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        operazioneBase* op = operazione(109, c.sinistro, c.destro);
        EXPECT_THROW(valoreDi(op), ErroreCalcolo);
        pannello->cancella(op);
    }
}

TEST_F(Aritmetica, NewSumShowsTwoNumbersInARowAndIsZero)
{
    // A fresh sum shows its operator text between two fresh numbers, has style 1 and evaluates 0.0
    // + 0.0 = 0.
    auto* somma = qobject_cast<operazioneBase*>(comando(109, espressione()));
    ASSERT_TRUE(somma);
    EXPECT_EQ(testoDelleFoglie(somma), QStringLiteral("0.0 + 0.0"));
    EXPECT_EQ(somma->indiceStile(), 1);
    EXPECT_TRUE(stessoValore(Valore(0.0), valoreDi(somma)));
}

TEST_F(Aritmetica, KindSetterTakesOnlyTheFourCodesAndReshapesTheOperation)
{
    auto* op = qobject_cast<operazioneBase*>(comando(109, espressione()));
    // 110 is not one of the accepted codes, so the sum kind and its priority 1 stay.
    op->setTipo(110);
    EXPECT_EQ(op->tipo(), 109);
    EXPECT_EQ(op->priorita(), 1);

    // Switching to the quotient kind sets style 11, empties the operator text and raises priority
    // to 2.
    op->setTipo(115);
    EXPECT_EQ(op->indiceStile(), 11);
    EXPECT_EQ(qobject_cast<Testo*>(op->testoOperatore())->s(), QString());
    EXPECT_EQ(op->priorita(), 2);

    // Kind changed after a value was computed: the value follows the kind.
    QStringList numeri { QStringLiteral("3"), QStringLiteral("4") };
    // The numbers take "3" and "4" in leaf order, so the panel evaluates 3/4 = 0.75. After
    // setTipo(113) the next evaluation gives 3 - 4 = -1, and the " - " text and style 1 come back.
    assegnaNumeri(op, numeri);
    Valore v;
    pannello->valore(nullptr, v);
    EXPECT_DOUBLE_EQ(v.reale(), 0.75);
    op->setTipo(113);
    pannello->valore(nullptr, v);
    EXPECT_DOUBLE_EQ(v.reale(), -1.0);
    EXPECT_EQ(qobject_cast<Testo*>(op->testoOperatore())->s(), QStringLiteral(" - "));
    EXPECT_EQ(op->indiceStile(), 1);
}

TEST_F(Aritmetica, UnknownKindLeavesTheResultUntouched)
{
    // Built directly rather than by command, the operation has no valid kind: valore leaves the
    // 7.0 already in v, and priority is 0.
    operazioneBase op(&pagina);
    Valore v(7.0);
    op.valore(nullptr, v);
    EXPECT_TRUE(stessoValore(Valore(7.0), v));
    EXPECT_EQ(op.priorita(), 0);
}

} // namespace
