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

namespace {

void scriviNumero(Componente* cella, const QString& testo)
{
    qobject_cast<numero*>(cella)->setS(testo);
}

// Rise, dwell, return, dwell of the lever between 30° and 40°: a modified sine law up, a
// cycloidal one down, both over 100° of the turn.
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
        { "0", "100", "30", "40", "sinusoide modificata" },
        { "100", "180", "40", "40", "cicloidale" },
        { "180", "280", "40", "30", "cicloidale" },
        { "280", "360", "30", "30", "cicloidale" },
    };
    TTabInput* tabella = legge->tabellaSegmenti();
    for (int r = 1; r <= 4; ++r) {
        const Riga& riga = righe[r - 1];
        const char* const celle[] = { riga.da, riga.a, riga.alzataIniziale, riga.alzataFinale };
        for (int c = 1; c <= 4; ++c)
            scriviNumero(tabella->cella(r, c), QString::fromLatin1(celle[c - 1]));
        auto* cellaLegge = qobject_cast<testoListBox*>(tabella->cella(r, 5));
        cellaLegge->setS(QString::fromLatin1(riga.legge));
        tabella->testoModificato(cellaLegge, cellaLegge->s());
    }
}

// The cam's outputs called at chosen angles: in the rise and in the dwell after it, where
// the lever stands still and only the spring loads the roller.
const char* const valoriScelti = R"(
Ap_60 = Ap(60)  # angolo di pressione a θ = 60°, durante l'alzata [°]
Rc_60 = Rc(60)  # raggio di curvatura del profilo a θ = 60° [mm]
F_60 = F(60)  # forza di contatto sul rullo a θ = 60° [N]
F_110 = F(110)  # forza di contatto sul rullo a θ = 110°, in sosta [N]
)";

} // namespace

void costruisciEsempioCamma(TPannelloEsterno& pagina)
{
    formula* angolo = nullptr;
    TleggeMoto* legge = costruisciLegge(pagina, 4, angolo);
    rinominaAngolo(legge, angolo, QStringLiteral("θ"), QStringLiteral("angolo di rotazione della camma [°]"));
    righeAlzataSostaRitorno(legge);
    TCamma* camma = cammaSullaLegge(pagina, legge);
    // Lengths in mm, torques in N·mm, the inertia in N·mm·s²: a spring that keeps the roller
    // on the cam over the whole turn (Fmin above zero).
    const char* const ingressi[][2] = {
        { "5", "200" },   // inertia reduced to the lever axis
        { "6", "12" },    // roller width
        { "7", "5000" },  // spring preload
        { "8", "4000" },  // spring rate per radian
    };
    for (const auto& [n, valore] : ingressi)
        scriviNumero(camma->input(QByteArray(n).toInt())->espressione(), QString::fromLatin1(valore));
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
