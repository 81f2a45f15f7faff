/*
 * Draws the cam mechanism's sketch: the roller circle, the lever from roller centre to pivot to
 * cam centre, then the cam outline, and finally fits the frame.
 */
#include "mechanics/SchemaCamma.h"

#include "model/simbolo.h"

void disegnaSchemaCamma(simbolo& s, const PuntiSchemaCamma& schema)
{
    s.aggiungiCerchio(schema.centroRullo, schema.raggioRullo);
    s.aggiungiSegmento(schema.centroRullo, schema.fulcroLeva);
    s.aggiungiSegmento(schema.fulcroLeva, schema.centroCamma);
    const std::vector<QPointF>& profilo = schema.profilo;
    // With fewer than two profile points, the base circle stands in for the outline.
    if (profilo.size() < 2) {
        s.aggiungiCerchio(schema.centroCamma, schema.raggioBase);
    } else {
        for (std::size_t i = 0; i < profilo.size(); ++i)
            s.aggiungiSegmento(profilo[i], profilo[(i + 1) % profilo.size()]);
    }
    s.riempiCornice();
}
