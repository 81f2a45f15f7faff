#include "mechanics/TCamma.h"

#include "mechanics/IngressiConUnita.h"

#include "calcolo/GeometriaCamma.h"
#include "calcolo/ProfiloCamma.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/formula.h"
#include "mechanics/MotoDaLegge.h"
#include "mechanics/SchemaCamma.h"
#include "model/AlberoOperazioni.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/Testo.h"
#include "model/numero.h"
#include "model/simbolo.h"
#include "operators/ParametriLetti.h"
#include "values/ErroreCalcolo.h"
#include "values/ErroreUnita.h"
#include "values/FunzioniValore.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <numbers>
#include <optional>

const QString TCamma::titoloCamma = QStringLiteral(" = camma a bilancere con rotella");

namespace {

enum Ingresso { centroCamma = 1, fulcroLeva, lunghezzaLeva, raggioRullo, inerzia };
enum IngressoLegge { angoloCamma = 1, giriAlMinuto };

// Lines that came after the first five are found by their label: a cam stored before the
// roller had a width has none, and the spring's lines follow whatever it has.
const QString etichettaLarghezza = QStringLiteral("larghezza del rullo = ");
const QString etichettaPrecarico = QStringLiteral("precarico della molla = ");
const QString etichettaRigidezza = QStringLiteral("rigidezza della molla = ");
const QString etichettaCoppia = QStringLiteral("coppia esterna sulla leva = ");

struct Riga {
    QString nome, descrizione;
};
const Riga uscitePerAngolo[] = {
    { QStringLiteral("Cr"), QStringLiteral(" coordinate polari Centro Rullo (raggio, angolo in gradi)") },
    { QStringLiteral("P"), QStringLiteral("coordinate polari del profilo camma (raggio, angolo in gradi)") },
    { QStringLiteral("Ap"), QStringLiteral("Angolo di Pressione sul profilo") },
    { QStringLiteral("Rc"), QStringLiteral("Raggio di Curvatura del profilo") },
    { QStringLiteral("Pc"), QStringLiteral("Pressione di Contatto rullo - camma") },
    { QStringLiteral("F"), QStringLiteral("Forza nel contatto Rullo - Camma") },
};
// Each a pair [value, cam angle in degrees].
const Riga usciteDelGiro[] = {
    { QStringLiteral("Apmax"), QStringLiteral("massimo angolo di pressione") },
    { QStringLiteral("Rcmin"), QStringLiteral("minimo raggio di curvatura") },
    { QStringLiteral("Pcmax"), QStringLiteral("massima pressione di contatto") },
    { QStringLiteral("Fmin"), QStringLiteral("minima forza nel contatto") },
};
constexpr int numeroUscitePerAngolo = int(std::size(uscitePerAngolo));
// What the first two outputs said before they named their coordinates.
const QString vecchiaDescrizioneCr = QStringLiteral(" coordinate Centro Rullo");
const QString vecchiaDescrizioneP = QStringLiteral("coordinate del profilo camma");

QString angoloDetto(double gradi)
{
    return QString::number(gradi, 'f', 1) + QStringLiteral("°");
}

// How a message names an input: its label without the equals sign.
QString nomeIngresso(const OBJInput* riga)
{
    QString etichetta = riga && riga->etichetta() ? riga->etichetta()->s().trimmed() : QString();
    if (etichetta.endsWith(u'='))
        etichetta.chop(1);
    return etichetta.trimmed();
}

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
    return Valore::daLista({ coppia, coppia, Valore::null(), Valore::null(), Valore::null(), Valore::null(), coppia,
                             coppia, coppia, coppia });
}

// A whole-turn line: the value as mostra shows it, at the cam angle.
template <class Mostra>
Valore coppiaDi(const std::optional<ValoreAdAngolo>& v, const UnitaCamma& unita, Mostra mostra)
{
    if (!v)
        return Valore::daLista({ Valore::null(), Valore::null() });
    return Valore::daLista({ (unita.*mostra)(v->valore), unita.angolo(v->angolo) });
}

