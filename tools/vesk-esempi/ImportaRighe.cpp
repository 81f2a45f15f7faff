/*
 * Imports formula lines into the page's first set, throwing the import's error as
 * std::runtime_error, otherwise recalculating the page.
 */
#include "Esempi.h"

#include "Generatori.h"

#include "formulas/FormulaDaTesto.h"

#include <stdexcept>

void importaRighe(TPannelloEsterno& pagina, const QString& righe)
{
    if (const std::optional<QString> errore = importaFormule(primoInsieme(pagina), righe))
        throw std::runtime_error(errore->toStdString());
    ciclo(pagina);
}
