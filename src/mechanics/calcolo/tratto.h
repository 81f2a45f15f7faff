#pragma once

#include <QString>

#include <span>

// One segment of a motion law: between the cam angles gradiI and gradiF (degrees) the follower
// moves from the lift alzataI to alzataF. Given the current angle and the time of one cam
// revolution it answers displacement, velocity, acceleration and jerk.
//
// The derived coefficients are cached and refreshed lazily by aggiorna(), driven by the state
// below. The setters assign the state instead of lowering it, so a caller that changes the end
// points runs calcolaCoefficienti() itself before moving the angle.
//
// Arithmetic errors (a division by zero, an invalid operation) are detected as non-finite
// numbers and raised as ErroreCalcolo, since doubles do not trap.
class tratto {
public:
    enum Stato {
        fallito = 1,            // a refresh step failed: evaluations answer 0 until a setter runs
        coefficientiVecchi = 2, // refresh: coefficients, then position
        posizioneVecchia = 3,   // refresh: position
        nuovo = 4,              // refresh: nothing
        aggiornato = 5,
    };

    tratto() = default;
    virtual ~tratto() = default;
    tratto(const tratto&) = delete;
    tratto& operator=(const tratto&) = delete;

    virtual void setAngolo(double angolo);
    virtual void setGradiI(double g);
    virtual void setGradiF(double g);
    virtual void setAlzataI(double h);
    virtual void setAlzataF(double h);
    // Seconds per cam revolution.
    virtual void setPeriodo(double T);

    // Abstract here: a plain segment has no law and raises ErroreCalcolo.
    virtual double spostamento();
    virtual double velocita();
    virtual double accelerazione();
    // The third time derivative of the lift, in the same time unit.
    virtual double strappo();

    // The values of a row's law parameters, in the order its law's entry lists them, up to the
    // first one that held no number (then mancaUnValore). Answers why the row is rejected, or
    // nothing when the values are accepted. Only a law whose entry lists parameters is given them.
    virtual QString impostaParametri(std::span<const double> /*valori*/, bool /*mancaUnValore*/) { return {}; }

    virtual bool nonValido() const { return m_stato != aggiornato; }
    virtual void calcolaCoefficienti() {}
    virtual void localizza() {}

    // The lazy refresh: each step runs guarded; an error in it leaves the segment failed.
    void aggiorna();
    // Lowers the state to livello when it is higher; never raises it.
    void invalida(int livello);

    int stato() const { return m_stato; }
    double gradiI() const { return m_gradiI; }
    double gradiF() const { return m_gradiF; }
    double alzataI() const { return m_alzataI; }
    double alzataF() const { return m_alzataF; }
    double periodo() const { return m_periodo; }
    double angolo() const { return m_angolo; }

protected:
    // Raises ErroreCalcolo when x is infinite or not a number; answers x otherwise.
    static double finito(double x);

    double m_gradiI = 0;
    double m_gradiF = 0;
    double m_alzataI = 0;
    double m_alzataF = 0;
    double m_periodo = 0;
    double m_angolo = 0;
    int m_stato = nuovo;
};
