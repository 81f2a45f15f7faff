/*
 * Registers the two mechanics panel kinds with the panel catalogue, each with its command, command
 * name, icon, menu entry and caption. The cam kind also carries one export entry, built by
 * esportazioneProfilo. That entry pairs a menu caption and a list of file-dialog filters with a
 * callback. The callback receives the panel, the chosen path and the index of the filter the user
 * picked.
 */
#include "mechanics/ClassiMeccanica.h"

#include "mechanics/EsportaProfilo.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"

namespace {

// The profile for manufacture, in the type the user picks in the file dialog.
EsportazionePannello esportazioneProfilo()
{
    return { QStringLiteral("Esporta &profilo…"),
             { QStringLiteral("CSV (*.csv)"), QStringLiteral("DXF (*.dxf)") },
             [](VeskPanel* pannello, const QString& percorso, int filtro) {
                 // The callback can be handed any panel, so a panel that is not a cam answers with
                 // a message instead of exporting.
                 auto* camma = qobject_cast<TCamma*>(pannello);
                 if (!camma)
                     return QStringLiteral("il pannello non è una camma");
                 // Index 1 is the DXF entry in the filter list above. Index 0, and any other
                 // index, writes CSV.
                 return esportaProfilo(*camma, percorso, filtro == 1 ? FormatoProfilo::dxf : FormatoProfilo::csv);
             } };
}

} // namespace

void registraClassiMeccanica()
{
    // The law kind takes place 2 in the bar; the cam registration below sets no postoNellaBarra.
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
                                         .didascalia = QStringLiteral("&Camma"),
                                         .esportazioni = { esportazioneProfilo() } });
}
