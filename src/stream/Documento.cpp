/*
 * Loads a document onto a page, or starts an empty one. caricaDocumento sets the page's loading
 * flag around the reader, and both the normal and the failing path clear the flag and mark every
 * component changed, in that order.
 */
#include "stream/Documento.h"

#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/LettoreDocumento.h"

void caricaDocumento(const QByteArray& dati, TPannelloEsterno* pagina)
{
    pagina->impostaCaricamentoInCorso(true);
    pagina->svuota();
    try {
        leggiDocumento(dati, pagina);
    } catch (...) {
        pagina->impostaCaricamentoInCorso(false);
        pagina->segnaTuttiModificati(tutteLeModifiche);
        throw;
    }
    pagina->impostaCaricamentoInCorso(false);
    pagina->segnaTuttiModificati(tutteLeModifiche);
}

void nuovoDocumento(TPannelloEsterno* pagina)
{
    pagina->svuota();
    VeskPanel::creaFiglio<insiemeCalcolato>(pagina, pagina, nullptr);
    pagina->impostaOggettoPuntato(nullptr);
    pagina->impostaOggettoAttivo(nullptr);
}
