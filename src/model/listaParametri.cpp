/*
 * Implements the parameter list's lookups and edits, keyed by formula pointer, the refresh of each
 * entry's interval from its formula, and the "( t , u )" display of the parameters. Entries are
 * found by a linear scan of m_voci, so impostaParametro appends only when no entry holds that
 * formula, and aggiungiVociDi builds on it. mostraParametri first asks parametriMostrati whether
 * the target already shows exactly these names, so an unchanged display is not rebuilt.
 */
#include "model/listaParametri.h"

#include "model/TNome.h"
#include "model/VeskPanel.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"

namespace {

// A bound that is not a number reads as 0, as minimo and massimo promise.
double comeRealeOZero(const Valore& v)
{
    return v.isNumero() ? v.comeReale() : 0.0;
}

// False for a null component or one that is not a Testo, so a missing or foreign child fails the
// comparison.
bool eTestoCon(const Componente* c, const QString& testo)
{
    auto* t = qobject_cast<const Testo*>(c);
    return t && t->s() == testo;
}

} // namespace

double listaParametri::minimo(int i) const
{
    return comeRealeOZero(m_voci.at(i).minimo);
}

double listaParametri::massimo(int i) const
{
    return comeRealeOZero(m_voci.at(i).massimo);
}

// Linear search by pointer identity; answers -1 when absent.
int listaParametri::indiceDi(const VeskPanel* formula) const
{
    for (int i = 0; i < m_voci.size(); ++i) {
        if (m_voci.at(i).formula.data() == formula)
            return i;
    }
    return -1;
}

int listaParametri::impostaParametro(VeskPanel* formula, const Valore& v)
{
    int i = indiceDi(formula);
    if (i < 0) {
        // A new entry starts with an interval of 0 to 0; aggiornaEstremi gives it the formula's
        // own.
        m_voci.append(parametroAttuale { formula, Valore(), Valore(0.0), Valore(0.0) });
        i = int(m_voci.size()) - 1;
    }
    m_voci[i].valore = v;
    return i;
}

void listaParametri::togli(const VeskPanel* formula)
{
    // Removes every entry of this formula, not just the first.
    m_voci.removeIf([formula](const parametroAttuale& p) { return p.formula.data() == formula; });
}

void listaParametri::aggiungiVociDi(const listaParametri& altra)
{
    for (const parametroAttuale& p : altra.m_voci) {
        // Through impostaParametro an entry already here takes altra's value instead of being
        // duplicated; its interval is then replaced by altra's.
        const int i = impostaParametro(p.formula.data(), p.valore);
        m_voci[i].minimo = p.minimo;
        m_voci[i].massimo = p.massimo;
    }
}

void listaParametri::aggiornaEstremi()
{
    for (parametroAttuale& p : m_voci) {
        Valore minimo(0.0);
        Valore massimo(0.0);
        // Both bounds are reset when the formula is gone or its interval cannot be computed, so
        // whatever estremiDominio wrote before failing is not kept.
        if (!p.formula || !p.formula->estremiDominio(minimo, massimo)) {
            minimo = Valore(0.0);
            massimo = Valore(0.0);
        }
        p.minimo = minimo;
        p.massimo = massimo;
    }
}

bool listaParametri::parametriMostrati(const veskOBJ* target) const
{
    // An empty display never matches (2n + 1 children for no parameters is one child that
    // would be both "(" and ")"): it is rebuilt, which gives it its row style.
    const int n = numero();
    if (n == 0 || target->numeroFigli() != 2 * n + 1)
        return false;
    if (!eTestoCon(target->figlio(0), QStringLiteral("(")) || !eTestoCon(target->figlio(2 * n), QStringLiteral(")")))
        return false;
    // Children alternate: index 0 is "(", each even index 2i for i > 0 a comma, odd index 2i + 1
    // the name of entry i. For two entries: "(" a "," b ")", five children, 2·2 + 1.
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !eTestoCon(target->figlio(2 * i), QStringLiteral(",")))
            return false;
        auto* nome = m_voci.at(i).formula ? qobject_cast<TNome*>(m_voci.at(i).formula->nome()) : nullptr;
        auto* mostrato = qobject_cast<const veskOBJ*>(target->figlio(2 * i + 1));
        // An entry whose formula is gone or has no TNome name fails the match, so the display is
        // rebuilt.
        if (!nome || !mostrato || !nome->nomeMostrato(mostrato))
            return false;
    }
    return true;
}

void listaParametri::mostraParametri(veskOBJ* target) const
{
    if (!target || parametriMostrati(target))
        return;
    // The style is set before the children go, so an empty list still ends with the row style.
    target->SetStile(tabellaStili::voce(Stile::OrizzCentr));
    target->cancellaFigli();
    if (vuota())
        return;
    TPannelloEsterno* pagina = target->owner();
    Testo::creaTesto(pagina, QStringLiteral("("), target);
    for (int i = 0; i < numero(); ++i) {
        if (i > 0)
            Testo::creaTesto(pagina, QStringLiteral(","), target);
        auto* contenitore = veskOBJ::creaFiglio<veskOBJ>(pagina, target);
        // An entry without a TNome name still keeps its container, so the children stay at 2n + 1.
        if (auto* nome = m_voci.at(i).formula ? qobject_cast<TNome*>(m_voci.at(i).formula->nome()) : nullptr)
            nome->mostraNome(contenitore);
    }
    Testo::creaTesto(pagina, QStringLiteral(")"), target);
}
