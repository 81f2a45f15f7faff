#include "mechanics/TCamma.h"

#include "calcolo/GeometriaCamma.h"
#include "calcolo/ProfiloCamma.h"
#include "formulas/EquazioneOutput.h"
#include "mechanics/SchemaCamma.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/Testo.h"
#include "model/simbolo.h"
#include "values/FunzioniValore.h"

#include <exception>
#include <optional>

const QString TCamma::titoloCamma = QStringLiteral(" = camma a bilancere con rotella");

namespace {

enum Ingresso { centroCamma = 1, fulcroLeva, lunghezzaLeva, raggioRullo, inerzia, larghezzaRullo };
enum IngressoLegge { angoloCamma = 1, giriAlMinuto };

const QString nessunaLegge = QStringLiteral("legge di moto: nessuna (trascinarne una qui)");

// A law is known to the user by the symbol of its displacement line ("x" unless renamed).
QString testoLegge(const TleggeMoto* legge)
{
    if (!legge)
        return nessunaLegge;
    const EquazioneOutput* spostamento = legge->output(0);
    const auto* simbolo = spostamento ? qobject_cast<TNome*>(spostamento->nome()) : nullptr;
    const QString nome = simbolo && !simbolo->vuoto() ? simbolo->nome() + simbolo->indice() : legge->Name();
    return QStringLiteral("legge di moto: ") + nome;
}

Valore nulli()
{
    const Valore coppia = Valore::daLista({ Valore::null(), Valore::null() });
    return Valore::daLista({ coppia, coppia, Valore::null(), Valore::null(), Valore::null(), Valore::null() });
}

QPointF comePunto(const Valore& v)
{
    return QPointF(v.elemento(0).comeReale(), v.elemento(1).comeReale());
}

} // namespace

TCamma::TCamma(TPannelloEsterno* owner)
    : EquazioneComposta(owner)
{
    // Before the header exists: it is made with this title.
    impostaTitolo(titoloCamma);
}

void TCamma::inserisciFigliStd()
{
    EquazioneComposta::inserisciFigliStd();
    m_testoLegge = Testo::creaTesto(owner(), testoLegge(m_legge), this);
    aggiungiInput(QStringLiteral("centro di rotazione della camma = "));
    aggiungiInput(QStringLiteral("fulcro della leva = "));
    aggiungiInput(QStringLiteral("lunghezza della leva = "));
    aggiungiInput(QStringLiteral("raggio del rullo = "));
    aggiungiInput(QStringLiteral("inerzia totale ridotta all'asse leva = "));
    aggiungiInput(QStringLiteral("larghezza del rullo = "));
    aggiungiOutput(QStringLiteral("Cr"), QStringLiteral(" coordinate Centro Rullo"));
    aggiungiOutput(QStringLiteral("P"), QStringLiteral("coordinate del profilo camma"));
    aggiungiOutput(QStringLiteral("Ap"), QStringLiteral("Angolo di Pressione sul profilo"));
    aggiungiOutput(QStringLiteral("Rc"), QStringLiteral("Raggio di Curvatura del profilo"));
    aggiungiOutput(QStringLiteral("Pc"), QStringLiteral("Pressione di Contatto rullo - camma"));
    aggiungiOutput(QStringLiteral("F"), QStringLiteral("Forza nel contatto Rullo - Camma"));
}

void TCamma::Loaded()
{
    EquazioneComposta::Loaded();
    for (Componente* c : figli()) {
        if (auto* t = qobject_cast<Testo*>(c)) {
            m_testoLegge = t;
            break;
        }
    }
    mostraLegge();
}

void TCamma::setLeggeDiMoto(TleggeMoto* legge)
{
    if (legge == m_legge)
        return;
    m_legge = legge;
    registraRelazioneLegge();
    if (inCaricamento())
        return;
    mostraLegge();
    segnaModifica(this, tutteLeModifiche);
}

void TCamma::registraRelazioneLegge()
{
    if (TleggeMoto* legge = m_legge.data())
        registraLettura(legge);
}

void TCamma::mostraLegge()
{
    if (m_testoLegge)
        m_testoLegge->setS(testoLegge(m_legge));
}

