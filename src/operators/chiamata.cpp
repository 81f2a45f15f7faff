#include "operators/chiamata.h"

#include "model/AlberoOperazioni.h"
#include "model/MotivoErrore.h"
#include "model/ProfonditaAlbero.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "model/VeskPanel.h"
#include "operators/argomentoChiamata.h"
#include "operators/nomeVar.h"
#include "platform/HostFinestra.h"
#include "platform/StileTesto.h"
#include "values/ErroreUnita.h"
#include "values/IntervalloConUnita.h"

#include <optional>

namespace {

const QString testoApertura = QStringLiteral("(");
const QString testoSeparatore = QStringLiteral(", ");
const QString testoChiusura = QStringLiteral(")");
constexpr int livelliArgomentoConNome = 3;

// What the function brings to a panel that reads it: its variables. A real variable brings
// itself, but is no function of itself.
listaParametri variabiliDi(VeskPanel* funzione)
{
    listaParametri variabili;
    funzione->aggiungiParametriA(variabili);
    variabili.togli(funzione);
    return variabili;
}

QString simbolo(const VeskPanel* pannello)
{
    return pannello ? MotivoErrore::simboloDi(pannello) : QStringLiteral("?");
}

// The variable an argument sets among the function's variables; -1, with the reason
// given, when it sets none of them.
int variabileLegata(const argomentoChiamata* argomento, const VeskPanel* funzione, const listaParametri& variabili,
                    QString& motivo)
{
    if (argomento->perVariabile() && !argomento->variabile()) {
        motivo = QStringLiteral("la variabile di un argomento di %1 non c'è più").arg(simbolo(funzione));
        return -1;
    }
    if (const VeskPanel* variabile = argomento->variabile()) {
        const int i = variabili.indiceDi(variabile);
        if (i < 0)
            motivo = QStringLiteral("%1 non è una variabile di %2").arg(simbolo(variabile), simbolo(funzione));
        return i;
    }
    if (variabili.numero() == 1)
        return 0;
    if (variabili.vuota()) {
        motivo = QStringLiteral("%1 non ha variabili").arg(simbolo(funzione));
    } else {
        motivo = QStringLiteral("%1 ha %2 variabili: scrivi quale, %1(%3 = …)")
                     .arg(simbolo(funzione))
                     .arg(variabili.numero())
                     .arg(simbolo(variabili.voce(0).formula.data()));
    }
    return -1;
}

// For each argument, in order, the place among variabili of the variable it sets; none, with
// the reason given, when an argument sets no variable of the function or two set the same.
std::optional<QList<int>> variabiliLegate(const QList<argomentoChiamata*>& argomenti, const VeskPanel* funzione,
                                          const listaParametri& variabili, QString& motivo)
{
    QList<int> legate;
    for (const argomentoChiamata* a : argomenti) {
        const int i = variabileLegata(a, funzione, variabili, motivo);
        if (i < 0)
            return std::nullopt;
        if (legate.contains(i)) {
            motivo = QStringLiteral("%1 ha due valori in %2(…)")
                         .arg(simbolo(variabili.voce(i).formula.data()), simbolo(funzione));
            return std::nullopt;
        }
        legate.append(i);
    }
    return legate;
}

} // namespace

chiamata::chiamata(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(Stile::OrizzCentr);
}

void chiamata::creaFigli()
{
    veskOBJ::creaFiglio<veskOBJ>(owner(), this);
    Testo::creaTesto(owner(), testoApertura, this);
    Testo::creaTesto(owner(), testoChiusura, this);
}

void chiamata::setFunzione(VeskPanel* funzione)
{
    m_funzione = funzione;
    segnaModifica(this, tutteLeModifiche);
    // A document brings the name's texts back as the stored children.
    if (!inCaricamento())
        aggiornaNomi();
}

QList<argomentoChiamata*> chiamata::argomenti() const
{
    QList<argomentoChiamata*> elenco;
    for (Componente* c : figli()) {
        if (auto* a = qobject_cast<argomentoChiamata*>(c))
            elenco.append(a);
    }
    return elenco;
}

argomentoChiamata* chiamata::aggiungiArgomento(VeskPanel* variabile)
{
    const bool primo = argomenti().isEmpty();
    auto* argomento = veskOBJ::creaFiglio<argomentoChiamata>(owner(), this);
    argomento->setVariabile(variabile);
    // Before the closing bracket, the last child.
    const int chiusura = numeroFigli() - 2;
    spostaInPosizione(chiusura, argomento);
    if (!primo)
        spostaInPosizione(chiusura, Testo::creaTesto(owner(), testoSeparatore, this));
    aggiornaNomi();
    return argomento;
}

