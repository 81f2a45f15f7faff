#include "app/NomiComandi.h"

#include "model/CodiciComando.h"

#include <QHash>

namespace NomiComandi {

QString nome(int codice)
{
    using namespace Comando;
    static const QHash<int, QString> nomi = {
        { Somma, QStringLiteral("somma") },
        { Differenza, QStringLiteral("differenza") },
        { Prodotto, QStringLiteral("prodotto") },
        { Quoziente, QStringLiteral("frazione") },
        { FunzioneTrigonometrica, QStringLiteral("funzione trigonometrica") },
        { CoppiaXY, QStringLiteral("coppia (x, y)") },
        { Integrale, QStringLiteral("integrale") },
        { Massimo, QStringLiteral("massimo") },
        { Quadrato, QStringLiteral("quadrato") },
        { Cubo, QStringLiteral("cubo") },
        { RadiceQuadrata, QStringLiteral("radice quadrata") },
        { PiGreco, QStringLiteral("pi greco") },
        { Seno, QStringLiteral("seno") },
        { Coseno, QStringLiteral("coseno") },
        { Tangente, QStringLiteral("tangente") },
        { Arcoseno, QStringLiteral("arcoseno") },
        { Arcocoseno, QStringLiteral("arcocoseno") },
        { Arcotangente, QStringLiteral("arcotangente") },
        { Contenitore, QStringLiteral("contenitore") },
        { NuovaFormula, QStringLiteral("nuova equazione") },
        { NuovaLeggeMoto, QStringLiteral("nuova legge di moto") },
        { NuovoGrafico, QStringLiteral("nuovo grafico") },
        { NuovaCamma, QStringLiteral("nuova camma") },
        { NuovoBloccoFunzioni, QStringLiteral("nuovo blocco di funzioni") },
        { NuovaProvaComp, QStringLiteral("nuova equazione composta di prova") },
        { Tabella, QStringLiteral("inserisci riga") },
        { AggiungiRiga, QStringLiteral("aggiungi riga") },
        { TogliRiga, QStringLiteral("togli riga") },
        { Colonna, QStringLiteral("colonna") },
        { RaddoppiaPunti, QStringLiteral("raddoppia i punti") },
        { DimezzaPunti, QStringLiteral("dimezza i punti") },
        { VariabileReale, QStringLiteral("variabile reale") },
        { Equazione, QStringLiteral("equazione") },
        { PulsanteLibero, QString() },
    };
    const auto trovato = nomi.constFind(codice);
    if (trovato != nomi.constEnd())
        return *trovato;
    return QStringLiteral("comando %1").arg(codice);
}

} // namespace NomiComandi
