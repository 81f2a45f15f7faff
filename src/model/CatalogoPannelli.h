#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

struct QMetaObject;
class VeskPanel;

// An entry the context menu offers on the panels of one kind: the panel written to a file the
// user names. The caption carries its accelerator; filtri are the file dialog's types ("CSV
// (*.csv)"); esporta writes the panel to the file in the type chosen (its index in filtri) and
// answers an empty string when done, otherwise the message to show.
struct EsportazionePannello {
    QString didascalia;
    QStringList filtri;
    std::function<QString(VeskPanel* pannello, const QString& percorso, int filtro)> esporta;
};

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
    // What the context menu offers on a panel of this kind, after its own entries.
    QList<EsportazionePannello> esportazioni {};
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
// The kind of a panel of exactly this class; none for a class that is not a kind.
const TipoPannello* perClasse(const QMetaObject* classe);

} // namespace CatalogoPannelli