// A polar coordinate pair the cam shows: radius, then angle in degrees.
Valore polare(double raggio, double gradi, const UnitaCamma& unita)
{
    return Valore::daLista({ unita.lunghezza(raggio), unita.angolo(gradi) });
}

// An angle the cam or the law gives, in degrees: a plain number is one already.
double gradiDi(const Valore& v)
{
    return v.isGrandezza() ? v.reale() * 180 / std::numbers::pi : v.comeReale();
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
    aggiungiInput(etichettaLarghezza);
    for (const Riga& u : uscitePerAngolo)
        aggiungiOutput(u.nome, u.descrizione);
    aggiungiRigheMancanti();
}

OBJInput* TCamma::ingresso(const QString& etichetta) const
{
    for (int n = numeroInput(); n >= 1; --n) {
        OBJInput* riga = input(n);
        if (riga->etichetta() && riga->etichetta()->s() == etichetta)
            return riga;
    }
    return nullptr;
}

void TCamma::aggiungiRigheMancanti()
{
    for (const QString& etichetta : { etichettaPrecarico, etichettaRigidezza, etichettaCoppia }) {
        if (ingresso(etichetta))
            continue;
        const int dopo = numeroInput() > 0 ? indiceInPadre(input(numeroInput())) : -1;
        OBJInput* riga = aggiungiInput(etichetta);
        spostaInPosizione(dopo + 1, riga);
        if (auto* n = qobject_cast<numero*>(riga->espressione()))
            n->setS(QStringLiteral("0"));
    }
    for (int i = std::max(numeroOutput(), numeroUscitePerAngolo); i < numeroUscitePerAngolo + int(std::size(usciteDelGiro)); ++i) {
        const Riga& u = usciteDelGiro[i - numeroUscitePerAngolo];
        aggiungiOutput(u.nome, u.descrizione);
    }
    if (EquazioneOutput* cr = output(0); cr && cr->descrizione() == vecchiaDescrizioneCr)
        cr->setDescrizione(uscitePerAngolo[0].descrizione);
    if (EquazioneOutput* p = output(1); p && p->descrizione() == vecchiaDescrizioneP)
        p->setDescrizione(uscitePerAngolo[1].descrizione);
    impostaTipo(tipo());
}

void TCamma::impostaTipo(int tipo)
{
    EquazioneComposta::impostaTipo(tipo);
    for (int i = numeroUscitePerAngolo; i < numeroOutput(); ++i)
        output(i)->setTipo(formula::tf_EquazioneControllata);
}

void TCamma::togliParametriIgnoratiDa(int uscita, listaParametri& lista)
{
    TleggeMoto* legge = m_legge.data();
    OBJInput* angolo = legge ? legge->input(angoloCamma) : nullptr;
    if (uscita < numeroUscitePerAngolo || !angolo)
        return;
    listaParametri dellAngolo;
    parametriLettiDa(angolo, dellAngolo);
    if (dellAngolo.vuota())
        return;
    // Whatever else the turn reads keeps its variables: the cam's lines, the law's rows and speed.
    listaParametri altri;
    for (const EquazioneComposta* pannello : { static_cast<EquazioneComposta*>(this), static_cast<EquazioneComposta*>(legge) }) {
        for (const Componente* c : pannello->figli()) {
            if (c != angolo && (qobject_cast<const OBJInput*>(c) || qobject_cast<const TTabInput*>(c)))
                parametriLettiDa(c, altri);
        }
    }
    for (int i = 0; i < dellAngolo.numero(); ++i) {
        const VeskPanel* variabile = dellAngolo.voce(i).formula.data();
        if (altri.indiceDi(variabile) < 0)
            lista.togli(variabile);
    }
}

