#pragma once

#include "model/VeskPanel.h"

class EquazioneOutput;
class OBJInput;
class TTabInput;
class Testo;

// A panel that computes several named results at once, by a calculation written in code:
// a header line, input lines, input tables and output lines. Its value is one vector whose
// element i output i shows.
//
// A subclass builds its lines in inserisciFigliStd (this class's first, then aggiungiInput,
// aggiungiTabella and aggiungiOutput in display order), computes the vector in
// funzioneDiCalcolo from valoreInput and the tables' valoreCella, and may react to edits of
// its cells in testoModificato before passing them on.
class EquazioneComposta : public VeskPanel {
    Q_OBJECT
public:
    // The kind follows the parameters: the outputs are equations without, functions with.
    static constexpr int tipoEquazione = 1;
    static constexpr int tipoFunzione = 2;
    // Set by the real-variable command; the next parameter update replaces it.
    static constexpr int tipoSospeso = 3;

    Q_INVOKABLE explicit EquazioneComposta(TPannelloEsterno* owner);

    void inserisciComandi() override;
    // The header: " = equazione composta", or the title set before the children were made.
    void inserisciFigliStd() override;
    // The inputs' references, then every input table, are precedents of the compound.
    void aggiornaRelazioni() override;
    void aggiornaParametri() override;
    bool eseguiComando(int comando, Componente* oggetto) override;
    bool entraInInsieme() const override { return true; }
    // Its output lines.
    QList<VeskPanel*> membriInterni() const override;
    // A formula of the same computed set dropped on a number or operation of an input.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

    // A compound whose tables take only drops of its own making answers true here and gets
    // its tables' drags in the two calls below; by default a table handles them itself.
    virtual bool gestisceTrascinamentiTabella() const { return false; }
    virtual bool trascinaSopraTabella(TTabInput*, Componente*, QPoint) { return false; }
    virtual void rilasciaSuTabella(TTabInput*, Componente*, QPoint) {}

    int tipo() const { return m_tipo; }
    // Makes every output a controlled equation (kind 1) or a controlled function (kind 2).
    virtual void impostaTipo(int tipo);

    OBJInput* aggiungiInput(const QString& etichetta);
    TTabInput* aggiungiTabella();
    // The output shows the given symbol and description.
    EquazioneOutput* aggiungiOutput(const QString& nome, const QString& descrizione);

    // The value output i (from 0) shows: element i of the compound's value. A compound whose
    // later outputs are no part of the value its readers take computes them here.
    virtual void valoreUscita(int i, listaParametri* parametri, Valore& risultato);
    // Output i's parameters are the compound's less those taken out here: an output that
    // sweeps a variable over its range depends on it no more.
    virtual void togliParametriIgnoratiDa(int, listaParametri&) {}

    // Inputs and tables are numbered from 1, outputs from 0, each in child order.
    OBJInput* input(int n) const;
    int numeroInput() const;
    // Leaves risultato as it was when there is no such input.
    void valoreInput(listaParametri* parametri, int n, Valore& risultato) const;
    TTabInput* tabella(int n) const;
    EquazioneOutput* output(int i) const;
    int numeroOutput() const;

    veskOBJ* intestazione() const;
    // The title is the header's third text; a header of fewer texts shows it in its last one.
    QString titolo() const;
    void impostaTitolo(const QString& titolo);

private:
    Testo* testoTitolo() const;

    int m_tipo = 0;  // not known until the first parameter update
    QString m_titolo = QStringLiteral(" = equazione composta");
};
