/*
 * Registers the graph panel kind and the 2D drawing panel kind with the panel catalogue, then
 * gives names and icons to the graph's two point-count commands. The graph kind gets a command,
 * toolbar place, menu entry and two export entries. The drawing kind gets only a menu entry and
 * caption. Each export entry pairs a menu caption and file filters with a function that casts the
 * panel to a graph, returns a message when it is not one, and otherwise writes the chosen file.
 */
#include "graphics/ClassiGrafica.h"

#include "graphics/Disegno2D.h"
#include "graphics/EsportaGrafico.h"
#include "graphics/grafico.h"
#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"

namespace {

// qobject_cast gives null for any panel that is not a grafico, and each export function turns that
// into a message instead of dereferencing it.
grafico* comeGrafico(VeskPanel* pannello)
{
    return qobject_cast<grafico*>(pannello);
}

EsportazionePannello esportazionePunti()
{
    return { QStringLiteral("Esporta &punti…"),
             { QStringLiteral("CSV (*.csv)") },
             [](VeskPanel* pannello, const QString& percorso, int) {
                 grafico* g = comeGrafico(pannello);
                 return g ? esportaPuntiGrafico(*g, percorso) : QStringLiteral("il pannello non è un grafico");
             } };
}

EsportazionePannello esportazioneImmagine()
{
    return { QStringLiteral("Esporta &immagine…"),
             { QStringLiteral("SVG (*.svg)"), QStringLiteral("PNG (*.png)") },
             [](VeskPanel* pannello, const QString& percorso, int filtro) {
                 grafico* g = comeGrafico(pannello);
                 if (!g)
                     return QStringLiteral("il pannello non è un grafico");
                 // A name typed with its own suffix says the type better than the filter left selected.
                 bool png = filtro == 1;
                 if (percorso.endsWith(u".png", Qt::CaseInsensitive))
                     png = true;
                 else if (percorso.endsWith(u".svg", Qt::CaseInsensitive))
                     png = false;
                 return esportaImmagineGrafico(*g, percorso, png ? FormatoImmagine::png : FormatoImmagine::svg);
             } };
}

} // namespace

void registraClassiGrafica()
{
    // The graph's exports are listed points first, then image.
    CatalogoPannelli::registra<grafico>({ .comando = Comando::NuovoGrafico,
                                          .nomeComando = QStringLiteral("nuovo grafico"),
                                          .icona = CatalogoComandi::percorsoIcona(u"NuovoGrafico"),
                                          .postoNellaBarra = 3,
                                          .voceMenu = VoceMenuOggetti::NuovoGrafico,
                                          .didascalia = QStringLiteral("&Grafico"),
                                          .esportazioni = { esportazionePunti(), esportazioneImmagine() } });
    // No command, icon or exports are given, so a drawing is created only from its menu entry.
    CatalogoPannelli::registra<Disegno2D>(
        { .voceMenu = VoceMenuOggetti::NuovoDisegno, .didascalia = QStringLiteral("&Disegno 2D") });

    CatalogoComandi::registra(Comando::RaddoppiaPunti, QStringLiteral("raddoppia i punti"),
                              CatalogoComandi::percorsoIcona(u"RaddoppiaPunti"));
    CatalogoComandi::registra(Comando::DimezzaPunti, QStringLiteral("dimezza i punti"),
                              CatalogoComandi::percorsoIcona(u"DimezzaPunti"));
}
