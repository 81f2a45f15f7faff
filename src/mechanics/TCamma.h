#pragma once

#include "calcolo/GeometriaCamma.h"
#include "calcolo/ProfiloCamma.h"
#include "formulas/EquazioneComposta.h"
#include "mechanics/TleggeMoto.h"

#include <optional>

class Testo;

// A rocker cam with a roller follower driven by a motion law: from the cam centre, the lever
// pivot, the lever length, the roller radius and width and the inertia on the lever axis it
// computes, at the law's cam angle, the roller centre, the profile point, the pressure angle,
// the profile's radius of curvature, the contact pressure and the contact force. The law is
// linked by dropping the motion-law panel on the cam.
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

    // The cam over the whole turn, a step of passo degrees: every input as for parametri, the
    // law swept over the turn in place of its angle input. None where the inputs give no cam.
    std::optional<ProfiloCamma> profilo(listaParametri* parametri, double passo,
                                        std::optional<double> raggioUtensile = std::nullopt);

    // A motion law dropped anywhere on the cam drives it; formulas go to the inputs as on
    // any compound equation.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

private:
    // The inputs as the calculation reads them; the cam angle is the law's angle input, none
    // when that has no value (a real variable swept by a plot).
    struct Ingressi {
        DatiCamma dati;
        std::optional<double> angoloCamma;
        bool larghezzaValida = true;
    };
    std::optional<Ingressi> leggiIngressi(listaParametri* parametri);
    std::optional<MotoLeva> motoAllAngolo(listaParametri* parametri, const Valore& angolo);

    void registraRelazioneLegge();
    void mostraLegge();

    QPointer<TleggeMoto> m_legge;
    QPointer<Testo> m_testoLegge;
};