void TCamma::notificaModifica(Modifiche marchi)
{
    // A line that only shows a new text (a whole-turn result) changes nothing the turn reads.
    if (marchi & (valoreDaRicalcolare | relazioniDaAggiornare)) {
        m_giro.reset();
        m_profiloDisegnato.reset();
    }
    EquazioneComposta::notificaModifica(marchi);
}

void TCamma::Loaded()
{
    EquazioneComposta::Loaded();
    aggiungiRigheMancanti();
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
    Valore O, F, L, r, J, giri, angolo;
    valoreInput(parametri, centroCamma, O);
    valoreInput(parametri, fulcroLeva, F);
    valoreInput(parametri, lunghezzaLeva, L);
    valoreInput(parametri, raggioRullo, r);
    valoreInput(parametri, inerzia, J);
    if (!verificaMatrice(O, 2, 1) || !verificaMatrice(F, 2, 1) || variantiUguali(O, F))
        return std::nullopt;
    if (!verificaMatrice(L, 1, 1) || !verificaMatrice(r, 1, 1) || !verificaMatrice(J, 1, 1))
        return std::nullopt;
    legge->valoreInput(parametri, giriAlMinuto, giri);
    if (!verificaMatrice(giri, 1, 1))
        return std::nullopt;

    // A unit of the wrong kind is a typing slip the user should hear of, not a cam a thousand
    // times off; a plain number among quantities stays a number in SI.
    const Dimensione lunghezza = Dimensione::di(Dimensione::lunghezza);
    const Dimensione coppia = Dimensione::di({ { Dimensione::massa, 1 }, { Dimensione::lunghezza, 2 }, { Dimensione::tempo, -2 } });
    auto richiedi = [this](const Valore& v, int n, const Dimensione& dimensione, const QString& cosa) {
        IngressiConUnita::richiediDimensione(v, dimensione, nomeIngresso(input(n)), cosa);
    };
    const QString unaLunghezza = QStringLiteral("una lunghezza");
    richiedi(O, centroCamma, lunghezza, unaLunghezza);
    richiedi(F, fulcroLeva, lunghezza, unaLunghezza);
    richiedi(L, lunghezzaLeva, lunghezza, unaLunghezza);
    richiedi(r, raggioRullo, lunghezza, unaLunghezza);
    richiedi(J, inerzia, Dimensione::di({ { Dimensione::massa, 1 }, { Dimensione::lunghezza, 2 } }),
             QStringLiteral("un'inerzia (kg·m²)"));

    Ingressi ingressi;
    DatiCamma& dati = ingressi.dati;
    dati.centroCamma = comePunto(O);
    dati.fulcroLeva = comePunto(F);
    dati.lunghezzaLeva = L.comeReale();
    dati.raggioRullo = r.comeReale();
    dati.inerzia = J.comeReale();
    dati.giriAlMinuto = IngressiConUnita::inGiriAlMinuto(giri, QStringLiteral("la velocità della legge")).comeReale();
    // A line the cam lacks reads 0: a cam stored before the roller had a width computes
    // as it did, with no contact length and so no contact pressure.
    bool conUnita = IngressiConUnita::qualcunoConUnita({ O, F, L, r, J });
    auto leggi = [&](const QString& etichetta, double& campo, const Dimensione& dimensione, const QString& cosa) {
        OBJInput* riga = ingresso(etichetta);
        if (!riga)
            return true;
        Valore v;
        riga->valore(parametri, v);
        if (!verificaMatrice(v, 1, 1))
            return false;
        IngressiConUnita::richiediDimensione(v, dimensione, nomeIngresso(riga), cosa);
        conUnita = conUnita || v.isGrandezza();
        campo = v.comeReale();
        return true;
    };
    const QString unaCoppia = QStringLiteral("una coppia (N·m)");
    ingressi.larghezzaValida = leggi(etichettaLarghezza, dati.larghezzaRullo, lunghezza, unaLunghezza);
    if (!leggi(etichettaPrecarico, dati.precaricoMolla, coppia, unaCoppia)
        || !leggi(etichettaRigidezza, dati.rigidezzaMolla, coppia, QStringLiteral("una coppia per radiante (N·m/rad)"))
        || !leggi(etichettaCoppia, dati.coppiaEsterna, coppia, unaCoppia))
        return std::nullopt;
    // Inputs with units arrive in SI: the contact pressure then needs the modulus in pascals.
    if (conUnita) {
        dati.moduloElastico = moduloElasticoCammaSI;
        ingressi.unita = UnitaCamma::conLunghezzeDi({ L, r, O, F });
    }
    ingressi.motivo = motivoDatiCammaNonValidi(dati, ingressi.larghezzaValida && ingresso(etichettaLarghezza));
    legge->valoreInput(parametri, angoloCamma, angolo);
    if (verificaMatrice(angolo, 1, 1))
        ingressi.angoloCamma = IngressiConUnita::inGradi(angolo, QStringLiteral("l'angolo della camma")).comeReale();
    return ingressi;
}

