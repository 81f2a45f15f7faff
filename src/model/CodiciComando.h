#pragma once

#include <QList>

// The object bar's command numbers. A number is also the number of the button's picture and,
// for an operator, the new object's `tipo`, which documents store: the values never change.
// A panel that brings its own commands declares them here beside the others, or in its own
// header, with numbers no other command uses.
namespace Comando {

inline constexpr int PulsanteLibero = 29; // a free button: its picture is an empty square

// Formula (turns the formula into a real variable or an equation).
inline constexpr int VariabileReale = 30;
inline constexpr int Equazione = 36;

// Numbers and operations: build an operator on the selected operand.
inline constexpr int Somma = 109;
inline constexpr int Differenza = 113;
inline constexpr int Prodotto = 114;
inline constexpr int Quoziente = 115;
inline constexpr int FunzioneTrigonometrica = 121;
inline constexpr int CoppiaXY = 123;
inline constexpr int Integrale = 139; // offered, handled by no panel
inline constexpr int Massimo = 140;
inline constexpr int Quadrato = 148;
inline constexpr int Cubo = 149;
inline constexpr int RadiceQuadrata = 150;
inline constexpr int PiGreco = 151;
// An operand of an expression (a number, an operation, a reference) rewritten as one line of
// text in an edit box over it; F2 does the same.
inline constexpr int ScriviComeTesto = 172;

// Trigonometric function: its kind.
inline constexpr int Seno = 160;
inline constexpr int Coseno = 161;
inline constexpr int Tangente = 162;
inline constexpr int Arcoseno = 163;
inline constexpr int Arcocoseno = 164;
inline constexpr int Arcotangente = 165;

// Operators, unary functions, constants, optimisations: offered, handled by no panel.
inline constexpr int Contenitore = 205;

// Computed set: a new member panel beside the set.
inline constexpr int NuovaProvaComp = 99;
inline constexpr int NuovaFormula = 131;
inline constexpr int NuovaLeggeMoto = 133;
inline constexpr int NuovoGrafico = 135;
inline constexpr int NuovaCamma = 137; // handled, not offered
inline constexpr int NuovoBloccoFunzioni = 141;

// Table.
inline constexpr int Tabella = 116;
inline constexpr int AggiungiRiga = 117;
inline constexpr int TogliRiga = 118;
inline constexpr int Colonna = 119;

// Plot: more or fewer samples.
inline constexpr int RaddoppiaPunti = 143;
inline constexpr int DimezzaPunti = 144;

} // namespace Comando

// The tags of the menus' entries that make a new panel; the menus list them in this order.
namespace VoceMenuOggetti {

inline constexpr int NuovoInsieme = 11;
inline constexpr int NuovaEquazione = 12;
inline constexpr int NuovoGrafico = 13;
inline constexpr int NuovaLeggeDiMoto = 14;
inline constexpr int NuovaCamma = 15;
inline constexpr int NuovoDisegno = 16;

} // namespace VoceMenuOggetti

// The commands that build an expression around a selected operand: the four operations,
// the functions and the constants, in the order the bar shows them.
inline const QList<int>& comandiDiCalcolo()
{
    using namespace Comando;
    static const QList<int> comandi = { Somma,  Differenza, Prodotto, Quoziente, FunzioneTrigonometrica, CoppiaXY,
                                        Quadrato, Cubo, RadiceQuadrata, PiGreco, Integrale, Massimo };
    return comandi;
}
