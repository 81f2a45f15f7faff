#include "mechanics/TleggeMoto.h"

#include "calcolo/CalcoloLeggeMoto.h"
#include "calcolo/LeggiDisponibili.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/colonna.h"
#include "formulas/listaOBJInput.h"
#include "mechanics/ParametriLegge.h"
#include "operators/nomeVar.h"

namespace {

constexpr int larghezzaColonna = 25;

// The segment table as the calculation reads it, for one parameter list. A panel without
// its table has no rows.
class RigheDellaTabella : public RigheSegmenti {
public:
    RigheDellaTabella(TTabInput* tabella, listaParametri* parametri)
        : m_tabella(tabella), m_parametri(parametri)
    {
    }

    int numeroRighe() const override { return m_tabella ? m_tabella->numeroRighe() : 0; }

    Valore valoreCella(int riga, int colonna) const override
    {
        Valore v = Valore::null();
        m_tabella->valoreCella(riga, colonna, v, m_parametri);
        return v;
    }

    QList<Valore> valoriParametri(int riga) const override
    {
        QList<Valore> valori;
        auto* lista = qobject_cast<listaOBJInput*>(m_tabella->cella(riga, ColonnaSegmenti::parametri));
        if (!lista)
            return valori;
        // One walk over the lines: a sweep reads every row's parameters at every angle.
        valori.reserve(lista->numeroFigli());
        for (Componente* c : lista->figli()) {
            auto* input = qobject_cast<OBJInput*>(c);
            if (!input)
                continue;
            Valore v = Valore::null();
            input->valore(m_parametri, v);
            valori.append(v);
        }
        return valori;
    }

private:
    TTabInput* m_tabella;
    listaParametri* m_parametri;
};

bool contieneRiferimenti(const Componente* radice)
{
    QList<const Componente*> daVedere { radice };
    while (!daVedere.isEmpty()) {
        const Componente* c = daVedere.takeLast();
        if (qobject_cast<const nomeVar*>(c))
            return true;
        for (const Componente* figlio : c->figli())
            daVedere.append(figlio);
    }
    return false;
}

} // namespace

TleggeMoto::TleggeMoto(TPannelloEsterno* owner)
    : EquazioneComposta(owner)
    , m_segmento(LeggiDisponibili::predefinita().crea())
    , m_nomiLeggi(std::make_shared<const QStringList>(LeggiDisponibili::nomi()))
{
}

TleggeMoto::~TleggeMoto() = default;

TTabInput* TleggeMoto::tabellaSegmenti() const
{
    return tabella(1);
}

void TleggeMoto::Loaded()
{
    EquazioneComposta::Loaded();
    m_statoRighe = StatoRighe::daLeggere;
    if (TTabInput* t = tabellaSegmenti())
        t->impostaElencoColonna(ColonnaSegmenti::tipoLegge, m_nomiLeggi);
}

void TleggeMoto::inserisciFigliStd()
{
    EquazioneComposta::inserisciFigliStd();
    TTabInput* t = aggiungiTabella();
    t->aggiungiColonna(QStringLiteral(" gradi i "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" gradi f "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" alzata i "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" alzata f "), larghezzaColonna, colonna::tb_numero);
    t->aggiungiColonna(QStringLiteral(" tipo legge "), larghezzaColonna, colonna::tb_txListBox);
    t->aggiungiColonna(QStringLiteral(" parametri "), larghezzaColonna, colonna::tb_oggettoTabella);
    t->impostaElencoColonna(ColonnaSegmenti::tipoLegge, m_nomiLeggi);
    aggiungiInput(QStringLiteral("angolo = "));
    aggiungiInput(QStringLiteral("velocità angolare = "));
    aggiungiOutput(QStringLiteral("x"), QStringLiteral("spostamento"));
    aggiungiOutput(QStringLiteral("v"), QStringLiteral("velocità"));
    aggiungiOutput(QStringLiteral("a"), QStringLiteral("accelerazione"));
}

void TleggeMoto::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    Valore angolo = Valore::null();
    valoreInput(parametri, 1, angolo);
    valoreAllAngolo(parametri, angolo, risultato);
}

void TleggeMoto::valoreAllAngolo(listaParametri* parametri, const Valore& angolo, Valore& risultato)
{
    Valore giri = Valore::null();
    valoreInput(parametri, 2, giri);
    if (const QList<RigaSegmento>* lette = righeLette(parametri)) {
        risultato = CalcoloLeggeMoto(m_segmento, *lette).calcola(angolo, giri);
        return;
    }
    RigheDellaTabella righe(tabellaSegmenti(), parametri);
    risultato = CalcoloLeggeMoto(m_segmento, righe).calcola(angolo, giri);
}

const QList<RigaSegmento>* TleggeMoto::righeLette(listaParametri* parametri)
{
    if (m_statoRighe == StatoRighe::daLeggere) {
        TTabInput* tabella = tabellaSegmenti();
        m_righeLette.clear();
        if (!tabella || contieneRiferimenti(tabella)) {
            m_statoRighe = StatoRighe::dipendonoDaiParametri;
        } else {
            const RigheDellaTabella righe(tabella, parametri);
            for (int r = 1; r < righe.numeroRighe(); ++r)
                m_righeLette.append(RigaSegmento::leggi(righe, r));
            m_statoRighe = StatoRighe::lette;
        }
    }
    return m_statoRighe == StatoRighe::lette ? &m_righeLette : nullptr;
}

void TleggeMoto::notificaModifica(Modifiche marchi)
{
    m_statoRighe = StatoRighe::daLeggere;
    EquazioneComposta::notificaModifica(marchi);
}

void TleggeMoto::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    if (const VoceLegge* legge = LeggiDisponibili::leggeDelNome(testo))
        adattaParametri(oggetto, *legge);
    EquazioneComposta::testoModificato(oggetto, testo);
}

void TleggeMoto::adattaParametri(veskOBJ* cellaLegge, const VoceLegge& legge)
{
    TTabInput* t = tabellaSegmenti();
    int riga = 0, colonnaLegge = 0;
    if (!t || !t->trovaCella(cellaLegge, riga, colonnaLegge))
        return;
    if (auto* lista = qobject_cast<listaOBJInput*>(t->cella(riga, colonnaLegge + 1)))
        adattaCellaParametri(*lista, legge);
}
