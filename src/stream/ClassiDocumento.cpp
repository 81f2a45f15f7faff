#include "stream/ClassiDocumento.h"

#include "blocks/ClassiBlocchi.h"
#include "formulas/ClassiFormule.h"
#include "graphics/ClassiGrafica.h"
#include "mechanics/ClassiMeccanica.h"
#include "model/ClassiModello.h"
#include "model/FormatoAppunti.h"
#include "operators/ClassiOperatori.h"
#include "stream/LettoreDocumento.h"
#include "stream/ScrittoreDocumento.h"

// Every folder registers its own classes and kinds, from the bottom layer up.
void registraClassiDocumento()
{
    FormatoAppunti::installa(scriviFrammento, leggiFrammento);
    registraClassiModello();
    registraClassiOperatori();
    registraClassiFormule();
    registraClassiBlocchi();
    registraClassiMeccanica();
    registraClassiGrafica();
}
