#include "stream/ClassiDocumento.h"

#include "model/FormatoAppunti.h"
#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "blocks/TFBlocchi.h"
#include "formulas/EquazioneComposta.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/TRisultato.h"
#include "formulas/TRisultatoGrafico.h"
#include "formulas/TveskTab.h"
#include "formulas/colonna.h"
#include "formulas/formula.h"
#include "formulas/listaOBJInput.h"
#include "formulas/provaComp.h"
#include "graphics/Disegno2D.h"
#include "graphics/grafico.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "operators/Pxy.h"
#include "operators/costante.h"
#include "operators/dominio.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/funzioneUnaria.h"
#include "operators/nomeVar.h"
#include "operators/operazione.h"
#include "operators/operazioneBase.h"
#include "operators/ottimizza.h"
#include "stream/LettoreDocumento.h"
#include "stream/ScrittoreDocumento.h"
#include "model/Testo.h"
#include "model/numero.h"
#include "model/testoListBox.h"

// The classes a document may hold, by the names documents store.
void registraClassiDocumento()
{
    FormatoAppunti::installa(scriviFrammento, leggiFrammento);
    RegistroClassi::registra<TPannelloEsterno>();
    RegistroClassi::registra<VeskPanel>();
    RegistroClassi::registra<insiemeCalcolato>();
    RegistroClassi::registra<veskOBJ>();
    RegistroClassi::registra<Testo>();
    RegistroClassi::registra<numero>();
    RegistroClassi::registra<testoListBox>();
    RegistroClassi::registra<TNome>();
    RegistroClassi::registra<TDescrizione>();
    RegistroClassi::registra<operazione>();
    RegistroClassi::registra<operazioneBase>();
    RegistroClassi::registra<dominio>();
    RegistroClassi::registra<costante>();
    RegistroClassi::registra<ottimizza>();
    RegistroClassi::registra<funzioneUnaria>();
    RegistroClassi::registra<nomeVar>();
    RegistroClassi::registra<funzioneTrigonometrica>();
    RegistroClassi::registra<Pxy>();
    RegistroClassi::registra<TRisultato>();
    RegistroClassi::registra<formula>();
    RegistroClassi::registra<colonna>();
    RegistroClassi::registra<TveskTab>();
    RegistroClassi::registra<OBJInput>();
    RegistroClassi::registra<listaOBJInput>();
    RegistroClassi::registra<TTabInput>();
    RegistroClassi::registra<EquazioneComposta>();
    RegistroClassi::registra<EquazioneOutput>();
    RegistroClassi::registra<provaComp>();
    RegistroClassi::registra<TRisultatoGrafico>();
    RegistroClassi::registra<grafico>();
    RegistroClassi::registra<Disegno2D>();
    RegistroClassi::registra<TleggeMoto>();
    RegistroClassi::registra<TCamma>();
    RegistroClassi::registra<TFBlocchi>();
}
