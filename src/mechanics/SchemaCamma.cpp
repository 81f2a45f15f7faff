#include "mechanics/SchemaCamma.h"

#include "model/simbolo.h"

void disegnaSchemaCamma(simbolo& s, const PuntiSchemaCamma& schema)
{
    s.aggiungiCerchio(schema.centroRullo, schema.raggioRullo);
    s.aggiungiSegmento(schema.centroRullo, schema.fulcroLeva);
    s.aggiungiSegmento(schema.fulcroLeva, schema.centroCamma);
    s.aggiungiCerchio(schema.centroCamma, schema.raggioBase);
}
