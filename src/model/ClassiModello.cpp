/*
 * Registers the model's own document classes with RegistroClassi, adds the computed set as a panel
 * kind offered only by the menus, and gives the free button its picture.
 */
#include "model/ClassiModello.h"

#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"
#include "model/RegistroClassi.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "model/veskOBJ.h"

void registraClassiModello()
{
    RegistroClassi::registra<TPannelloEsterno>();
    RegistroClassi::registra<VeskPanel>();
    RegistroClassi::registra<veskOBJ>();
    RegistroClassi::registra<Testo>();
    RegistroClassi::registra<numero>();
    RegistroClassi::registra<testoListBox>();
    RegistroClassi::registra<TNome>();
    RegistroClassi::registra<TDescrizione>();

    // With no command and no place on the bar, the set is offered only through its menu tag;
    // CatalogoPannelli::registra registers its class for documents too.
    CatalogoPannelli::registra<insiemeCalcolato>(
        { .voceMenu = VoceMenuOggetti::NuovoInsieme, .didascalia = QStringLiteral("&Insieme calcolato") });

    // The free button shows no name.
    CatalogoComandi::registra(Comando::PulsanteLibero, QString(), CatalogoComandi::percorsoIcona(u"PulsanteLibero"));
}
