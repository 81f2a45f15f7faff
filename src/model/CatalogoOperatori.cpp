/*
 * Keeps the operator commands as one list of number ranges, each with the class that builds the
 * operator; registra adds or replaces by range and perComando finds the entry for one number. The
 * list is a function-local static shared by both.
 */
#include "model/CatalogoOperatori.h"

#include "model/RegistroClassi.h"

#include <QList>

#include <algorithm>

namespace {

QList<ComandoOperatore>& tabella()
{
    static QList<ComandoOperatore> comandi;
    return comandi;
}

} // namespace

namespace CatalogoOperatori {

void registra(const ComandoOperatore& comando)
{
    if (!comando.classe)
        return;
    RegistroClassi::registra(comando.classe);
    QList<ComandoOperatore>& comandi = tabella();
    // The same range registered again (start-up run twice) replaces the entry.
    const auto stesso = std::find_if(comandi.begin(), comandi.end(), [&comando](const ComandoOperatore& c) {
        // Only an identical pair of ends counts as the same range; an overlapping range is
        // appended as a separate entry.
        return c.primo == comando.primo && c.ultimo == comando.ultimo;
    });
    if (stesso != comandi.end())
        *stesso = comando;
    else
        comandi.append(comando);
}

const ComandoOperatore* perComando(int codice)
{
    const QList<ComandoOperatore>& comandi = tabella();
    // Both ends count: a range 160..165 answers 160 and 165 alike. Where ranges overlap, the one
    // registered first is found.
    const auto it = std::find_if(comandi.cbegin(), comandi.cend(),
                                 [codice](const ComandoOperatore& c) { return codice >= c.primo && codice <= c.ultimo; });
    // The pointer leads into the list, so it holds only until the list next grows or changes.
    return it == comandi.cend() ? nullptr : &*it;
}

} // namespace CatalogoOperatori