void TCamma::aggiornaNomi()
{
    EquazioneComposta::aggiornaNomi();
    mostraLegge();
}

void TCamma::aggiornaRelazioni()
{
    EquazioneComposta::aggiornaRelazioni();
    // The set empties every member's relations before rebuilding them: the law's is kept here.
    registraRelazioneLegge();
}

std::optional<TCamma::Ingressi> TCamma::leggiIngressi(listaParametri* parametri)
{
    TleggeMoto* legge = m_legge.data();
    if (!legge)
        return std::nullopt;
    Valore O, F, L, r, J;
    valoreInput(parametri, centroCamma, O);
    valoreInput(parametri, fulcroLeva, F);
    valoreInput(parametri, lunghezzaLeva, L);
    valoreInput(parametri, raggioRullo, r);
    valoreInput(parametri, inerzia, J);
    if (!verificaMatrice(O, 2, 1) || !verificaMatrice(F, 2, 1) || variantiUguali(O, F))
        return std::nullopt;
    if (!verificaMatrice(L, 1, 1) || !verificaMatrice(r, 1, 1) || !verificaMatrice(J, 1, 1))
        return std::nullopt;
    if (L.comeReale() == 0 || r.comeReale() == 0)
        return std::nullopt;
    Valore angolo, giri;
    legge->valoreInput(parametri, angoloCamma, angolo);
    legge->valoreInput(parametri, giriAlMinuto, giri);
    if (!verificaMatrice(giri, 1, 1))
        return std::nullopt;

    Ingressi ingressi;
    DatiCamma& dati = ingressi.dati;
    dati.centroCamma = comePunto(O);
    dati.fulcroLeva = comePunto(F);
    dati.lunghezzaLeva = L.comeReale();
    dati.raggioRullo = r.comeReale();
    dati.inerzia = J.comeReale();
    dati.giriAlMinuto = giri.comeReale();
    if (verificaMatrice(angolo, 1, 1))
        ingressi.angoloCamma = angolo.comeReale();
    // A cam stored before the roller had a width has no such input: it computes as it
    // did, with no contact length and so no contact pressure.
    if (numeroInput() >= larghezzaRullo) {
        Valore b;
        valoreInput(parametri, larghezzaRullo, b);
        ingressi.larghezzaValida = verificaMatrice(b, 1, 1);
        if (ingressi.larghezzaValida)
            dati.larghezzaRullo = b.comeReale();
    }
    return ingressi;
}

std::optional<MotoLeva> TCamma::motoAllAngolo(listaParametri* parametri, const Valore& angolo)
{
    TleggeMoto* legge = m_legge.data();
    if (!legge)
        return std::nullopt;
    Valore moto;
    legge->valoreAllAngolo(parametri, angolo, moto);
    if (!verificaMatrice(moto, 3, 1))
        return std::nullopt;
    return MotoLeva { moto.elemento(0).comeReale(), moto.elemento(1).comeReale(), moto.elemento(2).comeReale() };
}

void TCamma::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    risultato = nulli();
    try {
        const std::optional<Ingressi> ingressi = leggiIngressi(parametri);
        if (!ingressi || !ingressi->angoloCamma)
            return;
        const std::optional<MotoLeva> moto = motoAllAngolo(parametri, Valore(*ingressi->angoloCamma));
        if (!moto)
            return;
        DatiCamma dati = ingressi->dati;
        dati.angoloCamma = *ingressi->angoloCamma;
        dati.alzata = moto->alzata;
        dati.velocita = moto->velocita;
        dati.accelerazione = moto->accelerazione;
        const std::optional<RisultatoCamma> c = calcolaCamma(dati);
        if (!c)
            return;
        risultato = Valore::daLista({
            Valore::daLista({ Valore(c->raggioCentroRullo), Valore(c->angoloCentroRullo) }),
            Valore::daLista({ Valore(c->raggioProfilo), Valore(c->angoloProfilo) }),
            Valore(c->angoloPressione),
            Valore(c->raggioCurvatura),
            ingressi->larghezzaValida ? Valore(c->pressioneContatto) : Valore::null(),
            Valore(c->forzaContatto),
        });
    } catch (const std::exception&) {
        // Any error of the calculation means no result, never a failed paint.
        risultato = nulli();
    }
}

