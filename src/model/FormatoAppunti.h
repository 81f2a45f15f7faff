#pragma once

#include <QByteArray>

class Componente;
class Controllo;
class TPannelloEsterno;
struct QMetaObject;

// How a component travels through the clipboard. The bytes are the document stream's, which
// lives above the model, so the stream installs the two functions when it registers the classes.
namespace FormatoAppunti {

using Scrittura = QByteArray (*)(Componente* radice);
using Lettura = Componente* (*)(const QByteArray& dati, TPannelloEsterno* pagina, Controllo* genitoreVisivo,
                                const QMetaObject& ammessa);

void installa(Scrittura scrittura, Lettura lettura);

// Empty when no format is installed.
QByteArray scrivi(Componente* radice);
// None when no format is installed; throws ErroreStream, leaving the page as it was, on bytes
// that are not a sound fragment whose root is of class ammessa, and every component below it
// as well or a math object.
Componente* leggi(const QByteArray& dati, TPannelloEsterno* pagina, Controllo* genitoreVisivo, const QMetaObject& ammessa);

} // namespace FormatoAppunti
