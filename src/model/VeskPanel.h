#pragma once

#include "model/listaParametri.h"
#include "model/Controllo.h"
#include "model/MemoriaCalcolo.h"
#include "model/Modifiche.h"
#include "model/veskOBJ.h"
#include "values/Valore.h"

#include <memory>
#include <optional>

class Canvas;
class cadOBJ;
class insiemeCalcolato;
Q_MOC_INCLUDE("model/insiemeCalcolato.h")

// One block of the worksheet: a formula line, a table, a graph, a computed set... It holds
// trees of math objects and child panels in one list, knows the panels it reads and the
// panels that read it, and caches its value.
class VeskPanel : public Controllo {
    Q_OBJECT
    Q_PROPERTY(QString descrizione READ descrizione WRITE setDescrizione)
    Q_PROPERTY(insiemeCalcolato* gruppo READ gruppo WRITE setGruppo)
    Q_PROPERTY(veskOBJ* nome READ nome WRITE setNome)
    Q_PROPERTY(Componente* padre READ padre WRITE SetPadre)
    Q_PROPERTY(veskOBJ* oggettoMat READ oggettoMat WRITE setOggettoMat)
    Q_PROPERTY(veskOBJ* OBJrisultato READ GetOBJrisultato WRITE SetOBJrisultato)
public:
    Q_INVOKABLE explicit VeskPanel(TPannelloEsterno* owner);
    ~VeskPanel() override;

    // The way panels are made in code.
    template <class T>
    static T* creaFiglio(TPannelloEsterno* owner, Componente* padre, insiemeCalcolato* gruppo)
    {
        T* nuovo = new T(owner);
        nuovo->inizializza(padre, gruppo);
        return nuovo;
    }
    // The steps of creation in code after the constructor: attach, name, join the set, build
    // the standard children.
    void inizializza(Componente* padre, insiemeCalcolato* gruppo);

