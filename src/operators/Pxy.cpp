/*
 * Implements the point operation, whose value is the array [x, y] taken from its two operand
 * children. Operand setters go through impostaOperando, which, while loading or before any child
 * exists, only remembers the object in m_operandiLetti. Loaded then checks those remembered
 * objects and moves them into their slots. Writing repeats both operands after the base data, and
 * reading discards those records, so the children stay the operands.
 */
#include "operators/Pxy.h"

#include "model/AlberoOperazioni.h"
#include "model/FlussoValori.h"
#include "model/Testo.h"
#include "model/numero.h"

namespace {

constexpr int parentesiTonde = 1;

// Only a number or an operation may fill an operand slot; anything else is ignored by
// impostaOperando and dropped by Loaded.
bool puoEssereOperando(const veskOBJ* o)
{
    return qobject_cast<const numero*>(o) || qobject_cast<const operazione*>(o);
}

} // namespace

Pxy::Pxy(TPannelloEsterno* owner)
    : operazione(owner)
{
}

void Pxy::creaFigli()
{
    // Without the brackets, the children are number, separator, number, so the operands sit at
    // positions 0 and 2.
    numero::creaNumero(owner(), this);
    Testo::creaTesto(owner(), QStringLiteral(" , "), this);
    numero::creaNumero(owner(), this);
    aggiungiParentesi(parentesiTonde);
}

void Pxy::aggiornaParentesi()
{
    aggiungiParentesi(parentesiTonde);
}

veskOBJ* Pxy::op1() const
{
    veskOBJ* o = figlioSenzaParentesi(posizioneSenzaParentesi(0));
    // While the child is missing, as during reading, the reference remembered by setOp1 is
    // returned instead.
    return o ? o : m_operandiLetti[0].data();
}

veskOBJ* Pxy::op2() const
{
    veskOBJ* o = figlioSenzaParentesi(posizioneSenzaParentesi(1));
    return o ? o : m_operandiLetti[1].data();
}

void Pxy::impostaOperando(int k, veskOBJ* o)
{
    // The reference cannot be placed yet, so it is only remembered, and Loaded places it later.
    if (inCaricamento() || figli().isEmpty()) {
        m_operandiLetti[k] = o;
        return;
    }
    if (!puoEssereOperando(o))
        return;
    veskOBJ* attuale = figlioSenzaParentesi(posizioneSenzaParentesi(k));
    veskOBJ* altro = figlioSenzaParentesi(posizioneSenzaParentesi(1 - k));
    // The other operand, or an object this point stands inside, cannot move here without
    // tearing the tree apart.
    if (o == attuale || o == altro || eAntenato(o, this))
        return;
    // The replaced operand is destroyed before the new one takes its slot.
    delete attuale;
    mettiAlPosto(k, o);
}

void Pxy::mettiAlPosto(int k, veskOBJ* o)
{
    // The new parent is set before the move; posizioneTraIFigli turns the bracket-free slot into
    // the real child index.
    o->SetPadre(this);
    spostaInPosizione(posizioneTraIFigli(posizioneSenzaParentesi(k)), o);
}

void Pxy::Loaded()
{
    operazione::Loaded();
    veskOBJ* letti[2] = { m_operandiLetti[0].data(), m_operandiLetti[1].data() };
    // Cleared so that op1 and op2 afterwards report only actual children.
    m_operandiLetti[0] = nullptr;
    m_operandiLetti[1] = nullptr;
    // One object cannot fill both slots, so a repeated reference is kept only as op1.
    if (letti[1] == letti[0])
        letti[1] = nullptr;
    for (veskOBJ*& o : letti) {
        if (!o || !puoEssereOperando(o) || eAntenato(o, this))
            o = nullptr;
        else if (!o->padre())
            o->SetPadre(this);
        else if (o->padre() != this)
            o = nullptr;  // another object's child stays where it is
    }
    riconosciParentesi(3);
    for (int k = 0; k < 2; ++k) {
        if (letti[k])
            mettiAlPosto(k, letti[k]);
    }
}

void Pxy::scriviAltre(ScrittoreValori& scrittore)
{
    operazione::scriviAltre(scrittore);
    for (veskOBJ* operando : { op1(), op2() }) {
        if (operando)
            scrittore.scriviComponente(operando);
    }
}

void Pxy::leggiAltre(LettoreValori& lettore)
{
    operazione::leggiAltre(lettore);
    // Skips at most two records and stops early when fewer follow, so data ending after the style
    // index reads the same way.
    for (int k = 0; k < 2 && lettore.seguonoComponenti(); ++k)
        lettore.scartaComponente();
}

void Pxy::valore(listaParametri* parametri, Valore& risultato)
{
    // Values come straight from the children, never from the remembered references.
    const Valore x = valoreDi(figlioSenzaParentesi(posizioneSenzaParentesi(0)), parametri);
    const Valore y = valoreDi(figlioSenzaParentesi(posizioneSenzaParentesi(1)), parametri);
    risultato = Valore::daLista({ x, y });
}