void chiamata::aggiornaRelazioni()
{
    VeskPanel* f = m_funzione.data();
    if (VeskPanel* lettore = contenitore(); f && lettore)
        lettore->registraLetturaLegata(f, this);
    // The arguments' expressions read their own panels as any expression does.
    operazione::aggiornaRelazioni();
}

void chiamata::aggiornaNomi()
{
    VeskPanel* f = m_funzione.data();
    if (!f)
        return;
    auto* nome = comeOggetto(figlio(0));
    if (auto* simboloFunzione = qobject_cast<TNome*>(f->nome()); nome && simboloFunzione && !simboloFunzione->nomeMostrato(nome))
        simboloFunzione->mostraNome(nome);
    const bool piuVariabili = variabiliDi(f).numero() > 1;
    for (argomentoChiamata* a : argomenti()) {
        a->mostraNomeVariabile(piuVariabili);
        // Names inside the values are shown again too.
        if (veskOBJ* espressione = a->espressione())
            espressione->aggiornaNomi();
    }
}

void chiamata::togliParametriLegati(listaParametri& lista) const
{
    VeskPanel* f = m_funzione.data();
    if (!f)
        return;
    // lista is what f brings, less its own entry when f is a real variable.
    listaParametri variabili;
    lista.copiaIn(variabili);
    variabili.togli(f);
    QString motivo;
    const std::optional<QList<int>> legate = variabiliLegate(argomenti(), f, variabili, motivo);
    // A wrong call still stands for a value: its reader shows "err" and why, not a function.
    if (!legate) {
        lista.svuota();
        return;
    }
    for (int i : *legate)
        lista.togli(variabili.voce(i).formula.data());
}

void chiamata::valore(listaParametri* parametri, Valore& risultato)
{
    risultato = Valore::null();
    VeskPanel* f = m_funzione.data();
    if (!f) {
        MotivoErrore::segnala(QStringLiteral("la chiamata non ha più la sua funzione"));
        return;
    }
    const listaParametri& variabili = f->parametri();
    const QList<argomentoChiamata*> elenco = argomenti();
    QString motivo;
    const std::optional<QList<int>> legate = variabiliLegate(elenco, f, variabili, motivo);
    if (!legate) {
        MotivoErrore::segnala(motivo);
        return;
    }
    listaParametri attuali;
    if (parametri)
        parametri->copiaIn(attuali);
    for (qsizetype k = 0; k < elenco.size(); ++k) {
        // The value is the caller's: it may depend on the caller's own variables.
        const Valore x = valoreDi(elenco.at(k)->espressione(), parametri);
        if (x.isVuotoONull())
            return;
        // f(60) over [20 mm, 60 mm] means 60 mm; f(2 s) there is a unit error, not a length.
        const parametroAttuale& variabile = variabili.voce(legate->at(k));
        try {
            attuali.impostaParametro(variabile.formula.data(),
                                     argomentoNellIntervallo(variabile.minimo, x, simbolo(variabile.formula.data())));
        } catch (const ErroreUnita& errore) {
            MotivoErrore::segnala(errore.messaggio());
            return;
        }
    }
    f->valore(&attuali, risultato);
}

chiamata* valutaInUnPunto(nomeVar* nome)
{
    VeskPanel* funzione = nome ? nome->PTFormula() : nullptr;
    VeskPanel* pannello = nome ? nome->contenitore() : nullptr;
    if (!funzione || !pannello)
        return nullptr;
    // An argument's name stands three levels below the call: call, argument, name, texts.
    if (!livelloAmmesso(livelloNellAlbero(nome) + livelliArgomentoConNome)) {
        if (TPannelloEsterno* pagina = pannello->owner()) {
            pagina->host().beep();
            pagina->segnalaErroreCalcolo(messaggioAlberoTroppoProfondo());
        }
        return nullptr;
    }
    const listaParametri variabili = variabiliDi(funzione);
    auto* nuova = qobject_cast<chiamata*>(pannello->sostituisciConClasse(nome, &chiamata::staticMetaObject));
    if (!nuova)
        return nullptr;
    nuova->setFunzione(funzione);
    // The first variable by name: the call keeps it should the function gain another.
    argomentoChiamata* argomento = nuova->aggiungiArgomento(variabili.vuota() ? nullptr : variabili.voce(0).formula.data());
    if (veskOBJ* posto = argomento->espressione())
        pannello->selezionaOggetto(posto);
    return nuova;
}
