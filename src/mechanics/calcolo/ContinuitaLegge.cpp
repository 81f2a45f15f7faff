/*
 * Checks how smoothly a law's rows join, derivative by derivative, at the given speed. Each row in
 * turn is set up on the caller's segment, which gives its four values at both ends and a scale for
 * each derivative. Then each join is compared from left to right: the rest before the first row,
 * row to row where they touch, row to rest, and rest to the next row. The lowest jumping order
 * over all joins caps ordine. The first displacement, velocity or acceleration jump, in join
 * order, becomes the warning.
 */
#include "calcolo/ContinuitaLegge.h"

#include "values/ErroreCalcolo.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

using Derivate = std::array<double, 4>;

// A difference counts as a jump only above this fraction of the derivative's scale.
constexpr double tolleranzaRelativa = 1e-9;

// The values of a row at its two ends, and the scale of each derivative over it.
struct Estremi {
    Derivate inizio{}, fine{};
    Derivate scala{};
};

Derivate valoriA(tratto& segmento, double angolo)
{
    segmento.setAngolo(angolo);
    return { segmento.spostamento(), segmento.velocita(), segmento.accelerazione(), segmento.strappo() };
}

Derivate quiete(double alzata)
{
    return { alzata, 0, 0, 0 };
}

const QString& nomeDerivata(int ordine)
{
    static const QStringList nomi { QStringLiteral("spostamento"), QStringLiteral("velocità"),
        QStringLiteral("accelerazione"), QStringLiteral("strappo") };
    return nomi.at(ordine);
}

} // namespace

ContinuitaLegge esaminaGiunti(std::unique_ptr<tratto>& segmento, const PianoLegge& piano, double giriAlMinuto)
{
    const QList<RigaSegmento>& tratti = piano.tratti();
    // With no rows there is no order, only the first reason the rows were refused.
    if (tratti.isEmpty())
        return { std::nullopt, piano.primoRifiuto() };
    // Any overlap makes the law not whole; only the first is reported.
    if (!piano.sovrapposizioni().isEmpty()) {
        const Sovrapposizione& s = piano.sovrapposizioni().front();
        return { std::nullopt, QStringLiteral("le righe %1 e %2 si sovrappongono da %3 a %4")
                                   .arg(s.primaRiga)
                                   .arg(s.secondaRiga)
                                   .arg(testoGradi(s.da), testoGradi(s.a)) };
    }

    const double periodo = 60 / giriAlMinuto;
    QList<Estremi> estremi;
    for (const RigaSegmento& riga : tratti) {
        if (const QString motivo = preparaTratto(segmento, riga); !motivo.isEmpty())
            return { std::nullopt, motivoDellaRiga(riga.numero, motivo) };
        segmento->setPeriodo(periodo);
        Estremi e;
        try {
            e.inizio = valoriA(*segmento, riga.gradiI);
            e.fine = valoriA(*segmento, riga.gradiF);
        } catch (const ErroreCalcolo& errore) {
            return { std::nullopt, motivoDellaRiga(riga.numero, errore.messaggio()) };
        }
        // This is the reciprocal of the row's duration: 90° at 60 rpm lasts 0.25 s, giving 360 /
        // (90 · 1) = 4. The k-th derivative's scale is then the rise times 4^k.
        const double gradiAlSecondo = 360 / ((riga.gradiF - riga.gradiI) * periodo);
        const double salita = std::abs(*riga.alzataF - *riga.alzataI);
        // Including the lifts keeps a displacement scale for a row with zero rise. Its higher
        // scales are then 0, so any nonzero jump in them counts.
        e.scala[0] = std::max({ salita, std::abs(*riga.alzataI), std::abs(*riga.alzataF) });
        double scala = salita;
        for (int k = 1; k < 4; ++k)
            e.scala[k] = scala *= gradiAlSecondo;
        estremi.append(e);
    }

    // The law starts out continuous up to jerk; each join can only lower the order.
    ContinuitaLegge esito { 3, {} };
    // One join: prima's values on its left, dopo's on its right, scala the larger of the rows'.
    auto giunto = [&esito](double gradi, const Derivate& prima, const Derivate& dopo, const Derivate& scala) {
        for (int k = 0; k < 4; ++k) {
            const double salto = dopo[k] - prima[k];
            // With a rise of 10 the displacement tolerance is 1e-8.
            if (std::abs(salto) <= tolleranzaRelativa * scala[k])
                continue;
            // A jump in the k-th derivative leaves continuity up to k − 1; a displacement jump
            // gives -1.
            esito.ordine = std::min(*esito.ordine, k - 1);
            if (k < 3 && esito.avviso.isEmpty()) {
                esito.avviso = QStringLiteral("giunto a %1: salto di %2 %3")
                                   .arg(testoGradi(gradi), nomeDerivata(k), QString::number(std::abs(salto), 'g', 6));
            }
            // Only the lowest jumping derivative of a join matters, so higher ones there are not
            // looked at.
            return;
        }
    };
    // The scale of each derivative is the element-wise larger of the two rows' scales.
    auto maggiore = [](const Derivate& a, const Derivate& b) {
        Derivate m;
        for (int k = 0; k < 4; ++k)
            m[k] = std::max(a[k], b[k]);
        return m;
    };

    // Before the first row the follower rests at that row's start lift.
    giunto(tratti.front().gradiI, quiete(*tratti.front().alzataI), estremi.front().inizio, estremi.front().scala);
    for (qsizetype i = 0; i < tratti.size(); ++i) {
        const RigaSegmento& riga = tratti.at(i);
        const Estremi& e = estremi.at(i);
        // The rows touch only when the angles are exactly equal; otherwise a gap of rest lies
        // between them.
        if (i + 1 < tratti.size() && tratti.at(i + 1).gradiI == riga.gradiF) {
            giunto(riga.gradiF, e.fine, estremi.at(i + 1).inizio, maggiore(e.scala, estremi.at(i + 1).scala));
            continue;
        }
        // A rest follows: up to the next row, or for good.
        giunto(riga.gradiF, e.fine, quiete(*riga.alzataF), e.scala);
        if (i + 1 < tratti.size()) {
            // In the gap the follower keeps the previous row's end lift up to the next row's
            // start.
            giunto(tratti.at(i + 1).gradiI, quiete(*riga.alzataF), estremi.at(i + 1).inizio,
                maggiore(e.scala, estremi.at(i + 1).scala));
        }
    }
    return esito;
}
