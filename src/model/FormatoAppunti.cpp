/*
 * Holds the two clipboard functions the document stream installs. Until installa runs, scrivi
 * returns empty bytes and leggi returns null.
 */
#include "model/FormatoAppunti.h"

namespace {

FormatoAppunti::Scrittura scritturaInstallata = nullptr;
FormatoAppunti::Lettura letturaInstallata = nullptr;

} // namespace

namespace FormatoAppunti {

void installa(Scrittura scrittura, Lettura lettura)
{
    // A later call replaces both functions together.
    scritturaInstallata = scrittura;
    letturaInstallata = lettura;
}

QByteArray scrivi(Componente* radice)
{
    return scritturaInstallata ? scritturaInstallata(radice) : QByteArray();
}

Componente* leggi(const QByteArray& dati, TPannelloEsterno* pagina, Controllo* genitoreVisivo, const QMetaObject& ammessa)
{
    return letturaInstallata ? letturaInstallata(dati, pagina, genitoreVisivo, ammessa) : nullptr;
}

} // namespace FormatoAppunti
