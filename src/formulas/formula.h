#pragma once

#include "formulas/TRisultato.h"
#include "model/CodiciComando.h"
#include "model/VeskPanel.h"
#include "model/Testo.h"

// One line of the worksheet that defines a named quantity: an equation, a function of real
// variables, a real variable over an interval, or a line whose value another panel supplies.
// Its five standard children always come first, in this order: the name, the parameter
// display (`seguito`), the text between name and expression (`OBJUguale`), the expression
// (`oggettoMat`) and the result.
class formula : public VeskPanel {
    Q_OBJECT
    Q_PROPERTY(tipoFormula tipo READ tipo WRITE setTipo)
    Q_PROPERTY(veskOBJ* seguito READ seguito WRITE setSeguito)
    Q_PROPERTY(Testo* OBJUguale READ OBJUguale WRITE setOBJUguale)
public:
    enum tipoFormula {
        tf_niente,
        tf_equazione,
        tf_funzione,
        tf_variabileReale,
        tf_EquazioneControllata,
        tf_funzioneControllata,
        tf_variabileRealeAccessoria,
    };
    Q_ENUM(tipoFormula)

    static constexpr int comandoVariabileReale = Comando::VariabileReale;
    static constexpr int comandoEquazione = Comando::Equazione;

    Q_INVOKABLE explicit formula(TPannelloEsterno* owner);

    tipoFormula tipo() const { return m_tipo; }
    // The kind change: rebuilds the texts and the expression for the new kind. While a
    // document is read only the value is stored; Loaded applies it once the children exist.
    virtual void setTipo(tipoFormula tipo);
    veskOBJ* seguito() const { return m_seguito.data(); }
    void setSeguito(veskOBJ* s) { m_seguito = s; }
    Testo* OBJUguale() const { return m_uguale.data(); }
    void setOBJUguale(Testo* t) { m_uguale = t; }
    TRisultato* risultato() const { return m_risultato.data(); }

    bool eVariabileReale() const { return m_tipo == tf_variabileReale || m_tipo == tf_variabileRealeAccessoria; }

    void Loaded() override;
    void inserisciComandi() override;
    void inserisciFigliStd() override;
    void aggiornaRelazioni() override;
    void aggiornaParametri() override;
    veskOBJ* GetOBJrisultato() const override { return m_risultato.data(); }
    void SetOBJrisultato(veskOBJ* r) override { m_risultato = qobject_cast<TRisultato*>(r); }
    bool eseguiComando(int comando, Componente* oggetto) override;
    bool entraInInsieme() const override { return true; }
    void raccogliParametri(listaParametri& lista) override;
    // The bounds as the interval makes them (uniformaEstremi): false when a bound is no number.
    // estremiDominio gives the reason of bounds of different dimensions as the calculation's,
    // intervallo throws it.
    bool estremiDominio(Valore& minimo, Valore& massimo) override;
    bool intervallo(Valore& minimo, Valore& massimo) const;
    // A typed expression (the linear notation of FormulaDaTesto.h) in place of a number.
    std::optional<QString> rifiutoEspressione(veskOBJ* posto, const QString& testo) override;
    void scriviEspressione(veskOBJ* posto, const QString& testo) override;
    // An operand of the expression offers to be typed as text (see ScritturaInFormula.h).
    void inserisciComandiSuOggetto(veskOBJ* oggetto) override;

    // Another formula of the same computed set may be dropped on a number or operation of
    // this one, which then refers to it.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

private:
    void cambiaTipo(tipoFormula tipo);
    void sostituisciEspressione(const char* classe);
    void svuotaTestiDallaTerzaPosizione();
    Valore valoreEstremo(veskOBJ* estremo) const;
    void leggiEstremi(Valore& inferiore, Valore& superiore) const;

    tipoFormula m_tipo = tf_niente;
    QPointer<veskOBJ> m_seguito;
    QPointer<Testo> m_uguale;
    QPointer<TRisultato> m_risultato;
};
