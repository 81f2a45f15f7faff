#include "stream/Documento.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/LettoreDocumento.h"

namespace {

void segnaTuttoModificato(TPannelloEsterno* pagina)
{
    for (Componente* c : pagina->componenti())
        segnaModifica(c, true, true, true, true);
    pagina->ridisegna();
}

} // namespace

void caricaDocumento(const QByteArray& dati, TPannelloEsterno* pagina)
{
    pagina->impostaCaricamentoInCorso(true);
    pagina->svuota();
    try {
        leggiDocumento(dati, pagina);
    } catch (...) {
        pagina->impostaCaricamentoInCorso(false);
        segnaTuttoModificato(pagina);
        throw;
    }
    pagina->impostaCaricamentoInCorso(false);
    segnaTuttoModificato(pagina);
}

void nuovoDocumento(TPannelloEsterno* pagina)
{
    pagina->svuota();
    VeskPanel::creaFiglio<insiemeCalcolato>(pagina, pagina, nullptr);
    pagina->impostaOggettoPuntato(nullptr);
    pagina->impostaOggettoAttivo(nullptr);
}
