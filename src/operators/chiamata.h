#pragma once

#include "operators/operazione.h"

#include <QPointer>

class argomentoChiamata;

// The object bar's command that makes a call of a selected function name.
inline constexpr int comandoValutaInUnPunto = 210;

class nomeVar;
Q_MOC_INCLUDE("model/VeskPanel.h")

// A function panel evaluated with values for some of its real variables: f(60), or
// f(θ = 60) when f has more than one variable. Its value is the function's value with those
// variables set; the variables left free stay parameters of the panel that holds the call
// (VeskPanel::registraLetturaLegata), so with some left free the call is a function of them.
//
// In a row: the function's name, "(", the arguments (argomentoChiamata) separated by ", ",
// ")". The function is a reference by name, as a variable's name holds its panel.
class chiamata : public operazione {
    Q_OBJECT
    Q_PROPERTY(VeskPanel* funzione READ funzione WRITE setFunzione)
public:
    Q_INVOKABLE explicit chiamata(TPannelloEsterno* owner);

    void creaFigli() override;
    void aggiornaRelazioni() override;
    // The function's name, and the arguments' names when the function has more than one
    // variable.
    void aggiornaNomi() override;
    void valore(listaParametri* parametri, Valore& risultato) override;
    void togliParametriLegati(listaParametri& lista) const override;

    VeskPanel* funzione() const { return m_funzione.data(); }
    void setFunzione(VeskPanel* funzione);
    QList<argomentoChiamata*> argomenti() const;
    // A new last argument for variabile (none: the function's only variable).
    argomentoChiamata* aggiungiArgomento(VeskPanel* variabile);

private:
    QPointer<VeskPanel> m_funzione;
};

// The object bar's "valuta in un punto" on a name of a function: the name becomes a call of
// that function with one argument for its first variable, whose value is selected for
// typing. Answers the call; none when the name refers to nothing or the tree is too deep.
chiamata* valutaInUnPunto(nomeVar* nome);
