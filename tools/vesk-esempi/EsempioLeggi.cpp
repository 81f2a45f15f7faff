#include "Esempi.h"
#include "MembriPerNome.h"

#include "Generatori.h"

#include "calcolo/CoefficientiLegge.h"
#include "calcolo/LeggiDisponibili.h"

#include "formulas/formula.h"
#include "mechanics/TleggeMoto.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"

namespace {

// The peak coefficients of velocity and acceleration for a unit rise over a unit interval, as
// the handbooks give them: what the curves above show, law by law.
const char* const coefficienti = R"(
Cv_tm = 2  # coefficiente di velocità della trapezia modificata
Ca_tm = 4.888  # coefficiente di accelerazione della trapezia modificata
Cv_sm = 1.76  # coefficiente di velocità della sinusoide modificata
Ca_sm = 5.528  # coefficiente di accelerazione della sinusoide modificata
Cv_cic = 2  # coefficiente di velocità della cicloidale
Ca_cic = 2·π  # coefficiente di accelerazione della cicloidale
Cv_arm = π/2  # coefficiente di velocità dell'armonica
Ca_arm = π²/2  # coefficiente di accelerazione dell'armonica
Cv_345 = 15/8  # coefficiente di velocità della polinomiale 3-4-5
Ca_345 = 10/√3  # coefficiente di accelerazione della polinomiale 3-4-5
Cv_4567 = 35/16  # coefficiente di velocità della polinomiale 4-5-6-7
Ca_4567 = 7.513  # coefficiente di accelerazione della polinomiale 4-5-6-7
)";

// The laws of the column that have formulas of their own: one without would only show an
// error over its stretch of the turn. A law with parameters gets the comparison's own.
QStringList leggiConFormule()
{
    QStringList nomi;
    for (const VoceLegge& legge : LeggiDisponibili::elenco()) {
        if (!legge.parametri.isEmpty() || coefficientiDiPicco(legge))
            nomi.append(legge.nome);
    }
    return nomi;
}

} // namespace

void costruisciEsempioLeggi(TPannelloEsterno& pagina)
{
    TleggeMoto* legge = costruisciConfrontoLeggi(pagina, leggiConFormule());
    auto* angolo = qobject_cast<formula*>(membroDi(pagina, QStringLiteral("t")));
    rinominaAngolo(legge, angolo, QStringLiteral("t"),
                   QStringLiteral("angolo della camma [°]: ogni legge ha un settimo di giro"));
    importaRighe(pagina, QString::fromUtf8(coefficienti));
    primoInsieme(pagina)->ricostruisciDescrizioni();
    ciclo(pagina);
}
