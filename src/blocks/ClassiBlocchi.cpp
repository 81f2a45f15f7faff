/*
 * Registers the function block's panel kind with the panel catalogue, giving its command code, the
 * name shown for that command, its icon and its place in the bar.
 */
#include "blocks/ClassiBlocchi.h"

#include "blocks/TFBlocchi.h"
#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"

void registraClassiBlocchi()
{
    CatalogoPannelli::registra<TFBlocchi>({ .comando = Comando::NuovoBloccoFunzioni,
                                            .nomeComando = QStringLiteral("nuovo blocco di funzioni"),
                                            .icona = CatalogoComandi::percorsoIcona(u"NuovoBloccoFunzioni"),
                                            .postoNellaBarra = 4 });
}
