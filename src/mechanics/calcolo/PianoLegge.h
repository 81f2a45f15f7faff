#pragma once

#include "calcolo/LeggiDisponibili.h"
#include "calcolo/tratto.h"
#include "values/Valore.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <optional>

class UnitaMostrata;

// The columns of a motion law's segment table, from 1.
namespace ColonnaSegmenti {
enum : int { gradiI = 1, gradiF = 2, alzataI = 3, alzataF = 4, tipoLegge = 5, parametri = 6 };
}

// What the motion-law calculation reads of its segment table. Row 0 holds the titles; the
// segments are rows 1 and below. Values are those for the calculation's parameters.
class RigheSegmenti {
public:
    virtual ~RigheSegmenti() = default;
    // The rows of the table, the title row included.
    virtual int numeroRighe() const = 0;
    // The value of one cell; Null when there is none or it holds no readable value.
    virtual Valore valoreCella(int riga, int colonna) const = 0;
    // The values of the row's law parameters (its parameter cell's input lines), in order.
    virtual QList<Valore> valoriParametri(int riga) const = 0;
    // The unit the lifts' numbers are in, when the table gave them one; none for plain lifts.
    virtual const UnitaMostrata* unitaAlzate() const { return nullptr; }
};

// One segment row as the user wrote it.
struct RigaSegmento {
    int numero = 0; // in the table, from 1
    // Both angles are numbers and the start lies before the end: the row covers those angles.
    bool haIntervallo = false;
    double gradiI = 0, gradiF = 0;
    std::optional<double> alzataI, alzataF;
    // Both angles and both lifts are there: the row has all its ends.
    bool estremiValidi = false;
    // An empty law cell names the first law of the list, as a new row's drop-down shows it.
    const VoceLegge* legge = nullptr;
    // The parameters up to the first one that holds no number, which then ends the list.
    QVarLengthArray<double, 7> parametri;
    bool parametroSenzaNumero = false;
    // Why the row cannot be computed, as far as the row alone tells ("manca alzata f"); empty
    // when it can. Its law may still refuse its parameters.
    QString rifiuto;

    static RigaSegmento leggi(const RigheSegmenti& righe, int riga);
};

// Two rows that both claim the angles from da to a.
struct Sovrapposizione {
    double da = 0, a = 0;
    int primaRiga = 0, secondaRiga = 0;
};

// The rows of a law in the order of their start angles, whatever order the table lists them
// in (rows that start together keep the table's order), and where they overlap.
class PianoLegge {
public:
    PianoLegge() = default;
    explicit PianoLegge(const QList<RigaSegmento>& righe);
    static PianoLegge daTabella(const RigheSegmenti& righe);

    // The rows that cover some angles, by start angle.
    const QList<RigaSegmento>& tratti() const { return m_tratti; }
    const QList<Sovrapposizione>& sovrapposizioni() const { return m_sovrapposizioni; }
    // "riga 3: manca gradi i" for the first row in table order that the row alone rejects,
    // one that covers no angles included; empty when there is none.
    const QString& primoRifiuto() const { return m_primoRifiuto; }
    // The unit of the lifts' numbers, and so of the displacement; none for plain lifts.
    const UnitaMostrata* unitaAlzate() const { return m_unitaAlzate; }

private:
    const UnitaMostrata* m_unitaAlzate = nullptr;
    QList<RigaSegmento> m_tratti;
    QList<Sovrapposizione> m_sovrapposizioni;
    QString m_primoRifiuto;
};

// How a message names a row's problem.
QString motivoDellaRiga(int numero, const QString& motivo);
// How a message names an angle: "90°".
QString testoGradi(double gradi);

// Sets the segment up for the row: replaces it with one of the row's law when it is of another,
// gives it the row's parameters and ends, and computes its coefficients. Answers why the row
// cannot be computed (without the row's number), or nothing.
QString preparaTratto(std::unique_ptr<tratto>& segmento, const RigaSegmento& riga);
