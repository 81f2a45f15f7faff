#include "operators/funzioneTrigonometrica.h"

#include "model/EchoDebug.h"
#include "model/MotivoErrore.h"
#include "model/SegnaModifica.h"
#include "platform/StileTesto.h"
#include "values/AritmeticaGrandezze.h"
#include "values/ErroreCalcolo.h"
#include "model/Testo.h"
#include "model/numero.h"

#include <cmath>

namespace {

constexpr int stileNomeFunzione = 25;

bool eFunzione(int tipo)
{
    return tipo >= funzioneTrigonometrica::seno && tipo <= funzioneTrigonometrica::arcotangente;
}

// The name as shown, followed by the blank that separates it from the operand.
QString nomeFunzione(int tipo)
{
    static const char* const nomi[] = { "sin ", "cos ", "tan ", "asin ", "acos ", "atan " };
    return QString::fromLatin1(nomi[tipo - funzioneTrigonometrica::seno]);
}

} // namespace

funzioneTrigonometrica::funzioneTrigonometrica(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(Stile::Operazione);
}

void funzioneTrigonometrica::creaFigli()
{
    Testo::creaTesto(owner(), QString(), this)->SetStile(stileNomeFunzione);
    numero::creaNumero(owner(), this);
    setTipo(seno);
}

void funzioneTrigonometrica::inserisciComandi()
{
    offriComandi({ seno, coseno, tangente, arcoseno, arcocoseno, arcotangente });
    operazione::inserisciComandi();
}

bool funzioneTrigonometrica::eseguiComando(int comando)
{
    if (!eFunzione(comando))
        return false;
    setTipo(comando);
    return true;
}

void funzioneTrigonometrica::setTipo(int tipo)
{
    m_tipo = tipo;
    // A document brings the name text back with the children.
    if (inCaricamento())
        return;
    if (eFunzione(tipo)) {
        if (auto* nome = qobject_cast<Testo*>(testoNome()))
            nome->setS(nomeFunzione(tipo));
    }
    segnaModifica(this, tutteLeModifiche);
}

int funzioneTrigonometrica::priorita() const
{
    return eFunzione(m_tipo) ? 3 : 0;
}

void funzioneTrigonometrica::valore(listaParametri* parametri, Valore& risultato)
{
    double x = 0;
    try {
        const Valore argomento = valoreDi(operando(), parametri);
        if (argomento.isVuotoONull()) {
            risultato = Valore::null();
            return;
        }
        if (!eFunzione(m_tipo))
            return;
        richiediAngoloONumero(argomento, nomeFunzione(m_tipo).trimmed());
        x = argomento.comeReale();
    } catch (const ErroreCalcolo& errore) {
        // An operand with no numeric reading (a vector, a text) has no function value.
        MotivoErrore::segnala(errore.messaggio());
        echoDebug(this, QStringLiteral("funzioneTrigonometrica.funzioneDiCalcolo"),
                  QStringLiteral("** EVariantError ***"));
        risultato = Valore::null();
        return;
    }
    double y = 0;
    switch (m_tipo) {
    case seno: y = std::sin(x); break;
    case coseno: y = std::cos(x); break;
    case tangente: y = std::tan(x); break;
    // Outside -1..1 there is no arc: NaN, hence Null, rather than an error that would stop
    // the whole recalculation.
    case arcoseno: y = std::asin(x); break;
    case arcocoseno: y = std::acos(x); break;
    case arcotangente: y = std::atan2(x, 1.0); break;
    }
    risultato = realeFinito(y);
}