    // --- virtual operations ---
    virtual void aggiornaNomi();
    virtual void inserisciComandi() {}
    // Commands the panel offers on one of its selected objects, after the object's own.
    virtual void inserisciComandiSuOggetto(veskOBJ*) {}
    virtual void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato);
    virtual void inserisciFigliStd() {}
    // Whether the user may drop it on a computed set to make it a member.
    virtual bool entraInInsieme() const { return false; }
    // The panels inside it that join a computed set right after it.
    virtual QList<VeskPanel*> membriInterni() const { return {}; }
    void leggiAltre(LettoreValori& lettore) override;
    void scriviAltre(ScrittoreValori& scrittore) override;
    virtual void notificaModifica(Modifiche) {}
    virtual void primaDiPaint(Canvas&) {}
    virtual void dopoPaint(Canvas&) {}
    virtual void aggiornaRelazioni() {}
    // Children laid out as the columns of a grid, row by row, instead of one after the other.
    virtual bool dispostoATabella() const { return false; }
    // The blank kept between the panel's edge, where its outline is drawn, and its contents,
    // in pixels at the page's scale.
    virtual int margineInterno() const { return 0; }
    // What the page's recalculation has every panel of the page do (a computed set
    // recalculates). A virtual: it is asked of every panel of a large page, where a
    // qobject_cast would also fetch each panel's private data.
    virtual void primaDelCiclo() {}
    virtual void aggiornaParametri();
    virtual veskOBJ* GetOBJrisultato() const { return nullptr; }
    virtual void SetOBJrisultato(veskOBJ*) {}
    virtual void valore(listaParametri* parametri, Valore& risultato);
    // The tooltip for oggetto, one of the panel's own objects or the panel itself; by default
    // the panel around it answers.
    virtual QString suggerimento(const Componente* oggetto) const;
    // Describes the panel's schematic picture into oggetto (a drawing's `simbolo`) for the
    // given parameters. Default: no picture.
    virtual void caricaSchema(listaParametri*, cadOBJ*) {}
    // Carries out an object-bar command on oggetto; answers whether anything handled it.
    virtual bool eseguiComando(int comando, Componente* oggetto);
    virtual void taglia(Componente* oggetto);
    virtual void copia(Componente* oggetto);
    // Answers whether anything was pasted.
    virtual bool incolla(Componente* oggetto);
    virtual void cancella(Componente* oggetto);
    virtual void raccogliParametri(listaParametri& lista);
    // What raccogliParametri adds for this panel, walked once per relation rebuild: readers
    // of this panel call this instead of raccogliParametri.
    void aggiungiParametriA(listaParametri& lista);
    // Takes out of what the precedents gave the parameters this panel's value does not
    // depend on: a line computed over the whole range of a variable is no function of it.
    virtual void togliParametriIgnorati(listaParametri&) {}
    virtual void testoModificato(veskOBJ* oggetto, const QString& testo);
    // A text typed in place of posto that is no number: none when the panel can build it as
    // an expression, else why not (empty: the panel takes no expressions as text).
    virtual std::optional<QString> rifiutoEspressione(veskOBJ*, const QString&) { return QString(); }
    // Builds it, once rifiutoEspressione has taken it; posto may be gone afterwards.
    virtual void scriviEspressione(veskOBJ*, const QString&) {}
    void SetPadre(Componente* p) override;
    void Loaded() override;

    // Drag and drop; the base accepts everything and only beeps on a drop.
    virtual bool trascinaSopra(Componente* sorgente, QPoint punto);
    virtual void rilascia(Componente* sorgente, QPoint punto);

    // --- input from the window system ---
    void mouseGiu(Qt::MouseButton pulsante, QPoint punto);
    // A panel that reads something off a part under the pointer (a plot) adds to this.
    virtual void mouseMosso(QPoint punto);
    void mouseSu(Qt::MouseButton pulsante, QPoint punto);
    void doppioClickPannello();
    // digitato: the text the key typed, when the window system tells it; a letter keeps
    // the case it was typed in.
    void tastoRilasciato(int codiceTasto, const QString& digitato = QString());
    // The text a virtual-key code stands for, as the active object receives it; a letter
    // as typed when digitato is that letter in either case, else its capital.
    static QString testoDelTasto(int codiceTasto, const QString& digitato = QString());

    // --- painting ---
    // Given an area (the panel's own coordinates), only the objects that reach into it are
    // drawn: a printed sheet draws the few lines of a tall panel that fall on it, not all.
    void Paint(Canvas& canvas, const QRect& area = QRect());

    // --- fields ---
    int posizione() const { return m_posizione; }
    void impostaPosizione(int p) { m_posizione = p; }
    insiemeCalcolato* gruppo() const;
    VeskPanel* gruppoPannello() const;
    void setGruppo(insiemeCalcolato* g);
    void impostaGruppoGrezzo(insiemeCalcolato* g);
    QString descrizione() const { return m_descrizione; }
    // A description or symbol shows in the lines of the sets that list the panel.
    void setDescrizione(const QString& d);
    veskOBJ* nome() const { return m_nome.data(); }
    void setNome(veskOBJ* n);
    veskOBJ* oggettoMat() const { return m_oggettoMat.data(); }
    void setOggettoMat(veskOBJ* o) { m_oggettoMat = o; }
    int numeroValori() const { return 1; }

    const QList<QPointer<VeskPanel>>& precedenti() const { return m_precedenti; }
    const QList<QPointer<VeskPanel>>& dipendenti() const { return m_dipendenti; }
    void aggiungiPrecedente(VeskPanel* p);
    void aggiungiDipendente(VeskPanel* p);
    // This panel reads letto: letto becomes a precedent of it and it a dependant of letto, once.
    void registraLettura(VeskPanel* letto);
    // The same, where lettore, an object of this panel, reads letto with some of letto's
    // variables set (togliParametriLegati says which): those are no parameters of this panel,
    // unless another object reads letto as it is. The objects also show their names again
    // once the parameters are collected (aggiornaNomi), as what they show may follow them.
    void registraLetturaLegata(VeskPanel* letto, veskOBJ* lettore);
    void svuotaRelazioni();

    listaParametri& parametri() { return *m_parametri; }
    const listaParametri& parametri() const { return *m_parametri; }
    bool haParametri() const { return !m_parametri->vuota(); }

    const Valore& cache() const { return m_cache; }
    void svuotaCache();
    void impostaCacheNulla();
    // A panel that computes a whole table of its function at once keeps it here, so that
    // plots read their samples from it (valorePerIntervallo).
    void impostaCache(const Valore& v);
    // How many times the panel computed its value (funzioneDiCalcolo) since it was made.
    quint64 numeroCalcoli() const { return m_numeroCalcoli; }

    // The interval a real variable ranges over; false for panels that are no real variable.
    virtual bool estremiDominio(Valore& minimo, Valore& massimo);
    // Every parameter entry takes the interval of its real variable.
    void aggiornaEstremiParametri();

    // Value for a plot interval: a tabulated value when one lies in [inferiore, superiore),
    // otherwise the value at the interval's middle.
    void valorePerIntervallo(double& x, listaParametri* parametri, Valore& risultato, int k, double inferiore,
                             double superiore);
    // Values of parameter k at which the function may turn a corner or jump (the ends of a
    // law's rows), the other parameters as the list holds them: a plot takes a sample at each.
    virtual QList<double> ascisseNotevoli(int /*k*/, listaParametri* /*parametri*/) { return {}; }

    veskOBJ* oggettoInPunto(QPoint punto) const;
    // Replaces vecchio by a new object of the registered class, keeping its place in the tree;
    // none when the class is not registered or the tree would grow deeper than a page allows.
    veskOBJ* sostituisciConNomeClasse(veskOBJ* vecchio, const QString& classe);
    veskOBJ* sostituisciConClasse(veskOBJ* vecchio, const QMetaObject* classe);
    void aggiornaTutteLeParentesi();
    // Puts a new object of the class where operando stood, with operando as its first operand
    // (the new object's first number makes way); `tipo` is set first when not 0. None, as
    // above, when it cannot.
    veskOBJ* avvolgiConClasse(veskOBJ* operando, const QMetaObject* classe, int tipo);
    // Whether a command that builds an operation keeps this object as its first operand.
    static bool eOperandoDaAvvolgere(const veskOBJ* oggetto);
    // Selects an object of this panel as a click would: the object bar shows its commands.
    void selezionaOggetto(veskOBJ* oggetto);

