#pragma once

#include <QByteArray>
#include <QList>

class Componente;
class Controllo;
class TPannelloEsterno;
struct QMetaObject;

// Reads a document into the existing page: the root record fills the page itself, every
// nested record becomes a component owned by the page. References are resolved once every
// component exists, then every component read gets its Loaded call in creation order.
// Throws ErroreStream with the message to show; what was read before an error stays on
// the page.
void leggiDocumento(const QByteArray& dati, TPannelloEsterno* pagina);

// Reads one component tree written by scriviFrammento into the page, as what is pasted comes
// from anywhere: the root must be of class ammessa or derive from it, every record below it as
// well or be a math object (a panel brings its own), every record but the root must hang
// from another one so that they make one tree under the root, and outside
// the fragment only panels of the page may be named. All of it is read and checked before
// any reference is applied; the root's own padre is left to the caller, which gives it its
// place. Every component gets a fresh automatic name, and references between the pasted
// components follow them, so a fragment can be read next to the very components it was copied
// from. Throws ErroreStream with the message to show, and then leaves nothing on the page.
Componente* leggiFrammento(const QByteArray& dati, TPannelloEsterno* pagina, Controllo* genitoreVisivo,
                           const QMetaObject& ammessa);

// Reads fragments written by scriviFrammento back under the names they were written with,
// as the page's own components: how the editing history puts panels back. References are
// resolved once all fragments are read. A component of the page that took one of those names
// in the meantime gets a fresh one. All or nothing: on an error nothing read stays.
QList<Componente*> leggiFrammentiConNomi(const QList<QByteArray>& frammenti, TPannelloEsterno* pagina);
