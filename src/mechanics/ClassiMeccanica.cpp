#include "mechanics/ClassiMeccanica.h"

#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"

void registraClassiMeccanica()
{
    CatalogoPannelli::registra<TleggeMoto>({ .comando = Comando::NuovaLeggeMoto,
                                             .nomeComando = QStringLiteral("nuova legge di moto"),
                                             .icona = CatalogoComandi::percorsoIcona(u"NuovaLeggeMoto"),
                                             .postoNellaBarra = 2,
                                             .voceMenu = VoceMenuOggetti::NuovaLeggeDiMoto,
                                             .didascalia = QStringLiteral("&Legge di Moto") });
    // A computed set still makes a cam on its command, though its bar does not offer it.
    CatalogoPannelli::registra<TCamma>({ .comando = Comando::NuovaCamma,
                                         .nomeComando = QStringLiteral("nuova camma"),
                                         .icona = CatalogoComandi::percorsoIcona(u"NuovaCamma"),
                                         .voceMenu = VoceMenuOggetti::NuovaCamma,
                                         .didascalia = QStringLiteral("&Camma") });
}