std::optional<ProfiloCamma> TCamma::profilo(listaParametri* parametri, double passo,
                                            std::optional<double> raggioUtensile)
{
    try {
        const std::optional<Ingressi> ingressi = leggiIngressi(parametri);
        if (!ingressi)
            return std::nullopt;
        // An angle where the law fails is an angle without a result, not a cam without a profile.
        const MotoAllAngolo moto = [this, parametri](double angolo) -> std::optional<MotoLeva> {
            try {
                return motoAllAngolo(parametri, Valore(angolo));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        };
        return campionaProfilo(ingressi->dati, moto, passo, raggioUtensile);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TCamma::caricaSchema(listaParametri* parametri, cadOBJ* oggetto)
{
    auto* s = dynamic_cast<simbolo*>(oggetto);
    if (!s)
        return;
    Valore uscita;
    valore(parametri, uscita);
    s->svuota();
    Valore O, F, L, r;
    valoreInput(parametri, centroCamma, O);
    valoreInput(parametri, fulcroLeva, F);
    valoreInput(parametri, lunghezzaLeva, L);
    valoreInput(parametri, raggioRullo, r);
    if (!verificaMatrice(O, 2, 1) || !verificaMatrice(F, 2, 1) || !verificaMatrice(L, 1, 1) || !verificaMatrice(r, 1, 1))
        return;
    // A coordinate without a value counts as 0.
    auto reale = [](const Valore& v) { return v.isNumero() ? v.comeReale() : 0.0; };
    double Rc = 0;
    double beta = 0;
    if (uscita.isArray() && uscita.elemento(0).isArray()) {
        Rc = reale(uscita.elemento(0).elemento(0));
        beta = reale(uscita.elemento(0).elemento(1));
    }
    Valore angolo;
    if (TleggeMoto* legge = m_legge.data())
        legge->valoreInput(parametri, angoloCamma, angolo);
    std::optional<double> angoloDellaCamma;
    if (verificaMatrice(angolo, 1, 1))
        angoloDellaCamma = angolo.comeReale();
    const QPointF centro = comePunto(O);
    const QPointF fulcro = comePunto(F);
    beta = angoloRulloNelloSchema(beta, angoloDellaCamma, centro, fulcro);
    PuntiSchemaCamma schema = puntiSchemaCamma(centro, fulcro, r.comeReale(), Rc, beta);
    // A degree apart: finer than the frame shows, and cheap enough for every paint.
    if (const std::optional<ProfiloCamma> p = profilo(parametri, 1)) {
        std::vector<QPointF> punti;
        punti.reserve(p->punti.size());
        for (const PuntoProfilo& q : p->punti)
            punti.push_back(q.profilo);
        schema.profilo = profiloNelloSchema(punti, angoloDellaCamma, centro, fulcro);
    }
    disegnaSchemaCamma(*s, schema);
}

bool TCamma::trascinaSopra(Componente* sorgente, QPoint punto)
{
    if (qobject_cast<TleggeMoto*>(sorgente)) {
        if (owner())
            owner()->impostaOggettoPuntato(this);
        return true;
    }
    return EquazioneComposta::trascinaSopra(sorgente, punto);
}

void TCamma::rilascia(Componente* sorgente, QPoint punto)
{
    auto* legge = qobject_cast<TleggeMoto*>(sorgente);
    if (!legge) {
        EquazioneComposta::rilascia(sorgente, punto);
        return;
    }
    if (owner())
        owner()->segnalaModificaUtente();
    // A cam made outside any set joins the law's, where it is recalculated with it.
    if (!gruppo() && legge->gruppo()) {
        setGruppo(legge->gruppo());
        for (Componente* c : figli()) {
            if (auto* riga = qobject_cast<VeskPanel*>(c))
                riga->impostaGruppoGrezzo(gruppo());
        }
    }
    setLeggeDiMoto(legge);
}
