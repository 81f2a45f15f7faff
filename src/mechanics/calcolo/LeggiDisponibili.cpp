#include "calcolo/LeggiDisponibili.h"

#include "calcolo/SinusoideModificata.h"
#include "calcolo/armonica.h"
#include "calcolo/cicloidale.h"
#include "calcolo/leggeValvola.h"
#include "calcolo/polinomiale345.h"
#include "calcolo/polinomiale4567.h"
#include "calcolo/trapeziaGeneralizzata.h"
#include "calcolo/trapeziaModificata.h"

namespace {

// The generalised law's seven fractions, "  C1 = " to "  C7 = ".
QList<ParametroLegge> frazioni()
{
    QList<ParametroLegge> parametri;
    for (int i = 1; i <= trapeziaGeneralizzata::numeroFrazioni; ++i)
        parametri.append({ QStringLiteral("  C%1 = ").arg(i), QStringLiteral("0.0") });
    return parametri;
}

} // namespace

namespace LeggiDisponibili {

const QList<VoceLegge>& elenco()
{
    // A row stores its law by name, so a name never changes. The order is the drop-down's, and
    // the first law is the one a new row offers.
    static const QList<VoceLegge> leggi {
        voceLegge<trapeziaModificata>(QStringLiteral("trapezia modificata")),
        voceLegge<SinusoideModificata>(QStringLiteral("sinusoide modificata")),
        voceLegge<trapeziaGeneralizzata>(QStringLiteral("trapezia generalizzata"), frazioni()),
        voceLegge<leggeValvola>(QStringLiteral("legge per valvola"), {}, true),
        voceLegge<cicloidale>(QStringLiteral("cicloidale")),
        voceLegge<armonica>(QStringLiteral("armonica")),
        voceLegge<polinomiale345>(QStringLiteral("polinomiale 3-4-5")),
        voceLegge<polinomiale4567>(QStringLiteral("polinomiale 4-5-6-7")),
    };
    return leggi;
}

const VoceLegge& predefinita()
{
    return elenco().front();
}

QStringList nomi()
{
    QStringList nomi;
    for (const VoceLegge& legge : elenco())
        nomi.append(legge.nome);
    return nomi;
}

const VoceLegge* leggeDelNome(const QString& nome)
{
    for (const VoceLegge& legge : elenco()) {
        if (legge.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &legge;
    }
    return nullptr;
}

} // namespace LeggiDisponibili
