#pragma once

#include "operators/operazione.h"

#include <QPointer>

class VeskPanel;
Q_MOC_INCLUDE("model/VeskPanel.h")

// A variable's name inside an expression: it shows the name (and subscript index) of the
// panel that defines the variable, ties the two panels in the recalculation graph, and takes
// its value from that panel, or from the parameter list when the variable is a parameter of
// the calculation.
//
// The panel may be destroyed while the name lives on: the reference then reads as none, the
// name keeps showing the last name it had and its value is Null.
class nomeVar : public operazione {
    Q_OBJECT
    Q_PROPERTY(VeskPanel* PTFormula READ PTFormula WRITE setPTFormula)
public:
    Q_INVOKABLE explicit nomeVar(TPannelloEsterno* owner);
    // A name taken out of a live expression leaves its panel to rebuild relations and value.
    ~nomeVar() override;

    void creaFigli() override;
    // A pasted name is bound while its stored texts are not yet its children, so it shows
    // the name once more when everything is in place.
    void Loaded() override;
    void aggiornaRelazioni() override;
    void aggiornaNomi() override;
    void valore(listaParametri* parametri, Valore& risultato) override;
    void collega(Componente* mittente, VeskPanel* sorgente) override;
    // Besides the operators, a name offers to evaluate its function at a point.
    void inserisciComandi() override;
    bool eseguiComando(int comando) override;

    VeskPanel* PTFormula() const { return m_formula.data(); }
    // Linking a panel ends the placeholder for good.
    void setPTFormula(VeskPanel* formula);

    // A hint for the user (what to drop here), shown in a light style in place of the empty
    // name until a panel is linked. It is never stored: the name's texts stay what a
    // document holds.
    void impostaSegnaposto(const QString& testo);
    QString segnaposto() const { return m_segnaposto; }
    bool mostraSegnaposto() const override { return !m_segnaposto.isEmpty() && !m_formula; }
    // Whether the name still shows the texts it was made with: no panel was ever linked.
    bool nomeVuoto() const;
    QSize misura(Canvas& canvas) override;
    void disegna(Canvas& canvas) override;

private:
    void mostraNome();

    QPointer<VeskPanel> m_formula;
    QString m_segnaposto;
};
