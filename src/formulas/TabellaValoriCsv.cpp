#include "formulas/TabellaValoriCsv.h"

#include "formulas/formula.h"
#include "formulas/tabellaValori.h"
#include "model/TNome.h"
#include "platform/ScritturaSicura.h"
#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

#include <QStringList>

#include <cmath>
#include <exception>

namespace {

QString campo(const QString& testo)
{
    if (!testo.contains(u',') && !testo.contains(u'"') && !testo.contains(u'\n'))
        return testo;
    return u'"' + QString(testo).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The unit a column's numbers are written in: that of its first quantity; none for plain numbers.
const UnitaMostrata* unitaColonna(const Valore& griglia, int c)
{
    for (int r = griglia.limiteInferiore(1); r <= griglia.limiteSuperiore(1); ++r) {
        if (const UnitaMostrata* u = griglia.elemento(r, c).unita())
            return u;
    }
    return nullptr;
}

// "D" or "D [mm]": the unit stands once in the header instead of after every number.
QString nomeColonna(const VeskPanel* p, const UnitaMostrata* unita)
{
    auto* nome = p ? qobject_cast<TNome*>(p->nome()) : nullptr;
    QString testo = nome ? nome->simbolo() : QString();
    if (unita)
        testo += QStringLiteral(" [%1]").arg(unita->testo());
    return campo(testo);
}

QString testoNumero(const Valore& v, const UnitaMostrata* unita)
{
    if (!v.isNumero() || !std::isfinite(v.comeReale()))
        return QStringLiteral("err");
    if (!unita)
        return QString::asprintf("%.17g", v.comeReale());
    // A cell of another dimension than its column's first one keeps its own unit beside it
    // rather than being written in a unit it is not of.
    if (!v.dimensione().compatibile(unita->dimensione()))
        return campo(unisciNumeroEUnita(QString::asprintf("%.17g", v.comeReale()), v.unita() ? v.unita()->testo() : QString()));
    // Dividing by the unit's scale leaves an error in the last bit (0.03 m is 29.999999999999996
    // mm): the 15 digits a double keeps through it.
    return QString::asprintf("%.15g", v.comeReale() / unita->scala());
}

} // namespace

std::optional<QByteArray> tabellaValoriCsv(tabellaValori& tabella, QString* errore)
{
    auto fallito = [errore](const QString& motivo) -> std::optional<QByteArray> {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    if (!tabella.formulaVariabile())
        return fallito(QStringLiteral("la tabella non ha una variabile"));
    Valore griglia;
    try {
        tabella.valore(nullptr, griglia);
    } catch (const std::exception& e) {
        return fallito(QString::fromUtf8(e.what()));
    }
    if (!griglia.isArray() || griglia.dimensioni() != 2)
        return fallito(QStringLiteral("la tabella non ha valori"));

    const int primaColonna = griglia.limiteInferiore(2);
    QList<const UnitaMostrata*> unita;
    for (int c = primaColonna; c <= griglia.limiteSuperiore(2); ++c)
        unita.append(unitaColonna(griglia, c));
    QStringList intestazione { nomeColonna(tabella.formulaVariabile(), unita.value(0)) };
    const QList<VeskPanel*> funzioni = tabella.funzioni();
    for (qsizetype k = 0; k < funzioni.size(); ++k)
        intestazione.append(nomeColonna(funzioni.at(k), unita.value(k + 1)));
    QString testo = intestazione.join(u',') + u'\n';
    for (int r = griglia.limiteInferiore(1); r <= griglia.limiteSuperiore(1); ++r) {
        QStringList riga;
        for (int c = primaColonna; c <= griglia.limiteSuperiore(2); ++c)
            riga.append(testoNumero(griglia.elemento(r, c), unita.value(c - primaColonna)));
        testo += riga.join(u',') + u'\n';
    }
    return testo.toUtf8();
}

QString esportaTabellaValori(tabellaValori& tabella, const QString& percorso)
{
    QString errore;
    const std::optional<QByteArray> dati = tabellaValoriCsv(tabella, &errore);
    if (!dati)
        return errore;
    return scriviFileSicuro(percorso, *dati);
}
