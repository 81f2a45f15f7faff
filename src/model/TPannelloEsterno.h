#pragma once

#include "model/BarraComandi.h"
#include "model/Controllo.h"
#include "model/IndiceNomi.h"
#include "model/RegistroComponenti.h"
#include "model/VeskPanel.h"

#include <QSet>
#include <memory>

class Canvas;
class HostFinestra;
class OsservatoreOblio;
class RegistroModifiche;
class VeskPanel;

// Where the context menu was opened and on what.
struct StatoMenuContestuale {
    QPointer<Componente> bersaglio;
    QPointer<VeskPanel> pannello;
};

// The page: the document's root. It owns every component of the document (creation order
// and a name index), stacks the top-level panels, and carries the state the whole document
// shares: selection, pointer, loading and printing flags, scale.
class TPannelloEsterno : public Controllo {
    Q_OBJECT
    Q_PROPERTY(bool allineaOrizzontale READ allineaOrizzontale WRITE setAllineaOrizzontale)
    Q_PROPERTY(bool allineaVerticale READ allineaVerticale WRITE setAllineaVerticale)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_CLASSINFO("default:ScrollBars", "ssNone")
public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    Q_INVOKABLE explicit TPannelloEsterno(TPannelloEsterno* owner = nullptr);
    ~TPannelloEsterno() override;

    void SetPadre(Componente*) override {}
    bool haAltre() const override { return false; }

    // --- ownership and names ---
    void registraComponente(Componente* c);
    void dimenticaComponente(Componente* c);
    // Told of every component forgotten from now until it stops observing.
    void osservaOblio(OsservatoreOblio* o) { m_osservatoriOblio.append(o); }
    void smettiDiOsservareOblio(OsservatoreOblio* o) { m_osservatoriOblio.removeOne(o); }
    // The owned controls (panels) that have no window to sit in, kept apart: the page cycle
    // looks at them alone, not at every panel of the document.
    void segnaSenzaFinestra(Controllo* c, bool senzaFinestra)
    {
        if (senzaFinestra)
            m_controlliSenzaFinestra.insert(c);
        else
            m_controlliSenzaFinestra.remove(c);
    }
    bool rinominaComponente(Componente* c, const QString& nome);
    Componente* cercaComponente(const QString& nome) const;
    // Room for about that many more components, made before a document of that size is read,
    // so the list of components does not grow step by step.
    void prevediComponenti(qsizetype quanti);
    QString primoNomeLibero(const QString& prefisso);
    // Every owned component in creation order.
    QList<Componente*> componenti() const;
    int numeroComponenti() const { return int(m_componenti.numero()); }
    // Destroys every component of the document.
    void svuota();
    bool inDistruzioneDocumento() const { return m_inDistruzioneDocumento; }

    // --- document-wide state ---
    Componente* oggettoAttivo() const { return m_oggettoAttivo.data(); }
    Componente* oggettoPuntato() const { return m_oggettoPuntato.data(); }
    // Repaints the new item without erasing and the old one with erasing.
    void impostaOggettoAttivo(Componente* x);
    void impostaOggettoPuntato(Componente* x);
    void impostaOggettoAttivoDiretto(Componente* x) { m_oggettoAttivo = x; }
    void dimenticaSelezione(Componente* x);

    bool caricamentoInCorso() const { return m_caricamento; }
    void impostaCaricamentoInCorso(bool v) { m_caricamento = v; }
    bool stampaInCorso() const { return m_stampa; }
    void impostaStampaInCorso(bool v) { m_stampa = v; }
    int scalaX() const { return m_scalaX; }
    int scalaY() const { return m_scalaY; }
    void impostaScala(int x, int y)
    {
        m_scalaX = x;
        m_scalaY = y;
    }

    HostFinestra& host() const { return *m_host; }
    // The page does not own the host; none restores the headless one.
    void impostaHost(HostFinestra* host);

    // The editing history told about every step; none when nobody keeps one.
    RegistroModifiche* registroModifiche() const { return m_registro; }
    void impostaRegistroModifiche(RegistroModifiche* registro) { m_registro = registro; }

