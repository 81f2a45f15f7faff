#include "Esempi.h"
#include "MembriPerNome.h"

#include "Generatori.h"

#include "formulas/formula.h"
#include "model/TPannelloEsterno.h"
#include "stream/Documento.h"

namespace {

// A solid steel shaft at its most loaded section, every input with its unit; the plotted
// diameter is swept in millimetres.
const char* const formule = R"(
M_f = 400 N*m  # momento flettente nella sezione
M_t = 300 N*m  # momento torcente trasmesso
d = 30 mm  # diametro dell'albero pieno
R_s = 355 MPa  # tensione di snervamento dell'acciaio S355
W_f = π·d³/32  # modulo di resistenza a flessione
W_t = π·d³/16  # modulo di resistenza a torsione
σ_f = M_f/W_f  # tensione normale di flessione
τ_t = M_t/W_t  # tensione tangenziale di torsione
σ_id = √(σ_f² + 3·τ_t²)  # tensione ideale di von Mises
σ_T = √(σ_f² + 4·τ_t²)  # tensione ideale di Tresca
n = R_s/σ_id  # coefficiente di sicurezza a snervamento (von Mises)
n_T = R_s/σ_T  # coefficiente di sicurezza a snervamento (Tresca)
D = R[20 mm, 60 mm]  # diametro variabile, per il grafico
n_D = R_s/√((32·M_f/(π·D³))² + 3·(16·M_t/(π·D³))²)  # coefficiente di sicurezza (von Mises) al variare del diametro
)";

// The stresses come out of N·m over mm³: shown in MPa, as a designer reads them.
void tensioniInMegapascal(TPannelloEsterno& pagina)
{
    const char* const tensioni[][2] = { { "σ", "f" }, { "τ", "t" }, { "σ", "id" }, { "σ", "T" } };
    for (const auto& [nome, indice] : tensioni) {
        auto* tensione = qobject_cast<formula*>(membroDi(pagina, QString::fromUtf8(nome), QString::fromUtf8(indice)));
        tensione->risultato()->impostaUnitaScelta(QStringLiteral("MPa"));
    }
    ciclo(pagina);
}

} // namespace

void costruisciEsempioAlbero(TPannelloEsterno& pagina)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    importaRighe(pagina, QString::fromUtf8(formule));
    tensioniInMegapascal(pagina);
    graficoDi(pagina, membroDi(pagina, QStringLiteral("n"), QStringLiteral("D")));
}
