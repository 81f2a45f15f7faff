#include "values/IntervalloConUnita.h"

#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"
#include "values/UnitaMostrata.h"

namespace {

// A plain number read in unita; the number itself when there is no unit to read it in.
Valore inUnita(const Valore& numero, const UnitaMostrata* unita)
{
    if (!unita || !numero.isNumero() || numero.isGrandezza())
        return numero;
    return Valore::grandezza(numero.comeReale() * unita->scala(), unita);
}

} // namespace

void uniformaEstremi(Valore& inferiore, Valore& superiore)
{
    if (!inferiore.isNumero() || !superiore.isNumero())
        return;
    if (!inferiore.isGrandezza() && !superiore.isGrandezza())
        return;
    if (inferiore.isGrandezza() && superiore.isGrandezza()) {
        if (!inferiore.dimensione().compatibile(superiore.dimensione()))
            throw ErroreUnita(QStringLiteral("unità incompatibili: [%1, %2]")
                                  .arg(testoConUnita(inferiore), testoConUnita(superiore)));
        return;
    }
    inferiore = inUnita(inferiore, superiore.unita());
    superiore = inUnita(superiore, inferiore.unita());
}

Valore argomentoNellIntervallo(const Valore& minimo, const Valore& argomento, const QString& nome)
{
    const UnitaMostrata* unita = minimo.unita();
    if (!unita || !argomento.isNumero())
        return argomento;
    if (!argomento.isGrandezza())
        return inUnita(argomento, unita);
    if (!argomento.dimensione().compatibile(minimo.dimensione()))
        throw ErroreUnita(QStringLiteral("unità incompatibili: %1 per %2 in %3")
                              .arg(testoConUnita(argomento), nome, unita->testo()));
    // 6 cm for a variable in mm is 60 mm: the variable shows as its interval does.
    return Valore::grandezza(argomento.reale(), unita);
}