    BarraComandi& barraOggetti() { return m_barra; }
    StatoMenuContestuale& menuContestuale() { return m_menu; }

    // The user changed something: the document now has unsaved changes.
    void segnalaModificaUtente() { Q_EMIT modificataDallUtente(); }
    // A calculation failed, or a typed text was refused; the first message is reported once,
    // when the page next recalculates or ends a cycle.
    void segnalaErroreCalcolo(const QString& messaggio);
    // Bytes from outside the document (a paste) were refused; the message is for the user.
    void segnalaLetturaRifiutata(const QString& messaggio) { Q_EMIT letturaRifiutata(messaggio); }
    // What the object under the pointer reads off itself (a plot's values at the pointer), for
    // the status line; empty when there is nothing to read. Pointing at another object clears it.
    void segnalaLettura(const QString& testo);

    // Recalculates every computed set of the page that carries a mark: the relations of its
    // members, their values and the texts of their results. It needs no canvas and lays
    // nothing out, so whoever only wants the values calls this alone. A calculation error is
    // reported here, once.
    void ricalcolaInsiemi();
    // Recalculates (ricalcolaInsiemi), measures until nothing is marked and places every
    // panel and object. Answers the height the stacked panels take.
    int cicloPagina(Canvas& canvas);
    // The sheet's width at the current scale: 190 mm at the fonts' resolution.
    int larghezzaFoglio() const;
    // The area the laid-out page covers: at least the sheet's width, and every panel with
    // the margins around it.
    QSize estensioneDisegno() const;
    // Marks every component of the document with the given changes (a zoom, a load).
    void segnaTuttiModificati(Modifiche marchi);
    // Something that decides the layout changed (a mark, a control's geometry or order): the
    // next cycle measures and places. Without it a cycle leaves the page as it stands, so a
    // page at rest costs nothing however long it is.
    void segnaDaImpaginare() { ++m_versioneImpaginazione; }

    // --- published properties ---
    bool allineaOrizzontale() const { return m_allineamento & 1; }
    bool allineaVerticale() const { return m_allineamento & 2; }
    void setAllineaOrizzontale(bool v);
    void setAllineaVerticale(bool v);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void setScrollBars(TScrollStyle s) { m_scrollBars = s; }

Q_SIGNALS:
    void modificataDallUtente();
    void erroreCalcolo(const QString& messaggio);
    void letturaRifiutata(const QString& messaggio);
    void letturaSottoIlPuntatore(const QString& testo);

private:
    void riportaErroreDelCiclo();

    RegistroComponenti m_componenti;
    QList<OsservatoreOblio*> m_osservatoriOblio;
    QSet<Controllo*> m_controlliSenzaFinestra;
    IndiceNomi m_nomi;
    bool m_inDistruzioneDocumento = false;

    QPointer<Componente> m_oggettoAttivo;
    QPointer<Componente> m_oggettoPuntato;
    bool m_letturaMostrata = false;
    bool m_caricamento = false;
    bool m_stampa = false;
    int m_scalaX = 100;
    int m_scalaY = 100;
    // What a cycle that measures and places starts from, and the height it answers; kept
    // for the last such cycle.
    struct StatoImpaginazione {
        quint64 versione = 0;
        int larghezzaPagina = -1, margineX = -1, margineY = -1;
        quint32 allineamento = 0;
        int altezza = 0;
        bool operator==(const StatoImpaginazione&) const = default;
    };
    quint64 m_versioneImpaginazione = 1;
    StatoImpaginazione m_impaginata;
    // The version the last recalculation started from: every mark moves the version on, so
    // while it stands there no set carries a mark.
    quint64 m_versioneCalcolata = 0;

    std::unique_ptr<HostFinestra> m_hostSenzaFinestra;
    HostFinestra* m_host;
    BarraComandi m_barra;
    StatoMenuContestuale m_menu;
    RegistroModifiche* m_registro = nullptr;

    QString m_erroreDelCiclo;
    quint32 m_allineamento = 1;
    TScrollStyle m_scrollBars = ssNone;
};
