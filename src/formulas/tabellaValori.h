#pragma once

#include "formulas/AscisseTabella.h"
#include "model/VeskPanel.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "operators/nomeVar.h"

#include <QPointer>

#include <memory>

class formula;
class TRisultatoTabella;

// A table of values: a real variable, how its interval is divided (a step or a number of
// rows), and columns that are functions of that variable, each cell the function at the
// row's value of the variable. A real variable dropped on the table becomes its variable;
// a function of it dropped on the table becomes a new column. The table is no function
// itself: it sweeps its variable, so its value is the whole grid.
class tabellaValori : public VeskPanel {
    Q_OBJECT
    Q_PROPERTY(nomeVar* variabile READ variabile WRITE setVariabile)
    Q_PROPERTY(testoListBox* divisione READ divisione WRITE setDivisione)
    Q_PROPERTY(numero* passo READ passo WRITE setPasso)
    Q_PROPERTY(veskOBJ* colonne READ colonne WRITE setColonne)
public:
    // The object-bar command of a computed set that makes one, and its tag in the menus.
    static constexpr int comandoNuova = 170;
    static constexpr int voceMenu = 17;

    Q_INVOKABLE explicit tabellaValori(TPannelloEsterno* owner);

    static const QString titolo;
    static const QString segnapostoVariabile;
    static const QString segnapostoColonna;
    // The two ways of dividing the interval, as the drop-down offers them.
    static const QString testoPasso;
    static const QString testoRighe;

    nomeVar* variabile() const { return m_variabile.data(); }
    void setVariabile(nomeVar* v) { m_variabile = v; }
    testoListBox* divisione() const { return m_divisione.data(); }
    void setDivisione(testoListBox* d) { m_divisione = d; }
    numero* passo() const { return m_passo.data(); }
    void setPasso(numero* p) { m_passo = p; }
    veskOBJ* colonne() const { return m_colonne.data(); }
    void setColonne(veskOBJ* c) { m_colonne = c; }
    TRisultatoTabella* griglia() const;

    // The real variable the rows run over; none until one is given.
    formula* formulaVariabile() const;
    // The functions of the columns, in order.
    QList<VeskPanel*> funzioni() const;

    // Each answers an empty text when done, otherwise why not, for the status line.
    // A formula that is no real variable is refused.
    QString impostaVariabile(formula* variabile);
    // A function of the table's variable becomes the last column. Without a variable yet,
    // a function of exactly one variable brings it along.
    QString aggiungiColonna(VeskPanel* funzione);

    void inserisciFigliStd() override;
    void Loaded() override;
    void aggiornaRelazioni() override;
    // The table sweeps its variable: it is no function of it, nor of anything its columns read.
    void aggiornaParametri() override {}
    // The grid as a two-dimensional array: rows from 1, column 0 the variable, then the
    // columns from 1; a cell whose function failed is Null. Empty without a variable.
    // Throws ErroreCalcolo when the rows cannot be made (no interval, a wrong step).
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;
    veskOBJ* GetOBJrisultato() const override;
    void SetOBJrisultato(veskOBJ* r) override;
    void testoModificato(veskOBJ* oggetto, const QString& testo) override;
    // Deleting a column's name takes the column away.
    void cancella(Componente* oggetto) override;

    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

private:
    nomeVar* nuovoSegnapostoColonna();
    // The line of the column oggetto belongs to; none outside the columns.
    Componente* colonnaDi(Componente* oggetto) const;
    static nomeVar* nomeDellaVoce(const Componente* voce);
    // A table follows its variable into the variable's computed set, as a graph follows its function.
    void entraNellInsiemeDi(VeskPanel* pannello);
    DivisioneTabella modoDivisione() const;

    QPointer<nomeVar> m_variabile;
    QPointer<testoListBox> m_divisione;
    QPointer<numero> m_passo;
    QPointer<veskOBJ> m_colonne;
    QPointer<veskOBJ> m_risultato;
    std::shared_ptr<const QStringList> m_scelte;
};
