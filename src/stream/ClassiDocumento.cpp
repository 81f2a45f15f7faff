#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "text/Testo.h"
#include "text/numero.h"
#include "text/testoListBox.h"

// The classes a document may hold, by the names documents store.
void registraClassiDocumento()
{
    RegistroClassi::registra<TPannelloEsterno>();
    RegistroClassi::registra<VeskPanel>();
    RegistroClassi::registra<insiemeCalcolato>();
    RegistroClassi::registra<veskOBJ>();
    RegistroClassi::registra<Testo>();
    RegistroClassi::registra<numero>();
    RegistroClassi::registra<testoListBox>();
    RegistroClassi::registra<TNome>();
    RegistroClassi::registra<TDescrizione>();
}