void TCamma::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    risultato = nulli();
    TleggeMoto* legge = m_legge.data();
    if (!legge)
        return;
    // Said in the status line with err on the outputs: an input no cam can have.
    QString motivo;
    try {
        const std::optional<Ingressi> ingressi = leggiIngressi(parametri);
        if (!ingressi)
            return;
        motivo = ingressi->motivo;
        if (!motivo.isEmpty())
            throw ErroreCalcolo(motivo);
        DatiCamma dati = ingressi->dati;

        const VerificheGiroCamma& giro = verificheGiro(dati, parametri);
        if (giro.rulloTroppoGrande) {
            motivo = motivoRulloTroppoGrande(*giro.rulloTroppoGrande);
            throw ErroreCalcolo(motivo);
        }
        avvisaDelGiro(giro);
        const Valore coppia = Valore::daLista({ Valore::null(), Valore::null() });
        const UnitaCamma& unita = ingressi->unita;
        QList<Valore> elementi = { coppia,
                                   coppia,
                                   Valore::null(),
                                   Valore::null(),
                                   Valore::null(),
                                   Valore::null(),
                                   coppiaDi(giro.angoloPressioneMassimo, unita, &UnitaCamma::angolo),
                                   coppiaDi(giro.raggioCurvaturaMinimo, unita, &UnitaCamma::lunghezza),
                                   coppiaDi(giro.pressioneMassima, unita, &UnitaCamma::pressione),
                                   coppiaDi(giro.forzaMinima, unita, &UnitaCamma::forza) };
        risultato = Valore::daLista(elementi);

        // The law's own angle: none while it sweeps a real variable without a value.
        Valore valoreLegge;
        legge->valore(parametri, valoreLegge);
        // Displacement, velocity and acceleration lead the law's value; what follows is not the cam's.
        const Valore moto = valoreLegge.isArray() && valoreLegge.dimensioni() == 1 && valoreLegge.limiteInferiore() == 0
                && valoreLegge.limiteSuperiore() >= 2
            ? Valore::daLista({ valoreLegge.elemento(0), valoreLegge.elemento(1), valoreLegge.elemento(2) })
            : valoreLegge;
        if (!verificaMatrice(moto, 3, 1) || !ingressi->angoloCamma)
            return;
        const MotoLeva leva = IngressiConUnita::motoDellaLeva(moto.elemento(0), moto.elemento(1), moto.elemento(2));
        dati.alzata = leva.alzata;
        dati.velocita = leva.velocita;
        dati.accelerazione = leva.accelerazione;
        dati.angoloCamma = *ingressi->angoloCamma;
        const std::optional<RisultatoCamma> c = calcolaCamma(dati);
        if (!c)
            return;
        if (dati.raggioRullo >= c->raggioCentroRullo) {
            motivo = motivoRulloTroppoGrande(dati.angoloCamma);
            throw ErroreCalcolo(motivo);
        }
        elementi[0] = polare(c->raggioCentroRullo, c->angoloCentroRullo, unita);
        elementi[1] = polare(c->raggioProfilo, c->angoloProfilo, unita);
        elementi[2] = unita.angolo(c->angoloPressione);
        elementi[3] = unita.lunghezza(c->raggioCurvatura);
        // Where the profile undercuts there is no contact to press on.
        elementi[4] = ingressi->larghezzaValida && !c->sottosquadro ? unita.pressione(c->pressioneContatto) : Valore::null();
        elementi[5] = unita.forza(c->forzaContatto);
        risultato = Valore::daLista(elementi);
    } catch (const ErroreUnita&) {
        // A unit that does not fit is the user's to mend: err with its word.
        throw;
    } catch (const std::exception&) {
        // Any other error of the calculation means no result, never a failed paint.
        if (!motivo.isEmpty())
            throw ErroreCalcolo(motivo);
        risultato = nulli();
    }
}

