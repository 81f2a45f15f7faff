#pragma once

#include "formulas/TRisultatoGrafico.h"
#include "model/VeskPanel.h"
#include "operators/nomeVar.h"

#include <QPointer>

class formula;

// A panel that plots one function of the worksheet: a first line with the function's name
// and its parameters, f ( t ), the plot below it and a blank spacer. The user picks the
// function by dropping a formula with parameters on the name; the graph then joins that
// formula's computed set and is recalculated and repainted with it. Once it plots a
// function, a further function of the same variable dropped anywhere else on the graph is
// drawn with it: its name joins the first line, after the first one's, and is stored as such,
// so a graph of one function is stored as it always was.
class grafico : public VeskPanel {
    Q_OBJECT
    Q_PROPERTY(nomeVar* nomeFunzione READ nomeFunzione WRITE setNomeFunzione)
    Q_PROPERTY(veskOBJ* seguito READ seguito WRITE setSeguito)
    Q_PROPERTY(veskOBJ* Fondo READ Fondo WRITE setFondo)
public:
    Q_INVOKABLE explicit grafico(TPannelloEsterno* owner);

    // What the function's name reads until a function is dropped on it.
    static const QString segnaposto;

    nomeVar* nomeFunzione() const { return m_nomeFunzione.data(); }
    // A new name takes the place of the old one, which is freed.
    void setNomeFunzione(nomeVar* nome);
    veskOBJ* seguito() const { return m_seguito.data(); }
    void setSeguito(veskOBJ* s) { m_seguito = s; }
    veskOBJ* Fondo() const { return m_fondo.data(); }
    void setFondo(veskOBJ* f) { m_fondo = f; }
    TRisultatoGrafico* diagramma() const { return qobject_cast<TRisultatoGrafico*>(m_risultato.data()); }
    // The names on the first line, nomeFunzione first, one per function plotted.
    QList<nomeVar*> nomiCurve() const;
    // Adds funzione as a further curve. Refused, with the reason, when the graph plots no
    // function yet, when funzione is already plotted, or when it is not a function of the
    // one variable the graph plots against.
    QString aggiungiCurva(formula* funzione);

    void inserisciComandi() override;
    void inserisciFigliStd() override;
    void Loaded() override;
    void notificaModifica(Modifiche marchi) override;
    void aggiornaRelazioni() override;
    void aggiornaParametri() override;
    veskOBJ* GetOBJrisultato() const override { return m_risultato.data(); }
    void SetOBJrisultato(veskOBJ* r) override { m_risultato = qobject_cast<TRisultato*>(r); }
    bool eseguiComando(int comando, Componente* oggetto) override;

    // Any formula with parameters may be dragged over the graph; only a drop on the name
    // placeholder picks it.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    // Over the plot, the status line reads the functions at the pointer.
    void mouseMosso(QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

private:
    static formula* funzioneAccettata(Componente* sorgente);
    void adattaFondo();
    veskOBJ* intestazione() const;
    // Hands the plot the functions named after the first.
    void aggiornaCurve();

    QPointer<nomeVar> m_nomeFunzione;
    QPointer<veskOBJ> m_seguito;
    QPointer<veskOBJ> m_fondo;
    QPointer<TRisultato> m_risultato;
};
