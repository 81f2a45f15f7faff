#pragma once

#include <QList>
#include <QString>

#include <utility>

struct QMetaObject;

// One kind of panel the user can make, and where the program offers it.
struct TipoPannello {
    const QMetaObject* classe = nullptr;
    // The object-bar command that makes one beside a computed set (0: none), with the name
    // its tooltip shows and its picture.
    int comando = 0;
    QString nomeComando {};
    QString icona {};
    // Its place on a computed set's bar, from 1; 0 where the bar does not offer it, though the
    // set still carries the command out.
    int postoNellaBarra = 0;
    // The tag of its entry in the context menu's "Oggetti" and in the menu bar's "oggetti",
    // which list the kinds by tag; 0 where the menus do not offer it. The caption carries
    // its accelerator.
    int voceMenu = 0;
    QString didascalia {};
};

// The catalogue of the kinds of panels. Each folder registers its own kinds at start-up, in
// one line each; the computed set's bar, the menus and the command names read them here, so
// that the model never names a class that lives above it.
namespace CatalogoPannelli {

// Registers the class for documents and the kind's command as well. Registering a class
// again replaces its entry.
void registra(const TipoPannello& tipo);
template <class T>
void registra(TipoPannello tipo)
{
    tipo.classe = &T::staticMetaObject;
    registra(std::as_const(tipo));
}
// Takes a kind out of the catalogue, and its command with it (its class stays known to
// documents).
void togli(const QMetaObject* classe);

// In the order of registration.
const QList<TipoPannello>& tipi();
// What a computed set's bar offers, in the order of their places.
QList<TipoPannello> nellaBarraInsieme();
// What the menus offer, in the order of their tags.
QList<TipoPannello> neiMenu();
// None when no kind has that command or that tag.
const TipoPannello* perComando(int comando);
const TipoPannello* perVoceMenu(int voce);

} // namespace CatalogoPannelli
