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

// The peak coefficients of velocity and acceleration for a unit rise over a unit interval,
// each read off the curves by calling v or a where the handbooks place the law's peak. A
// return (rows 2, 4, 6) runs downwards, so its peaks are negative.
const char* const coefficienti = R"(
β = 360/7  # ampiezza di ogni tratto [°]: un settimo di giro
β_r = 2·π/7  # ampiezza di ogni tratto [rad]
h = 10  # alzata di ogni legge
ω = 2·π  # velocità angolare della camma, 60 giri/min [rad/s]
k_v = β_r/(h·ω)  # fattore che rende adimensionale la velocità [s]
k_a = β_r²/(h·ω²)  # fattore che rende adimensionale l'accelerazione [s²]
Cv_tm = v(β/2)·k_v  # coefficiente di velocità della trapezia modificata: picco a metà del tratto
Ca_tm = a(β/4)·k_a  # coefficiente di accelerazione della trapezia modificata: costante da 1/8 a 3/8 del tratto
Cv_sm = −v(1.5·β)·k_v  # coefficiente di velocità della sinusoide modificata (in discesa): picco a metà
Ca_sm = −a(β + β/8)·k_a  # coefficiente di accelerazione della sinusoide modificata: picco a 1/8 del tratto
Cv_cic = −v(3.5·β)·k_v  # coefficiente di velocità della cicloidale (in discesa): picco a metà
Ca_cic = −a(3.25·β)·k_a  # coefficiente di accelerazione della cicloidale: picco a 1/4 del tratto
Cv_arm = v(4.5·β)·k_v  # coefficiente di velocità dell'armonica: picco a metà
Ca_arm = a(4·β)·k_a  # coefficiente di accelerazione dell'armonica: picco all'inizio del tratto, dove l'accelerazione salta
Cv_345 = −v(5.5·β)·k_v  # coefficiente di velocità della polinomiale 3-4-5 (in discesa): picco a metà
Ca_345 = −a((5.5 − √(3)/6)·β)·k_a  # coefficiente di accelerazione della polinomiale 3-4-5: picco a 1/2 − √3/6 del tratto
Cv_4567 = v(6.5·β)·k_v  # coefficiente di velocità della polinomiale 4-5-6-7: picco a metà
Ca_4567 = a((6 + (5 − √(5))/10)·β)·k_a  # coefficiente di accelerazione della polinomiale 4-5-6-7: picco a (5 − √5)/10 del tratto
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
