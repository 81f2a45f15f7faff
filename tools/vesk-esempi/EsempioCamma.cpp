#include "Esempi.h"
#include "MembriPerNome.h"

#include "Generatori.h"
#include "TabellaDiValori.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/formula.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "operators/Pxy.h"
#include "operators/dominio.h"

namespace {

void scriviNumero(Componente* cella, const QString& testo)
{
    qobject_cast<numero*>(cella)->setS(testo);
}

// Rise, dwell, return, dwell of the lever between 30° and 40°: a modified sine law up, a
// cycloidal one down, both over 100° of the turn. Every angle is typed in degrees, so the
// law's outputs come out in °, °/s, °/s², °/s³.
void righeAlzataSostaRitorno(TleggeMoto* legge)
{
    struct Riga {
        const char* da;
        const char* a;
        const char* alzataIniziale;
        const char* alzataFinale;
        const char* legge;
    };
    const Riga righe[] = {
        { "0°", "100°", "30°", "40°", "sinusoide modificata" },
        { "100°", "180°", "40°", "40°", "cicloidale" },
        { "180°", "280°", "40°", "30°", "cicloidale" },
        { "280°", "360°", "30°", "30°", "cicloidale" },
    };
    TTabInput* tabella = legge->tabellaSegmenti();
    for (int r = 1; r <= 4; ++r) {
        const Riga& riga = righe[r - 1];
        const char* const celle[] = { riga.da, riga.a, riga.alzataIniziale, riga.alzataFinale };
        for (int c = 1; c <= 4; ++c)
            scriviNumero(tabella->cella(r, c), QString::fromUtf8(celle[c - 1]));
        auto* cellaLegge = qobject_cast<testoListBox*>(tabella->cella(r, 5));
        cellaLegge->setS(QString::fromLatin1(riga.legge));
        tabella->testoModificato(cellaLegge, cellaLegge->s());
    }
}

// The cam's outputs called at chosen angles: in the rise and in the dwell after it, where
// the lever stands still and only the spring loads the roller. A plain argument is read in
// the unit of θ's interval, degrees; each result shows its own unit.
const char* const valoriScelti = R"(
Ap_60 = Ap(60)  # angolo di pressione a θ = 60°, durante l'alzata
Rc_60 = Rc(60)  # raggio di curvatura del profilo a θ = 60°
F_60 = F(60)  # forza di contatto sul rullo a θ = 60°
F_110 = F(110)  # forza di contatto sul rullo a θ = 110°, in sosta
)";

// θ swept over a whole turn in degrees: graphs and the table read it in °.
void angoloInGradi(formula* angolo)
{
    auto* intervallo = qobject_cast<dominio*>(angolo->oggettoMat());
    scriviNumero(intervallo->estremoInferiore(), QStringLiteral("0°"));
    scriviNumero(intervallo->estremoSuperiore(), QStringLiteral("360°"));
}

// The mechanism as a designer types it: lengths in mm, the inertia in kg·m², the spring in
// N·m and N·m/rad, so that the force comes out in newtons without keeping units by hand.
// The spring keeps the roller on the cam over the whole turn (Fmin above zero).
void ingressiConUnita(TCamma* camma)
{
    const char* const punti[][2] = {
        { "0 mm", "0 mm" },    // cam centre
        { "100 mm", "0 mm" },  // lever pivot
    };
    for (int n = 1; n <= 2; ++n) {
        auto* punto = qobject_cast<Pxy*>(camma->input(n)->espressione());
        scriviNumero(punto->op1(), QString::fromUtf8(punti[n - 1][0]));
        scriviNumero(punto->op2(), QString::fromUtf8(punti[n - 1][1]));
    }
    const struct {
        int ingresso;
        const char* valore;
    } ingressi[] = {
        { 3, "80 mm" },       // lever
        { 4, "10 mm" },       // roller radius
        { 5, "0.2 kg·m²" },   // inertia reduced to the lever axis
        { 6, "12 mm" },       // roller width
        { 7, "5 N·m" },       // spring preload
        { 8, "4 N·m/rad" },   // spring rate
        { 9, "0 N·m" },       // no outer torque on the lever
    };
    for (const auto& [n, valore] : ingressi)
        scriviNumero(camma->input(n)->espressione(), QString::fromUtf8(valore));
}

} // namespace

void costruisciEsempioCamma(TPannelloEsterno& pagina)
{
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, 4, angolo);
    rinominaAngolo(legge, angolo, QStringLiteral("θ"), QStringLiteral("angolo di rotazione della camma"));
    angoloInGradi(angolo);
    scriviNumero(legge->input(2)->espressione(), QStringLiteral("60 rpm"));
    righeAlzataSostaRitorno(legge);
    TCamma* camma = cammaSullaLegge(pagina, legge);
    ingressiConUnita(camma);
    ciclo(pagina);
    disegnoDi(pagina, camma);
    for (int uscita = 0; uscita < 4; ++uscita)
        graficoDi(pagina, legge->output(uscita));
    for (const int uscita : { 2, 3, 5 })
        graficoDi(pagina, camma->output(uscita));
    importaRighe(pagina, QString::fromUtf8(valoriScelti));
    tabellaDi(pagina, { camma->output(2), camma->output(3), camma->output(5) }, QStringLiteral("10"));
    primoInsieme(pagina)->ricostruisciDescrizioni();
    ciclo(pagina);
}
