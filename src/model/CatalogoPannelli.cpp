/*
 * Keeps the panel kinds in one list in registration order, keyed by their meta-object. registra
 * also passes the class to RegistroClassi and the kind's command to CatalogoComandi, and togli
 * takes that command back out. The lookups answer the first kind that matches; the bar and menu
 * listings filter the list into a copy and sort it by place or tag.
 */
#include "model/CatalogoPannelli.h"

#include "model/CatalogoComandi.h"
#include "model/RegistroClassi.h"

#include <QMetaObject>

#include <algorithm>

namespace {

QList<TipoPannello>& tabella()
{
    static QList<TipoPannello> tipi;
    return tipi;
}

template <class Condizione>
const TipoPannello* primo(Condizione condizione)
{
    const QList<TipoPannello>& tipi = tabella();
    const auto it = std::find_if(tipi.cbegin(), tipi.cend(), condizione);
    return it == tipi.cend() ? nullptr : &*it;
}

template <class Scelta, class Chiave>
QList<TipoPannello> ordinati(Scelta scelta, Chiave chiave)
{
    QList<TipoPannello> scelti;
    std::copy_if(tabella().cbegin(), tabella().cend(), std::back_inserter(scelti), scelta);
    // stable_sort keeps registration order among kinds with an equal key, so two kinds both at
    // place 2 appear in the order they were registered.
    std::stable_sort(scelti.begin(), scelti.end(),
                     [chiave](const TipoPannello& a, const TipoPannello& b) { return chiave(a) < chiave(b); });
    return scelti;
}

} // namespace

namespace CatalogoPannelli {

void registra(const TipoPannello& tipo)
{
    // A kind without a class is dropped without touching either of the other catalogues.
    if (!tipo.classe)
        return;
    RegistroClassi::registra(tipo.classe);
    // Command 0 means none, so such a kind adds no entry to CatalogoComandi.
    if (tipo.comando != 0)
        CatalogoComandi::registra(tipo.comando, tipo.nomeComando, tipo.icona);
    QList<TipoPannello>& tipi = tabella();
    const auto stesso = std::find_if(tipi.begin(), tipi.end(), [&tipo](const TipoPannello& t) { return t.classe == tipo.classe; });
    if (stesso != tipi.end())
        *stesso = tipo;
    else
        tipi.append(tipo);
}

void togli(const QMetaObject* classe)
{
    // Each kind removed also drops its command number from CatalogoComandi; RegistroClassi keeps
    // the class.
    tabella().removeIf([classe](const TipoPannello& t) {
        if (t.classe != classe)
            return false;
        if (t.comando != 0)
            CatalogoComandi::togli(t.comando);
        return true;
    });
}

const QList<TipoPannello>& tipi()
{
    return tabella();
}

QList<TipoPannello> nellaBarraInsieme()
{
    return ordinati([](const TipoPannello& t) { return t.postoNellaBarra > 0; },
                    [](const TipoPannello& t) { return t.postoNellaBarra; });
}

QList<TipoPannello> neiMenu()
{
    return ordinati([](const TipoPannello& t) { return t.voceMenu > 0; },
                    [](const TipoPannello& t) { return t.voceMenu; });
}

const TipoPannello* perComando(int comando)
{
    // 0 marks kinds without a command, so looking up 0 would match the first of them; it answers
    // none instead.
    if (comando == 0)
        return nullptr;
    return primo([comando](const TipoPannello& t) { return t.comando == comando; });
}

const TipoPannello* perVoceMenu(int voce)
{
    // Same reason as for commands: 0 marks kinds the menus do not offer.
    if (voce == 0)
        return nullptr;
    return primo([voce](const TipoPannello& t) { return t.voceMenu == voce; });
}

const TipoPannello* perClasse(const QMetaObject* classe)
{
    if (!classe)
        return nullptr;
    return primo([classe](const TipoPannello& t) { return t.classe == classe; });
}

} // namespace CatalogoPannelli
