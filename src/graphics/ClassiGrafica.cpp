#include "graphics/ClassiGrafica.h"

#include "graphics/Disegno2D.h"
#include "graphics/grafico.h"
#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"

void registraClassiGrafica()
{
    CatalogoPannelli::registra<grafico>({ .comando = Comando::NuovoGrafico,
                                          .nomeComando = QStringLiteral("nuovo grafico"),
                                          .icona = CatalogoComandi::percorsoIcona(u"NuovoGrafico"),
                                          .postoNellaBarra = 3,
                                          .voceMenu = VoceMenuOggetti::NuovoGrafico,
                                          .didascalia = QStringLiteral("&Grafico") });
    CatalogoPannelli::registra<Disegno2D>(
        { .voceMenu = VoceMenuOggetti::NuovoDisegno, .didascalia = QStringLiteral("&Disegno 2D") });

    CatalogoComandi::registra(Comando::RaddoppiaPunti, QStringLiteral("raddoppia i punti"),
                              CatalogoComandi::percorsoIcona(u"RaddoppiaPunti"));
    CatalogoComandi::registra(Comando::DimezzaPunti, QStringLiteral("dimezza i punti"),
                              CatalogoComandi::percorsoIcona(u"DimezzaPunti"));
}
