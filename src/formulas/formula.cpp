/*
 * Holds one formula line built from five children in fixed positions: name, following area, equals
 * text, expression and result. Its type decides the expression's class and the equals text.
 * cambiaTipo reshapes the children to match, setTipo defers that while a document is read, and
 * Loaded binds the children by position and then applies the stored type again. As a real
 * variable, the formula registers itself with the parameter list along with bounds read from its
 * dominio expression. intervallo and estremiDominio give the same bounds to sweeps, and
 * estremiDominio turns unit errors into a reported reason.
 */
#include "formulas/formula.h"

#include "formulas/FormulaDaTesto.h"
#include "formulas/RiferimentoPerTrascinamento.h"
#include "formulas/ScritturaInFormula.h"
#include "model/AlberoOperazioni.h"
#include "model/BarraComandi.h"
#include "model/MotivoErrore.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "operators/dominio.h"
#include "platform/StileTesto.h"
#include "model/numero.h"
#include "values/ErroreUnita.h"
#include "values/IntervalloConUnita.h"

namespace {

// The equals text of an equation; a real variable shows testoUgualeReale instead.
const QString testoUguale = QStringLiteral(" = ");
const QString testoUgualeReale = QStringLiteral(" = R ");

} // namespace

formula::formula(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    setDescrizione(QStringLiteral(" "));
}

void formula::setTipo(tipoFormula tipo)
{
    // A formula being read gets its texts after its type, and Loaded applies the type to them;
    // one made while a document is read (a line a stored panel lacks) has them already.
    if (inCaricamento() && !m_uguale) {
        m_tipo = tipo;
        return;
    }
    cambiaTipo(tipo);
}

void formula::cambiaTipo(tipoFormula tipo)
{
    // Loaded relies on this check: it sets m_tipo to tf_niente first, so the stored type is
    // applied again.
    if (tipo == m_tipo)
        return;
    // m_tipo is set before the switch, so the nested calls in the composite cases below never stop
    // at the equality check.
    m_tipo = tipo;
    segnaModifica(this, tutteLeModifiche);
    svuotaCache();
    switch (tipo) {
    case tf_niente:
        return;
    case tf_equazione:
        if (!oggettoMat())
            return;
        // An interval expression left over from a real variable becomes a plain number.
        if (qobject_cast<dominio*>(oggettoMat()))
            sostituisciEspressione("numero");
        if (m_uguale)
            m_uguale->setS(testoUguale);
        if (m_seguito)
            m_seguito->cancellaFigli();
        return;
    case tf_funzione:
        if (oggettoMat() && qobject_cast<dominio*>(oggettoMat()))
            sostituisciEspressione("numero");
        return;
    case tf_variabileReale:
        if (!oggettoMat())
            return;
        // Any other expression is replaced by a dominio, which holds the bounds that leggiEstremi
        // reads.
        if (!qobject_cast<dominio*>(oggettoMat()))
            sostituisciEspressione("dominio");
        if (m_uguale)
            m_uguale->setS(testoUgualeReale);
        svuotaCache();
        if (m_seguito)
            m_seguito->cancellaFigli();
        return;
    case tf_EquazioneControllata:
        cambiaTipo(tf_equazione);
        // After the equation setup, every text from child 2 on is emptied, the equals text
        // included.
        svuotaTestiDallaTerzaPosizione();
        // The nested call left m_tipo at tf_equazione, so the final type has to be written back.
        m_tipo = tf_EquazioneControllata;
        return;
    case tf_funzioneControllata:
        // Without the equals child nothing else changes, although m_tipo already holds the new
        // type.
        if (!m_uguale)
            return;
        cambiaTipo(tf_funzione);
        svuotaTestiDallaTerzaPosizione();
        m_tipo = tf_funzioneControllata;
        m_uguale->setS(QString());
        return;
    case tf_variabileRealeAccessoria:
        cambiaTipo(tf_variabileReale);
        // Built as a real variable and then marked accessory. raccogliParametri treats only
        // tf_variabileReale as a parameter, so this type is collected like any other panel.
        m_tipo = tf_variabileRealeAccessoria;
        return;
    }
}

