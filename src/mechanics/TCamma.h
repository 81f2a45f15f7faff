#pragma once

#include "calcolo/GeometriaCamma.h"
#include "calcolo/ProfiloCamma.h"
#include "calcolo/VerificheGiroCamma.h"
#include "formulas/EquazioneComposta.h"
#include "mechanics/TleggeMoto.h"
#include "mechanics/UnitaCamma.h"

#include <array>
#include <optional>

class Testo;

// A rocker cam with a roller follower driven by a motion law: from the cam centre, the lever
// pivot, the lever length, the roller radius and width and the inertia on the lever axis it
// computes, at the law's cam angle, the roller centre, the profile point, the pressure angle,
// the profile's radius of curvature, the contact pressure and the contact force, with the
// spring and load that keep the roller on the cam; over the whole turn, the worst of each.
// The law is linked by dropping the motion-law panel on the cam.
class TCamma : public EquazioneComposta {
    Q_OBJECT
    Q_PROPERTY(TleggeMoto* leggeDiMoto READ leggeDiMoto WRITE setLeggeDiMoto)
public:
    Q_INVOKABLE explicit TCamma(TPannelloEsterno* owner);

    static const QString titoloCamma;

    TleggeMoto* leggeDiMoto() const { return m_legge.data(); }
    void setLeggeDiMoto(TleggeMoto* legge);

    void inserisciFigliStd() override;
    void Loaded() override;
    // The law's line follows a renamed law.
    void aggiornaNomi() override;
    void aggiornaRelazioni() override;
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;
    void caricaSchema(listaParametri* parametri, cadOBJ* oggetto) override;
    // The whole-turn outputs stay equations: they do not depend on the law's angle.
    void impostaTipo(int tipo) override;
    // Nor on a variable that reaches them only through that angle.
    void togliParametriIgnoratiDa(int uscita, listaParametri& lista) override;
    // Any change of a value or a relation that reaches the cam may change its whole turn.
    void notificaModifica(Modifiche marchi) override;

    // The cam over the whole turn, a step of passo degrees: every input as for parametri, the
    // law swept over the turn in place of its angle input. None where the inputs give no cam;
    // motivo then says why, when an input is one no cam can have. A cam with units gives its
    // lengths in the unit of its lever (the cutter radius is taken in it too), pressures in
    // MPa and forces in N: the numbers its outputs show.
    std::optional<ProfiloCamma> profilo(listaParametri* parametri, double passo,
                                        std::optional<double> raggioUtensile = std::nullopt,
                                        QString* motivo = nullptr);

    // A motion law dropped anywhere on the cam drives it; formulas go to the inputs as on
    // any compound equation.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

    // The whole-turn checks, from the time they were last computed.
    int calcoliDelGiro() const { return m_calcoliDelGiro; }

private:
    // The inputs as the calculation reads them; the cam angle is the law's angle input, none
    // when that has no value (a real variable swept by a plot). motivo says why the inputs are
    // ones no cam can have, empty when they are sound.
    struct Ingressi {
        DatiCamma dati;
        std::optional<double> angoloCamma;
        bool larghezzaValida = true;
        QString motivo;
        UnitaCamma unita;
    };
    std::optional<Ingressi> leggiIngressi(listaParametri* parametri);

    void registraRelazioneLegge();
    void mostraLegge();
    // The lines a cam stored before them lacks, added where a new cam has them.
    void aggiungiRigheMancanti();
    OBJInput* ingresso(const QString& etichetta) const;
    // The whole-turn checks for the mechanism, kept until something reaches the cam; the
    // status line hears of undercut and separation after each new computation.
    const VerificheGiroCamma& verificheGiro(const DatiCamma& dati, listaParametri* parametri);
    // Once for each computation of the turn.
    void avvisaDelGiro(const VerificheGiroCamma& verifiche);

    // Every input of the mechanism: what the whole turn depends on besides the law's rows.
    using ChiaveDelGiro = std::array<double, 12>;
    static ChiaveDelGiro chiaveDelGiro(const DatiCamma& dati);
    struct Giro {
        ChiaveDelGiro chiave;
        VerificheGiroCamma verifiche;
    };
    std::optional<Giro> m_giro;
    // The profile the sketch draws, kept as the turn's checks are: every repaint asks for it.
    std::vector<QPointF> profiloDisegnato(listaParametri* parametri);
    struct ProfiloDisegnato {
        ChiaveDelGiro chiave;
        std::vector<QPointF> punti;
    };
    std::optional<ProfiloDisegnato> m_profiloDisegnato;
    int m_calcoliDelGiro = 0;
    bool m_avvisiDaDare = false;

    QPointer<TleggeMoto> m_legge;
    QPointer<Testo> m_testoLegge;
};