TCamma::ChiaveDelGiro TCamma::chiaveDelGiro(const DatiCamma& dati)
{
    // The law's rows are not in the key: a change of them reaches the cam and drops the turn.
    return { dati.centroCamma.x(), dati.centroCamma.y(), dati.fulcroLeva.x(), dati.fulcroLeva.y(),
             dati.lunghezzaLeva, dati.raggioRullo, dati.inerzia, dati.larghezzaRullo, dati.precaricoMolla,
             dati.rigidezzaMolla, dati.coppiaEsterna, dati.giriAlMinuto };
}

const VerificheGiroCamma& TCamma::verificheGiro(const DatiCamma& dati, listaParametri* parametri)
{
    const ChiaveDelGiro chiave = chiaveDelGiro(dati);
    if (m_giro && m_giro->chiave == chiave)
        return m_giro->verifiche;
    MotoDaLegge moto(*m_legge, parametri, dati.giriAlMinuto);
    m_giro = Giro { chiave, verificaGiroCamma(dati, std::ref(moto), moto.estremiRighe()) };
    ++m_calcoliDelGiro;
    m_avvisiDaDare = true;
    return m_giro->verifiche;
}

void TCamma::avvisaDelGiro(const VerificheGiroCamma& v)
{
    if (!m_avvisiDaDare)
        return;
    m_avvisiDaDare = false;
    QStringList avvisi;
    if (v.sottosquadro)
        avvisi << QStringLiteral("sottosquadro a θ = ") + angoloDetto(*v.sottosquadro);
    if (v.forzaMinima && v.forzaMinima->valore < 0)
        avvisi << QStringLiteral("distacco del rullo a θ = ") + angoloDetto(v.forzaMinima->angolo);
    if (!avvisi.isEmpty() && owner())
        owner()->segnalaErroreCalcolo(avvisi.join(QStringLiteral("; ")));
}

