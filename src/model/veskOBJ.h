#pragma once

#include "model/Componente.h"
#include "model/Rettangolo.h"

#include <QPoint>

class Canvas;
class Controllo;
class RisultatoAggiornabile;
class VeskPanel;
class Valore;
class listaParametri;

// Base of every math and text object: no window of its own, it draws on the canvas of the
// panel that contains it, in that panel's client coordinates.
class veskOBJ : public Componente {
    Q_OBJECT
    Q_PROPERTY(Componente* padre READ padre WRITE SetPadre)
    Q_PROPERTY(VeskPanel* contenitore READ contenitore STORED false)
public:
    Q_INVOKABLE explicit veskOBJ(TPannelloEsterno* owner);
    ~veskOBJ() override;

    // The way objects are made in code: create, attach, build the standard children, name.
    template <class T>
    static T* creaFiglio(TPannelloEsterno* owner, Componente* padre)
    {
        T* nuovo = new T(owner);
        nuovo->SetPadre(padre);
        nuovo->creaFigli();
        nuovo->assegnaNomeAutomatico();
        return nuovo;
    }

    // --- virtual operations ---
    virtual void creaFigli() {}
    void SetPadre(Componente* p) override;
    virtual void aggiornaRelazioni();
    virtual void aggiornaNomi();
    virtual bool selezionabile() const { return false; }
    // A whole operand of an expression (a number or an operation): what cut, copy and delete
    // act on and what a reference may point at.
    virtual bool eOperando() const { return false; }
    // A typed number. Asked of every formula's expression when its result is shown, where a
    // qobject_cast would also fetch the object's private data, on a large page a cache miss.
    virtual bool eNumero() const { return false; }
    virtual void mouseSopra(int, int) {}
    virtual void doppioClick() {}
    virtual void tasto(const QString&) {}
    virtual void inserisciComandi() {}
    // Carries out an object-bar command that changes this object itself; false when the
    // command is not one of its own.
    virtual bool eseguiComando(int) { return false; }
    // Whether a command that builds an operator on this operand keeps it as the operator's
    // first operand; otherwise the operator takes its place.
    virtual bool siLasciaAvvolgere() const { return true; }
    virtual veskOBJ* oggettoInPunto(QPoint punto);
    virtual QSize misura(Canvas& canvas);
    virtual void sposta(int dx, int dy);
    virtual void disegna(Canvas& canvas);
    virtual void sostituisciTesto(const QString&, const QString&) {}
    virtual void aggiornaParentesi();
    // Leaves risultato untouched unless the class computes something.
    virtual void valore(listaParametri* parametri, Valore& risultato);
    virtual int priorita() const { return 0; }
    virtual int validaTesto(QString&) { return 0; }
    virtual void collega(Componente*, VeskPanel*) {}
    // An object that reads a panel with some of its variables set (registraLetturaLegata)
    // takes those out of lista, the panel's parameters as its reader collects them.
    virtual void togliParametriLegati(listaParametri&) const {}
    // What a computed set refreshes after recalculating, when this object shows a result.
    virtual RisultatoAggiornabile* risultatoAggiornabile() { return nullptr; }
    // While true the object is measured and drawn as one leaf, by its own misura and
    // disegna, in place of its children: a hint shown where nothing is there yet.
    virtual bool mostraSegnaposto() const { return false; }

    // --- geometry ---
    const Rettangolo& rettangolo() const { return m_rettangolo; }
    int larghezza() const { return m_rettangolo.larghezza(); }
    int altezza() const { return m_rettangolo.altezza(); }
    void impostaLarghezza(int w) { m_rettangolo.Right = m_rettangolo.Left + w; }
    void impostaAltezza(int h) { m_rettangolo.Bottom = m_rettangolo.Top + h; }
    void setDimensioni(int w, int h);
    bool contiene(int x, int y) const { return m_rettangolo.contiene(x, y); }

    VeskPanel* contenitore() const;

    void applicaStile(Canvas& canvas) const;
    void disegnaCornice(Canvas& canvas) const;
    void lineaBordoSuperiore(Canvas& canvas) const;
    void lineaBordoInferiore(Canvas& canvas) const;

    // The outline of the object the pointer is over and of the selected one; none in print.
    void disegnaContornoSelezione(Canvas& canvas) const;

    void cancellaFigli();
    // kind 1 "( )", 2 "[ ]", 3 "{ }"; nothing when the brackets are already there.
    void aggiungiParentesi(int tipo);
    void togliParentesi();

private:
    Rettangolo m_rettangolo;
};

// The cast for the paths that run over every object of a large page: the kind is read from
// the component itself, where a qobject_cast reads the object's private data as well.
inline veskOBJ* comeOggetto(Componente* c)
{
    return c && c->genere() == Componente::Genere::OggettoMat ? static_cast<veskOBJ*>(c) : nullptr;
}