void formula::sostituisciEspressione(const char* classe)
{
    sostituisciConNomeClasse(oggettoMat(), QString::fromLatin1(classe));
}

void formula::svuotaTestiDallaTerzaPosizione()
{
    const QList<Componente*> figliAttuali = figli();
    // Index 2 is the equals text in the standard layout.
    for (qsizetype i = 2; i < figliAttuali.size(); ++i) {
        if (auto* testo = qobject_cast<Testo*>(figliAttuali.at(i)))
            testo->setS(QString());
    }
}

void formula::Loaded()
{
    VeskPanel::Loaded();
    setNome(qobject_cast<TNome*>(figlio(0)));
    // These positions match the order in which inserisciFigliStd creates the children.
    m_seguito = qobject_cast<veskOBJ*>(figlio(1));
    m_uguale = qobject_cast<Testo*>(figlio(2));
    setOggettoMat(qobject_cast<veskOBJ*>(figlio(3)));
    m_risultato = qobject_cast<TRisultato*>(figlio(4));
    const tipoFormula memorizzato = m_tipo;
    m_tipo = tf_niente;
    cambiaTipo(memorizzato);
}

void formula::inserisciComandi()
{
    if (!owner())
        return;
    owner()->barraOggetti().aggiungiComando(comandoVariabileReale, this);
    owner()->barraOggetti().aggiungiComando(comandoEquazione, this);
}

void formula::inserisciFigliStd()
{
    TPannelloEsterno* pagina = owner();
    setNome(TNome::crea(pagina, this, QStringLiteral("x"), QString()));
    m_seguito = veskOBJ::creaFiglio<veskOBJ>(pagina, this);
    m_uguale = Testo::creaTesto(pagina, testoUguale, this);
    setOggettoMat(numero::creaNumero(pagina, this));
    m_risultato = veskOBJ::creaFiglio<TRisultato>(pagina, this);
    m_risultato->setS(QString());
    m_risultato->SetStile(tabellaStili::voce(Stile::RisultatoFormula));
    m_tipo = tf_equazione;
    SetStile(tabellaStili::voce(Stile::OrizzCentrPannello));
}

void formula::aggiornaRelazioni()
{
    if (veskOBJ* espressione = oggettoMat())
        espressione->aggiornaRelazioni();
}

void formula::aggiornaParametri()
{
    VeskPanel::aggiornaParametri();
    parametri().mostraParametri(m_seguito.data());
    if (m_risultato)
        m_risultato->impostaConParametri(haParametri());
    // For a controlled function, an "=" text and a new object showing the formula's own name are
    // created inside the following area and moved to positions 0 and 1.
    if (m_tipo == tf_funzioneControllata && m_seguito) {
        TPannelloEsterno* pagina = owner();
        Testo* uguale = Testo::creaTesto(pagina, QStringLiteral("="), m_seguito);
        spostaInPosizione(0, uguale);
        auto* proprioNome = veskOBJ::creaFiglio<veskOBJ>(pagina, m_seguito);
        spostaInPosizione(1, proprioNome);
        if (auto* n = qobject_cast<TNome*>(nome()))
            n->mostraNome(proprioNome);
    }
}

bool formula::eseguiComando(int comando, Componente* oggetto)
{
    // Both bar commands only switch the type, through setTipo.
    if (comando == comandoVariabileReale || comando == comandoEquazione) {
        if (owner())
            owner()->segnalaModificaUtente();
        setTipo(comando == comandoVariabileReale ? tf_variabileReale : tf_equazione);
        return true;
    }
    if (comando == Comando::ScriviComeTesto)
        return apriScritturaInFormula(this, qobject_cast<veskOBJ*>(oggetto));
    return VeskPanel::eseguiComando(comando, oggetto);
}

Valore formula::valoreEstremo(veskOBJ* estremo) const
{
    Valore v;
    // Without a bound object the result is an empty Valore; bounds are always read with no
    // parameters.
    if (estremo)
        estremo->valore(nullptr, v);
    return v;
}

