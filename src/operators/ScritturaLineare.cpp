#include "operators/ScritturaLineare.h"

#include "model/TNome.h"
#include "model/VeskPanel.h"
#include "model/numero.h"
#include "operators/NotazioneLineare.h"
#include "operators/Pxy.h"
#include "operators/argomentoChiamata.h"
#include "operators/chiamata.h"
#include "operators/costante.h"
#include "operators/dominio.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/funzioneUnaria.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "operators/ottimizza.h"

#include <QStringList>

namespace {

// How tightly each written form binds, as the reader groups them.
enum Forza { somme = 1, prodotti = 2, potenze = 4, atomi = 5 };

struct Scritto {
    QString testo;
    int forza = atomi;
};

Scritto scrivi(const veskOBJ* o);

QString tra(const Scritto& s, bool parentesi)
{
    return parentesi ? u'(' + s.testo + u')' : s.testo;
}

QString simboloDi(const VeskPanel* pannello)
{
    auto* simbolo = pannello ? qobject_cast<TNome*>(pannello->nome()) : nullptr;
    return simbolo ? scriviNome(simbolo->nome(), simbolo->indice()) : QString();
}

// A call whose function is gone writes a name that reads back as an unknown function.
Scritto scriviChiamata(const chiamata* c)
{
    QStringList argomenti;
    for (const argomentoChiamata* a : c->argomenti()) {
        const QString valore = scrivi(a->espressione()).testo;
        // A variable deleted since writes a name that reads back as an unknown one.
        const QString variabile = a->perVariabile() && !a->variabile() ? QStringLiteral("?") : simboloDi(a->variabile());
        argomenti.append(variabile.isEmpty() ? valore : variabile + QStringLiteral(" = ") + valore);
    }
    const QString funzione = simboloDi(c->funzione());
    return { (funzione.isEmpty() ? QStringLiteral("?") : funzione) + u'(' + argomenti.join(QStringLiteral(", ")) + u')',
             atomi };
}

QString nomeDi(const nomeVar* n)
{
    if (const QString simbolo = simboloDi(n->PTFormula()); !simbolo.isEmpty())
        return simbolo;
    // A name whose panel is gone: what it last showed, which reads back as an unknown name.
    QString mostrato;
    for (Componente* c : n->figli()) {
        if (auto* t = qobject_cast<Testo*>(c))
            mostrato += t->s();
    }
    return mostrato.isEmpty() ? QStringLiteral("?") : mostrato;
}

bool eNumeroConTesto(const veskOBJ* o, const QString& testo)
{
    auto* n = qobject_cast<const numero*>(o);
    return n && n->s().trimmed() == testo;
}

Scritto scriviOperazione(const operazioneBase* o)
{
    const Scritto sinistro = scrivi(o->operandoSinistro());
    const Scritto destro = scrivi(o->operandoDestro());
    // -1 · x is how a minus in front is built, and reads back from "-x"; not over a plain
    // number, where "-2" would read as the number -2.
    if (o->tipo() == operazioneBase::prodotto && eNumeroConTesto(o->operandoSinistro(), QStringLiteral("-1"))
        && !(qobject_cast<const numero*>(o->operandoDestro()) && !destro.testo.startsWith(u'-')))
        return { u'-' + tra(destro, destro.forza <= prodotti), prodotti };
    const int forza = o->tipo() == operazioneBase::somma || o->tipo() == operazioneBase::differenza ? somme : prodotti;
    const char* segno = " + ";
    switch (o->tipo()) {
    case operazioneBase::differenza: segno = " - "; break;
    case operazioneBase::prodotto: segno = " * "; break;
    case operazioneBase::quoziente: segno = " / "; break;
    default: break;
    }
    // Left to right: an operand of the same strength on the right is a group of its own.
    return { tra(sinistro, sinistro.forza < forza) + QLatin1String(segno) + tra(destro, destro.forza <= forza), forza };
}

Scritto scrivi(const veskOBJ* o)
{
    if (!o)
        return { QStringLiteral("0"), atomi };
    if (auto* n = qobject_cast<const numero*>(o)) {
        const QString testo = n->s().trimmed();
        // A negative number reads as a sign in front of it, and a power after a unit would
        // be the unit's: under a power both need brackets.
        const bool conUnita = !n->unitaMemorizzata().isEmpty();
        return { testo, testo.startsWith(u'-') || conUnita ? prodotti : atomi };
    }
    if (auto* op = qobject_cast<const operazioneBase*>(o))
        return scriviOperazione(op);
    if (auto* f = qobject_cast<const funzioneUnaria*>(o)) {
        const Scritto operando = scrivi(f->operando());
        if (f->tipo() == funzioneUnaria::radiceQuadrata)
            return { QStringLiteral("sqrt(%1)").arg(operando.testo), atomi };
        const QString esponente = f->tipo() == funzioneUnaria::cubo ? QStringLiteral("^3") : QStringLiteral("^2");
        return { tra(operando, operando.forza < potenze) + esponente, potenze };
    }
    if (auto* f = qobject_cast<const funzioneTrigonometrica*>(o)) {
        static const char* const nomi[] = { "sin", "cos", "tan", "asin", "acos", "atan" };
        const int k = f->tipo() - funzioneTrigonometrica::seno;
        const char* nome = k >= 0 && k < 6 ? nomi[k] : "sin";
        return { QLatin1String(nome) + u'(' + scrivi(f->operando()).testo + u')', atomi };
    }
    if (qobject_cast<const costante*>(o))
        return { QStringLiteral("pi"), atomi };
    if (auto* p = qobject_cast<const Pxy*>(o))
        return { u'(' + scrivi(p->op1()).testo + QStringLiteral(", ") + scrivi(p->op2()).testo + u')', atomi };
    if (auto* d = qobject_cast<const dominio*>(o))
        return { QStringLiteral("R[") + scrivi(d->estremoInferiore()).testo + QStringLiteral(", ")
                     + scrivi(d->estremoSuperiore()).testo + u']',
                 atomi };
    if (auto* n = qobject_cast<const nomeVar*>(o))
        return { nomeDi(n), atomi };
    if (auto* c = qobject_cast<const chiamata*>(o))
        return scriviChiamata(c);
    if (qobject_cast<const ottimizza*>(o))
        return { QStringLiteral("max(") + scrivi(comeOggetto(o->figlio(0))).testo + u')', atomi };
    return { QStringLiteral("?"), atomi };
}

} // namespace

QString scriviLineare(const veskOBJ* espressione)
{
    return scrivi(espressione).testo;
}
