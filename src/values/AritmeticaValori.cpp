/*
 * Combines two operands of an expression. combinaValori uses limiteVettore to choose between
 * scalar and element-wise work, and combinaScalari handles one pair. Quantities go on to
 * combinaGrandezze; plain numbers go through realeFinito, so an overflow becomes Null.
 */
#include "values/AritmeticaValori.h"

#include "values/AritmeticaGrandezze.h"

#include <cmath>

namespace {

Valore combinaScalari(OperazioneAritmetica op, const Valore& a, const Valore& b)
{
    // Checked again per element: arrays that are not Null may still hold Null or Empty elements.
    if (a.isVuotoONull() || b.isVuotoONull())
        return Valore::null();
    if (a.isGrandezza() || b.isGrandezza())
        return combinaGrandezze(op, a, b);
    const double x = a.comeReale();
    const double y = b.comeReale();
    switch (op) {
    case OperazioneAritmetica::somma:
        return realeFinito(x + y);
    case OperazioneAritmetica::differenza:
        return realeFinito(x - y);
    case OperazioneAritmetica::prodotto:
        return realeFinito(x * y);
    case OperazioneAritmetica::quoziente:
        return y == 0.0 ? Valore::null() : realeFinito(x / y);
    }
    return Valore::null();
}

} // namespace

Valore realeFinito(double x)
{
    return std::isfinite(x) ? Valore(x) : Valore::null();
}

int limiteVettore(const Valore& v)
{
    return v.isArray() ? v.limiteSuperiore(1) : 0;
}

bool lunghezzeDiverse(const Valore& sinistro, const Valore& destro)
{
    const int nL = limiteVettore(sinistro);
    const int nR = limiteVettore(destro);
    return nL >= 1 && nR >= 1 && nL != nR;
}

Valore combinaValori(OperazioneAritmetica op, const Valore& sinistro, const Valore& destro)
{
    if (sinistro.isVuotoONull() || destro.isVuotoONull())
        return Valore::null();
    const int nL = limiteVettore(sinistro);
    const int nR = limiteVettore(destro);
    if (nL < 1 && nR < 1)
        return combinaScalari(op, sinistro, destro);

    if (nL >= 1 && nR >= 1) {
        const bool elementoPerElemento = op == OperazioneAritmetica::somma || op == OperazioneAritmetica::differenza;
        if (!elementoPerElemento || nL != nR)
            return Valore::null();
    }
    // The loop runs from 0 through n inclusive, so an upper bound of 3 combines four elements.
    const int n = nL >= 1 ? nL : nR;
    Valore risultato = Valore::vettore(0, n);
    for (int i = 0; i <= n; ++i) {
        // The scalar side is reused for every element: [1, 2, 3] * 2 gives [2, 4, 6].
        const Valore a = nL >= 1 ? sinistro.elemento(i) : sinistro;
        const Valore b = nR >= 1 ? destro.elemento(i) : destro;
        risultato.impostaElemento(i, combinaScalari(op, a, b));
    }
    return risultato;
}
