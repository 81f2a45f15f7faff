#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"
#include "text/Testo.h"

// The classes a document may hold, by the names documents store.
void registraClassiDocumento()
{
    RegistroClassi::registra<TPannelloEsterno>();
    RegistroClassi::registra<VeskPanel>();
    RegistroClassi::registra<insiemeCalcolato>();
    RegistroClassi::registra<veskOBJ>();
    RegistroClassi::registra<Testo>();
}
