#include "app/NomiComandi.h"

#include <QHash>

namespace NomiComandi {

QString nome(int codice)
{
    static const QHash<int, QString> nomi = {
        { 109, QStringLiteral("somma") },
        { 113, QStringLiteral("differenza") },
        { 114, QStringLiteral("prodotto") },
        { 115, QStringLiteral("frazione") },
        { 121, QStringLiteral("funzione trigonometrica") },
        { 123, QStringLiteral("coppia (x, y)") },
        { 139, QStringLiteral("integrale") },
        { 140, QStringLiteral("massimo") },
        { 148, QStringLiteral("quadrato") },
        { 149, QStringLiteral("cubo") },
        { 150, QStringLiteral("radice quadrata") },
        { 151, QStringLiteral("pi greco") },
        { 160, QStringLiteral("seno") },
        { 161, QStringLiteral("coseno") },
        { 162, QStringLiteral("tangente") },
        { 163, QStringLiteral("arcoseno") },
        { 164, QStringLiteral("arcocoseno") },
        { 165, QStringLiteral("arcotangente") },
        { 205, QStringLiteral("contenitore") },
        { 131, QStringLiteral("nuova equazione") },
        { 133, QStringLiteral("nuova legge di moto") },
        { 135, QStringLiteral("nuovo grafico") },
        { 137, QStringLiteral("nuova camma") },
        { 141, QStringLiteral("nuovo blocco di funzioni") },
        { 99, QStringLiteral("nuova equazione composta di prova") },
        { 30, QStringLiteral("variabile reale") },
        { 36, QStringLiteral("equazione") },
        { 29, QString() },
    };
    const auto trovato = nomi.constFind(codice);
    if (trovato != nomi.constEnd())
        return *trovato;
    return QStringLiteral("comando %1").arg(codice);
}

} // namespace NomiComandi
