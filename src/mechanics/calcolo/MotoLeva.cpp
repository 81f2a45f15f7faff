/*
 * Asks the law for the lever's motion at one cam angle, writes it into a copy of the cam inputs
 * and computes the cam there.
 */
#include "calcolo/MotoLeva.h"

std::optional<RisultatoCamma> cammaAllAngolo(DatiCamma dati, double angolo, const LeggeDellaLeva& legge)
{
    const std::optional<MotoLeva> moto = legge(angolo);
    if (!moto)
        return std::nullopt;
    dati.angoloCamma = angolo;
    dati.alzata = moto->alzata;
    dati.velocita = moto->velocita;
    dati.accelerazione = moto->accelerazione;
    return calcolaCamma(dati);
}
