/*
 * Keeps a page's components in a vector where each one stores its own index, so forgetting one
 * checks and clears that slot directly. Gaps at the end are trimmed at once, and compatta rewrites
 * the vector and every stored index once the gaps exceed both 64 and the living count.
 */
#include "model/RegistroComponenti.h"

#include "model/Componente.h"

void RegistroComponenti::registra(Componente* c)
{
    c->m_postoNelRegistro = qsizetype(m_posti.size());
    m_posti.push_back(c);
}

bool RegistroComponenti::dimentica(Componente* c)
{
    const qsizetype posto = c->m_postoNelRegistro;
    // A stale index or a component of another page fails this check, and the list is left
    // untouched.
    if (posto < 0 || posto >= qsizetype(m_posti.size()) || m_posti[size_t(posto)] != c)
        return false;
    c->m_postoNelRegistro = -1;
    m_posti[size_t(posto)] = nullptr;
    ++m_vuoti;
    // Documents close newest first: trimming the end keeps ultimo() at hand.
    while (!m_posti.empty() && !m_posti.back()) {
        m_posti.pop_back();
        --m_vuoti;
    }
    if (m_vuoti > 64 && m_vuoti > numero())
        compatta();
    return true;
}

QList<Componente*> RegistroComponenti::tutti() const
{
    QList<Componente*> risultato;
    risultato.reserve(numero());
    for (Componente* c : m_posti) {
        if (c)
            risultato.append(c);
    }
    return risultato;
}

void RegistroComponenti::compatta()
{
    size_t libero = 0;
    for (Componente* c : m_posti) {
        if (!c)
            continue;
        c->m_postoNelRegistro = qsizetype(libero);
        m_posti[libero++] = c;
    }
    m_posti.resize(libero);
    m_vuoti = 0;
}
