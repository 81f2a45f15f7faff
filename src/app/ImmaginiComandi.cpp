#include "app/ImmaginiComandi.h"

#include "app/DisegnoSvg.h"
#include "model/CodiciComando.h"

#include <QMap>

namespace {

const QMap<int, QString>& nomiFile()
{
    // The file takes the constant's own name, spelled by the compiler, so the two cannot drift apart.
#define VESK_IMMAGINE(nome) { Comando::nome, QStringLiteral(#nome) }
    static const QMap<int, QString> tabella = {
        VESK_IMMAGINE(PulsanteLibero),
        VESK_IMMAGINE(VariabileReale),
        VESK_IMMAGINE(Equazione),
        VESK_IMMAGINE(Somma),
        VESK_IMMAGINE(Differenza),
        VESK_IMMAGINE(Prodotto),
        VESK_IMMAGINE(Quoziente),
        VESK_IMMAGINE(FunzioneTrigonometrica),
        VESK_IMMAGINE(CoppiaXY),
        VESK_IMMAGINE(Integrale),
        VESK_IMMAGINE(Massimo),
        VESK_IMMAGINE(Quadrato),
        VESK_IMMAGINE(Cubo),
        VESK_IMMAGINE(RadiceQuadrata),
        VESK_IMMAGINE(PiGreco),
        VESK_IMMAGINE(Seno),
        VESK_IMMAGINE(Coseno),
        VESK_IMMAGINE(Tangente),
        VESK_IMMAGINE(Arcoseno),
        VESK_IMMAGINE(Arcocoseno),
        VESK_IMMAGINE(Arcotangente),
        VESK_IMMAGINE(Contenitore),
        VESK_IMMAGINE(NuovaProvaComp),
        VESK_IMMAGINE(NuovaFormula),
        VESK_IMMAGINE(NuovaLeggeMoto),
        VESK_IMMAGINE(NuovoGrafico),
        VESK_IMMAGINE(NuovaCamma),
        VESK_IMMAGINE(NuovoBloccoFunzioni),
        VESK_IMMAGINE(Tabella),
        VESK_IMMAGINE(AggiungiRiga),
        VESK_IMMAGINE(TogliRiga),
        VESK_IMMAGINE(Colonna),
        VESK_IMMAGINE(RaddoppiaPunti),
        VESK_IMMAGINE(DimezzaPunti),
    };
#undef VESK_IMMAGINE
    return tabella;
}

} // namespace

QList<int> ImmaginiComandi::codici()
{
    return nomiFile().keys();
}

bool ImmaginiComandi::haImmagine(int codice)
{
    return nomiFile().contains(codice);
}

QString ImmaginiComandi::percorso(int codice)
{
    const auto it = nomiFile().constFind(codice);
    return it == nomiFile().cend() ? QString() : QStringLiteral(":/icone/comandi/%1.svg").arg(*it);
}

QPixmap ImmaginiComandi::immagine(int codice, int lato)
{
    return disegnoSvg(percorso(codice), lato);
}

QIcon ImmaginiComandi::icona(int codice)
{
    const QString file = percorso(codice);
    return file.isEmpty() ? QIcon() : QIcon(file);
}