void formula::raccogliParametri(listaParametri& lista)
{
    if (m_tipo != tf_variabileReale) {
        VeskPanel::raccogliParametri(lista);
        return;
    }
    // The formula itself becomes parameter i, with its cached value as the current one.
    const int i = lista.impostaParametro(this, cache());
    // A bound that has no value reads as 0 rather than stopping the whole collection; so do
    // bounds of different dimensions, whose reason the sweeps give (estremiDominio).
    Valore inferiore;
    Valore superiore;
    try {
        leggiEstremi(inferiore, superiore);
    } catch (const ErroreUnita&) {
        inferiore = superiore = Valore();
    }
    // Bounds of 1 and a text give 1.0 and 0.0; leggiEstremi has already made the integer a real.
    lista.impostaEstremi(i, inferiore.isNumero() ? inferiore : Valore(0.0), superiore.isNumero() ? superiore : Valore(0.0));
}

void formula::leggiEstremi(Valore& inferiore, Valore& superiore) const
{
    auto* intervallo = qobject_cast<dominio*>(oggettoMat());
    inferiore = valoreEstremo(intervallo ? intervallo->estremoInferiore() : nullptr);
    superiore = valoreEstremo(intervallo ? intervallo->estremoSuperiore() : nullptr);
    // ErroreUnita from reading or uniforming the bounds is not caught here; raccogliParametri and
    // estremiDominio catch it.
    uniformaEstremi(inferiore, superiore);
    // An integer bound is a real to whoever sweeps it.
    if (inferiore.isIntero())
        inferiore = Valore(inferiore.comeReale());
    if (superiore.isIntero())
        superiore = Valore(superiore.comeReale());
}

bool formula::intervallo(Valore& minimo, Valore& massimo) const
{
    minimo = Valore(0.0);
    massimo = Valore(0.0);
    // Both outputs already hold 0 when this refuses.
    if (!eVariabileReale() || !qobject_cast<dominio*>(oggettoMat()))
        return false;
    Valore inferiore;
    Valore superiore;
    leggiEstremi(inferiore, superiore);
    if (!inferiore.isNumero() || !superiore.isNumero())
        return false;
    minimo = inferiore;
    massimo = superiore;
    return true;
}

bool formula::estremiDominio(Valore& minimo, Valore& massimo)
{
    try {
        return intervallo(minimo, massimo);
    } catch (const ErroreUnita& errore) {
        // The unit error's message becomes the reported reason, and the bounds fall back to 0 as
        // in intervallo.
        MotivoErrore::segnala(errore.messaggio());
        minimo = Valore(0.0);
        massimo = Valore(0.0);
        return false;
    }
}

bool formula::trascinaSopra(Componente* sorgente, QPoint punto)
{
    return trascinaRiferimento(this, sorgente, punto);
}

void formula::rilascia(Componente* sorgente, QPoint punto)
{
    rilasciaRiferimento(this, sorgente, punto);
}

std::optional<QString> formula::rifiutoEspressione(veskOBJ* posto, const QString& testo)
{
    const auto errore = verificaInFormula(this, posto, testo);
    // nullopt accepts the text.
    if (!errore)
        return std::nullopt;
    // A lone word that names nothing is as likely a mistyped number: the number's own message,
    // which says what stays, tells it as well.
    if (dividiNome(testo.trimmed()))
        return QString();
    // The empty string of the lone-word case rejects the text and leaves the message to the
    // number; any other rejection shows the check's own message.
    return errore->messaggio();
}

void formula::inserisciComandiSuOggetto(veskOBJ* oggetto)
{
    // The command is offered only for objects the formula allows to be written as text.
    if (owner() && scrivibileComeTesto(this, oggetto))
        owner()->barraOggetti().aggiungiComando(Comando::ScriviComeTesto, oggetto);
}

void formula::scriviEspressione(veskOBJ* posto, const QString& testo)
{
    // The change is reported to the page before the expression is rewritten.
    if (TPannelloEsterno* pagina = owner())
        pagina->segnalaModificaUtente();
    scriviInFormula(this, posto, testo);
}
