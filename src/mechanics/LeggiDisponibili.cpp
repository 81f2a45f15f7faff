/*
 * Maps between law names, Legge numbers and segment classes. leggeDelNome turns a text from the
 * table into a number. creaTratto makes a fresh segment of that law. eDellaLegge tells whether an
 * existing segment already belongs to a law, so a caller can keep the segment instead of replacing
 * it.
 */
#include "mechanics/LeggiDisponibili.h"

#include "mechanics/SinusoideModificata.h"
#include "mechanics/leggeValvola.h"
#include "mechanics/trapeziaGeneralizzata.h"
#include "mechanics/trapeziaModificata.h"

#include <typeinfo>

namespace LeggiDisponibili {

QStringList nomi()
{
    return {QStringLiteral("trapezia modificata"), QStringLiteral("sinusoide modificata"),
        QStringLiteral("trapezia generalizzata"), QStringLiteral("legge per valvola")};
}

Legge leggeDelNome(const QString& nome)
{
    // The list is built once. Position i gives law i + 1, so "Sinusoide Modificata" matches index
    // 1 and yields 2.
    static const QStringList elenco = nomi();
    for (int i = 0; i < elenco.size(); ++i) {
        if (elenco.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return Legge(i + 1);
    }
    // An unknown or empty text gives nessuna.
    return nessuna;
}

std::unique_ptr<tratto> creaTratto(Legge legge)
{
    switch (legge) {
    case trapeziaModificata:
        return std::make_unique<::trapeziaModificata>();
    case sinusoideModificata:
        return std::make_unique<SinusoideModificata>();
    case trapeziaGeneralizzata:
        return std::make_unique<::trapeziaGeneralizzata>();
    case valvola:
        return std::make_unique<leggeValvola>();
    case nessuna:
        break;
    }
    // nessuna, and any value outside the enum, give a null pointer.
    return nullptr;
}

bool eDellaLegge(const tratto& segmento, Legge legge)
{
    // Equality of type_info matches one class exactly; a class derived from the law's class does
    // not count.
    const std::type_info& classe = typeid(segmento);
    switch (legge) {
    case trapeziaModificata:
        return classe == typeid(::trapeziaModificata);
    case sinusoideModificata:
        return classe == typeid(SinusoideModificata);
    case trapeziaGeneralizzata:
        return classe == typeid(::trapeziaGeneralizzata);
    case valvola:
        return classe == typeid(leggeValvola);
    case nessuna:
        break;
    }
    return false;
}

} // namespace LeggiDisponibili
