#pragma once

#include "calcolo/PianoLegge.h"
#include "calcolo/tratto.h"
#include "values/Valore.h"

#include <memory>
#include <optional>

// The follower's displacement, velocity, acceleration and jerk at a cam angle, from the row
// whose closed angle range holds it (where two rows touch, the one that starts first). Before
// the first row the follower rests at its start lift, in a gap between rows and after the last
// one at the previous end lift. A row that cannot be computed, and angles two rows both claim,
// have no value; motivo() says why. The one segment object is set up for the row that answers.
class CalcoloLeggeMoto {
public:
    static constexpr int numeroValori = 4;

    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const PianoLegge& piano);
    // Puts the rows in order itself: rows read beforehand (row 1 first), or a table.
    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const QList<RigaSegmento>& righeLette);
    CalcoloLeggeMoto(std::unique_ptr<tratto>& segmento, const RigheSegmenti& righe);

    // The array [displacement, velocity, acceleration, jerk], indexed from 0. Every element is
    // Null when the angle or the speed (revolutions per minute) is missing, not a number, or the
    // speed is 0; an element whose evaluation fails is Null on its own.
    Valore calcola(const Valore& angolo, const Valore& giriAlMinuto);
    // Why the last calculation left elements Null: "riga 2: manca alzata f"; empty otherwise.
    const QString& motivo() const { return m_motivo; }

private:
    Valore valutaTratto(const RigaSegmento& riga, double angolo, double giriAlMinuto);
    Valore quiete(const RigaSegmento& riga, const std::optional<double>& alzata);

    std::unique_ptr<tratto>& m_segmento;
    std::optional<PianoLegge> m_pianoProprio;
    const PianoLegge& m_piano;
    QString m_motivo;
};