private:
    void selezionaDopoComando(veskOBJ* nuovo, veskOBJ* operando);
    // What the precedents add to this panel's parameters, less what readings that set
    // variables leave out.
    void aggiungiParametriDeiPrecedenti(listaParametri& lista);
    // raccogliParametri less what this panel ignores, added to lista.
    void aggiungiParametriPropri(listaParametri& lista);

    // A precedent read only by objects that set some of its variables, and those objects.
    struct LetturaLegata {
        QPointer<VeskPanel> letto;
        QList<QPointer<veskOBJ>> lettori;
    };
    LetturaLegata* letturaLegataDi(const VeskPanel* letto);

    int m_posizione = -1;
    QPointer<VeskPanel> m_gruppo;  // always an insiemeCalcolato
    QString m_descrizione;
    QPointer<veskOBJ> m_nome;
    QPointer<veskOBJ> m_oggettoMat;
    QList<QPointer<VeskPanel>> m_precedenti;
    QList<QPointer<VeskPanel>> m_dipendenti;
    Valore m_cache = Valore::null();
    bool m_inCalcolo = false;   // guards against formulas that read each other in a loop
    bool m_inRaccolta = false;
    std::unique_ptr<listaParametri> m_parametri;
    QList<LetturaLegata> m_lettureLegate;
    MemoriaValore m_memoria;
    ParametriRaccolti m_raccolti;
    quint64 m_numeroCalcoli = 0;

    void calcola(listaParametri* parametri, Valore& risultato);
};

// The cast for the paths that run over every panel of a large page (see comeOggetto).
inline VeskPanel* comePannello(Componente* c)
{
    return c && c->genere() == Componente::Genere::Pannello ? static_cast<VeskPanel*>(c) : nullptr;
}
