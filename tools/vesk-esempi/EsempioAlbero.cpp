#include "Esempi.h"
#include "MembriPerNome.h"

#include "Generatori.h"

#include "model/TPannelloEsterno.h"
#include "stream/Documento.h"

namespace {

// A solid steel shaft at its most loaded section; N, mm and MPa throughout.
const char* const formule = R"(
M_f = 400000  # momento flettente nella sezione [N·mm]
M_t = 300000  # momento torcente trasmesso [N·mm]
d = 30  # diametro dell'albero pieno [mm]
R_s = 355  # tensione di snervamento dell'acciaio S355 [MPa]
W_f = π·d³/32  # modulo di resistenza a flessione [mm³]
W_t = π·d³/16  # modulo di resistenza a torsione [mm³]
σ_f = M_f/W_f  # tensione normale di flessione [MPa]
τ_t = M_t/W_t  # tensione tangenziale di torsione [MPa]
σ_id = √(σ_f² + 3·τ_t²)  # tensione ideale di von Mises [MPa]
σ_T = √(σ_f² + 4·τ_t²)  # tensione ideale di Tresca [MPa]
n = R_s/σ_id  # coefficiente di sicurezza a snervamento (von Mises)
n_T = R_s/σ_T  # coefficiente di sicurezza a snervamento (Tresca)
D = R[20, 60]  # diametro variabile, per il grafico [mm]
n_D = R_s/√((32·M_f/(π·D³))² + 3·(16·M_t/(π·D³))²)  # coefficiente di sicurezza (von Mises) al variare del diametro
)";

} // namespace

void costruisciEsempioAlbero(TPannelloEsterno& pagina)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    importaRighe(pagina, QString::fromUtf8(formule));
    graficoDi(pagina, membroDi(pagina, QStringLiteral("n"), QStringLiteral("D")));
}
