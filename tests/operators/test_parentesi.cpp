/*
 * Tests where brackets go when commands nest operations and functions, and that operands are still
 * found behind them. Parentesi adds only casts to PaginaConEspressione; base and unaria give null
 * for an object of another class. Each case builds with comando on espressione() or on an operand
 * of the object just made, checks the leaf texts while every number still shows 0.0, fills the
 * numbers, checks the value and cancels the expression. Two further tests change a kind and
 * refresh the brackets to see them go.
 */
#include "EspressioniDiProva.h"

#include "operators/funzioneTrigonometrica.h"
#include "operators/funzioneUnaria.h"
#include "operators/operazioneBase.h"

#include <cmath>
#include <functional>

namespace {

struct Parentesi : PaginaConEspressione {
    operazioneBase* base(veskOBJ* o) { return qobject_cast<operazioneBase*>(o); }
    funzioneUnaria* unaria(veskOBJ* o) { return qobject_cast<funzioneUnaria*>(o); }
};

TEST_F(Parentesi, PlacementByPrecedenceAndOperandsBehindTheBrackets)
{
    struct Caso {
        const char* nome;
        // Builds the expression; the inner comando acts on an operand of the outer one.
        std::function<void(Parentesi&)> costruisci;
        // Leaf texts expected before numbers are assigned, so every number still shows 0.0.
        const char* foglie;
        // Assigned to the numbers in leaf order: with 1, 3 and 8 the case "(a + b) over c" gives
        // (1 + 3) / 8 = 0.5.
        QStringList numeri;
        // Compared with EXPECT_DOUBLE_EQ; the sin (a b) case gives sin(0.25 · 2) = sin 0.5.
        double valore;
    };
    const Caso casi[] = {
        { "(a + b) c",
          [](Parentesi& t) { t.comando(109, t.base(t.comando(114, t.espressione()))->operandoSinistro()); },
          "(0.0 + 0.0) \u00B7 0.0", { "1", "2", "4" }, 12 },
        { "a + b c",
          [](Parentesi& t) { t.comando(114, t.base(t.comando(109, t.espressione()))->operandoDestro()); },
          "0.0 + 0.0 \u00B7 0.0", { "1", "2", "4" }, 9 },
        { "(a + b) over c",
          [](Parentesi& t) { t.comando(109, t.base(t.comando(115, t.espressione()))->operandoSinistro()); },
          "(0.0 + 0.0)0.0", { "1", "3", "8" }, 0.5 },
        { "a - (b - c): a difference subtracted",
          [](Parentesi& t) { t.comando(113, t.base(t.comando(113, t.espressione()))->operandoDestro()); },
          "0.0 - (0.0 - 0.0)", { "10", "4", "1" }, 7 },
        { "a - (b + c): a sum subtracted",
          [](Parentesi& t) { t.comando(109, t.base(t.comando(113, t.espressione()))->operandoDestro()); },
          "0.0 - (0.0 + 0.0)", { "10", "4", "1" }, 5 },
        { "a - b - c, the left operand of equal precedence",
          [](Parentesi& t) { t.comando(113, t.base(t.comando(113, t.espressione()))->operandoSinistro()); },
          "0.0 - 0.0 - 0.0", { "10", "4", "1" }, 5 },
        { "a + b - c, added",
          [](Parentesi& t) { t.comando(113, t.base(t.comando(109, t.espressione()))->operandoDestro()); },
          "0.0 + 0.0 - 0.0", { "10", "4", "1" }, 13 },
        { "a - b c, a product subtracted",
          [](Parentesi& t) { t.comando(114, t.base(t.comando(113, t.espressione()))->operandoDestro()); },
          "0.0 - 0.0 \u00B7 0.0", { "10", "4", "2" }, 2 },
        { "root of (a + b)",
          [](Parentesi& t) { t.comando(109, t.unaria(t.comando(150, t.espressione()))->operando()); },
          "\u00D6(0.0 + 0.0)", { "7", "9" }, 4 },
        { "root of a b",
          [](Parentesi& t) { t.comando(114, t.unaria(t.comando(150, t.espressione()))->operando()); },
          "\u00D60.0 \u00B7 0.0", { "2", "8" }, 4 },
        { "(root x) squared",
          [](Parentesi& t) { t.comando(150, t.unaria(t.comando(148, t.espressione()))->operando()); },
          "(\u00D60.0)\u00B2", { "9" }, 9 },
        { "(a + b) squared",
          [](Parentesi& t) { t.comando(109, t.unaria(t.comando(148, t.espressione()))->operando()); },
          "(0.0 + 0.0)\u00B2", { "1", "2" }, 9 },
        { "sin (a b)",
          [](Parentesi& t) {
              auto* f = qobject_cast<funzioneTrigonometrica*>(t.comando(121, t.espressione()));
              t.comando(114, f->operando());
          },
          "sin (0.0 \u00B7 0.0)", { "0.25", "2" }, std::sin(0.5) },
        { "sin x squared, never bracketed",
          [](Parentesi& t) { t.comando(121, t.unaria(t.comando(148, t.espressione()))->operando()); },
          "sin 0.0\u00B2", { "0" }, 0 },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.costruisci(*this);
        EXPECT_EQ(testoDelleFoglie(espressione()), QString::fromUtf8(c.foglie));
        // c.numeri is const here, so a mutable copy is passed.
        QStringList numeri = c.numeri;
        assegnaNumeri(espressione(), numeri);
        Valore v = valoreDi(espressione());
        // On failure the value's descrizione is printed.
        ASSERT_TRUE(v.isReale()) << v.descrizione().toStdString();
        EXPECT_DOUBLE_EQ(v.reale(), c.valore);
        // Cancels the expression so each case builds from the start.
        pannello->cancella(espressione());
    }
}

TEST_F(Parentesi, BracketsGoWhenThePadreNoLongerOutranks)
{
    auto* prodotto = base(comando(114, espressione()));
    auto* somma = base(comando(109, prodotto->operandoSinistro()));
    // The inner sum starts bracketed under the product.
    ASSERT_TRUE(somma->haModifica(conParentesi));

    prodotto->setTipo(109);
    // Changing the kind alone leaves the flag; the refresh removes the brackets, giving three 0.0
    // joined by plus signs.
    pannello->aggiornaTutteLeParentesi();
    EXPECT_FALSE(somma->haModifica(conParentesi));
    EXPECT_EQ(testoDelleFoglie(prodotto), QStringLiteral("0.0 + 0.0 + 0.0"));
}

TEST_F(Parentesi, AFractionNeverCarriesBracketsOfItsOwn)
{
    auto* quadrato = unaria(comando(148, espressione()));
    auto* somma = base(comando(109, quadrato->operando()));
    ASSERT_TRUE(somma->haModifica(conParentesi));

    somma->setTipo(115);
    pannello->aggiornaTutteLeParentesi();
    // After the change to a fraction, the refresh removes the flag and adds no bracket texts:
    // three children, leaves "0.00.0".
    EXPECT_FALSE(somma->haModifica(conParentesi));
    EXPECT_EQ(somma->numeroFigli(), 3);
    EXPECT_EQ(testoDelleFoglie(somma), QStringLiteral("0.00.0"));
}

} // namespace
