#include "operators/operazioneBase.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/StileTesto.h"
#include "values/AritmeticaValori.h"
#include "values/ErroreUnita.h"
#include "model/MotivoErrore.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "model/Testo.h"
#include "model/numero.h"

#include <algorithm>

namespace {

constexpr int figliSenzaParentesi = 3;
constexpr int parentesiTonde = 1;

QString testoDelSegno(int tipo)
{
    switch (tipo) {
    case operazioneBase::somma:
        return QStringLiteral(" + ");
    case operazioneBase::differenza:
        return QStringLiteral(" - ");
    case operazioneBase::prodotto:
        // A middle dot: two numbers side by side read as one (2 3 as twenty-three).
        return QStringLiteral(" \u00B7 ");
    default:
        return QString();
    }
}

} // namespace

operazioneBase::operazioneBase(TPannelloEsterno* owner)
    : operazione(owner)
{
}

void operazioneBase::Loaded()
{
    operazione::Loaded();
    riconosciParentesi(figliSenzaParentesi);
    // Documents from earlier versions wrote a product as a blank and left a subtracted sum or
    // difference bare: the sign and the brackets follow today's notation.
    if (auto* segno = qobject_cast<Testo*>(testoOperatore()))
        segno->setS(testoDelSegno(m_tipo));
    aggiornaParentesi();
}

void operazioneBase::creaFigli()
{
    numero::creaNumero(owner(), this);
    Testo::creaTesto(owner(), QString(), this);
    numero::creaNumero(owner(), this);
}

void operazioneBase::inserisciComandi()
{
    operazione::inserisciComandi();
    offriComandi({ Comando::Contenitore });
}

void operazioneBase::setTipo(int tipo)
{
    if (tipo != somma && tipo != differenza && tipo != prodotto && tipo != quoziente)
        return;
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    // While a document is read the children do not exist yet and come with their own texts.
    if (figli().isEmpty())
        return;
    if (auto* segno = qobject_cast<Testo*>(testoOperatore()))
        segno->setS(testoDelSegno(tipo));
    SetStile(tipo == quoziente ? Stile::Divisione : Stile::OrizzCentr);
    // A new kind computes something else: a value cached under the old kind must go.
    segnaModifica(this, valoreDaRicalcolare);
}

int operazioneBase::priorita() const
{
    switch (m_tipo) {
    case somma:
    case differenza:
        return 1;
    case prodotto:
    case quoziente:
        return 2;
    default:
        return 0;
    }
}

void operazioneBase::aggiornaParentesi()
{
    // A fraction bar already groups its operands: a quotient never carries brackets, not even
    // those it had as a sum before its kind changed.
    if (m_tipo == quoziente) {
        togliParentesi();
        return;
    }
    // Equal priorities need no brackets except here: a - (b + c) is not a - b + c.
    auto* sopra = qobject_cast<operazioneBase*>(padre());
    if (sopra && sopra->tipo() == differenza && sopra->operandoDestro() == this && priorita() == sopra->priorita()) {
        aggiungiParentesi(parentesiTonde);
        return;
    }
    operazione::aggiornaParentesi();
}

void operazioneBase::valore(listaParametri* parametri, Valore& risultato)
{
    const Valore sinistro = valoreDi(operandoSinistro(), parametri);
    const Valore destro = valoreDi(operandoDestro(), parametri);
    OperazioneAritmetica op;
    switch (m_tipo) {
    case somma: op = OperazioneAritmetica::somma; break;
    case differenza: op = OperazioneAritmetica::differenza; break;
    case prodotto: op = OperazioneAritmetica::prodotto; break;
    case quoziente: op = OperazioneAritmetica::quoziente; break;
    default: return;
    }
    if (!sinistro.isVuotoONull() && !destro.isVuotoONull() && lunghezzeDiverse(sinistro, destro) && owner())
        owner()->host().beep();
    try {
        risultato = combinaValori(op, sinistro, destro);
    } catch (const ErroreUnita& errore) {
        // The operands are told in the message: the reason the result shows beside its "err".
        MotivoErrore::segnala(errore.messaggio());
        risultato = Valore::null();
    }
}

void operazioneBase::disegna(Canvas& canvas)
{
    operazione::disegna(canvas);
    if (m_tipo == quoziente)
        disegnaLineaDiFrazione(canvas);
}

void operazioneBase::disegnaLineaDiFrazione(Canvas& canvas)
{
    veskOBJ* numeratore = operandoSinistro();
    veskOBJ* spazio = testoOperatore();
    veskOBJ* denominatore = operandoDestro();
    if (!numeratore || !spazio || !denominatore)
        return;
    // The empty operator text keeps a line's height between the operands; one bar through its
    // middle, across the wider operand, reads as a fraction where two lines hugging the
    // operands would read as an equals sign.
    const int sinistra = std::min(numeratore->rettangolo().Left, denominatore->rettangolo().Left);
    const int destra = std::max(numeratore->rettangolo().Right, denominatore->rettangolo().Right);
    const int y = spazio->rettangolo().Top + spazio->altezza() / 2;
    applicaStile(canvas);
    canvas.muoviA(sinistra, y);
    canvas.lineaA(destra, y);
}