std::optional<ProfiloCamma> TCamma::profilo(listaParametri* parametri, double passo,
                                            std::optional<double> raggioUtensile, QString* motivo)
{
    try {
        const std::optional<Ingressi> ingressi = leggiIngressi(parametri);
        if (!ingressi)
            return std::nullopt;
        if (!ingressi->motivo.isEmpty()) {
            if (motivo)
                *motivo = ingressi->motivo;
            return std::nullopt;
        }
        MotoDaLegge legge(*m_legge, parametri, ingressi->dati.giriAlMinuto);
        // An angle where the law fails is an angle without a result, not a cam without a profile.
        const LeggeDellaLeva moto = [&legge](double angolo) -> std::optional<MotoLeva> {
            try {
                return legge(angolo);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        };
        const UnitaCamma& unita = ingressi->unita;
        if (raggioUtensile)
            *raggioUtensile *= unita.scalaLunghezze();
        ProfiloCamma p = campionaProfilo(ingressi->dati, moto, passo, raggioUtensile);
        // As the outputs do: no cam where the roller reaches the cam centre.
        for (const PuntoProfilo& q : p.punti) {
            if (ingressi->dati.raggioRullo >= q.risultato.raggioCentroRullo) {
                if (motivo)
                    *motivo = motivoRulloTroppoGrande(q.angoloCamma);
                return std::nullopt;
            }
        }
        riportaProfilo(p, unita.scalaLunghezze(), unita.scalaPressioni());
        return p;
    } catch (const ErroreUnita& errore) {
        if (motivo)
            *motivo = errore.messaggio();
        return std::nullopt;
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
    try {
        valore(parametri, uscita);
    } catch (const std::exception&) {
        // The outputs say why; the sketch still shows the frame.
        uscita = nulli();
    }
    s->svuota();
    Valore O, F, L, r;
    valoreInput(parametri, centroCamma, O);
    valoreInput(parametri, fulcroLeva, F);
    valoreInput(parametri, lunghezzaLeva, L);
    valoreInput(parametri, raggioRullo, r);
    if (!verificaMatrice(O, 2, 1) || !verificaMatrice(F, 2, 1) || !verificaMatrice(L, 1, 1) || !verificaMatrice(r, 1, 1))
        return;
    // Lengths in the unit the cam shows them in, as the profile comes: a cam typed in mm draws
    // as the same cam typed in plain numbers.
    double scala = 1;
    try {
        if (const std::optional<Ingressi> ingressi = leggiIngressi(parametri))
            scala = ingressi->unita.scalaLunghezze();
    } catch (const std::exception&) {
    }
    // A coordinate without a value counts as 0.
    auto reale = [](const Valore& v) { return v.isNumero() ? v.comeReale() : 0.0; };
    double Rc = 0;
    double beta = 0;
    if (uscita.isArray() && uscita.elemento(0).isArray()) {
        Rc = reale(uscita.elemento(0).elemento(0)) / scala;
        const Valore angoloRullo = uscita.elemento(0).elemento(1);
        beta = angoloRullo.isNumero() ? gradiDi(angoloRullo) : 0.0;
    }
    Valore angolo;
    if (TleggeMoto* legge = m_legge.data())
        legge->valoreInput(parametri, angoloCamma, angolo);
    std::optional<double> angoloDellaCamma;
    if (verificaMatrice(angolo, 1, 1))
        angoloDellaCamma = gradiDi(angolo);
    const QPointF centro = comePunto(O) / scala;
    const QPointF fulcro = comePunto(F) / scala;
    beta = angoloRulloNelloSchema(beta, angoloDellaCamma, centro, fulcro);
    PuntiSchemaCamma schema = puntiSchemaCamma(centro, fulcro, r.comeReale() / scala, Rc, beta);
    const std::vector<QPointF> punti = profiloDisegnato(parametri);
    if (!punti.empty())
        schema.profilo = profiloNelloSchema(punti, angoloDellaCamma, centro, fulcro);
    disegnaSchemaCamma(*s, schema);
}

std::vector<QPointF> TCamma::profiloDisegnato(listaParametri* parametri)
{
    std::optional<ChiaveDelGiro> chiave;
    try {
        if (const std::optional<Ingressi> ingressi = leggiIngressi(parametri); ingressi && ingressi->motivo.isEmpty())
            chiave = chiaveDelGiro(ingressi->dati);
    } catch (const std::exception&) {
    }
    if (!chiave)
        return {};
    if (m_profiloDisegnato && m_profiloDisegnato->chiave == *chiave)
        return m_profiloDisegnato->punti;
    // A degree apart: finer than the frame shows.
    std::vector<QPointF> punti;
    if (const std::optional<ProfiloCamma> p = profilo(parametri, 1)) {
        punti.reserve(p->punti.size());
        for (const PuntoProfilo& q : p->punti)
            punti.push_back(q.profilo);
    }
    m_profiloDisegnato = ProfiloDisegnato { *chiave, punti };
    return punti;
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
