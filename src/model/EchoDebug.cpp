/*
 * Keeps one process-wide receiver for debug echoes and builds the text of an echo line.
 * installaDestinazione replaces the receiver and returns a new token. rimuoviDestinazione clears
 * the receiver only while that token is still the latest, so an earlier owner cannot remove a
 * later one. echoDebug forwards each event to the current receiver, if there is one. rigaDebug
 * builds a line with the columns the switches choose.
 */
#include "model/EchoDebug.h"

#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "model/Testo.h"

namespace {

struct Ricevitore {
    EchoDebug::Destinazione destinazione;
    int token = 0;
};

Ricevitore& ricevitore()
{
    // A function-local static, built on first use, so any code may echo at any time.
    static Ricevitore r;
    return r;
}

QString nomeDi(const Componente* c)
{
    return c ? c->Name() : QStringLiteral("nil");
}

// Right-aligned in at least `larghezza` characters, never cut.
QString allineato(const QString& testo, int larghezza)
{
    return QStringLiteral("%1").arg(testo, larghezza);
}

} // namespace

int EchoDebug::installaDestinazione(Destinazione destinazione)
{
    Ricevitore& r = ricevitore();
    r.destinazione = std::move(destinazione);
    // The token counts installations, so each installation returns a number no earlier one had.
    return ++r.token;
}

void EchoDebug::rimuoviDestinazione(int token)
{
    Ricevitore& r = ricevitore();
    // A stale token leaves the current receiver in place.
    if (r.token == token)
        r.destinazione = nullptr;
}

QString EchoDebug::classeAbbreviata(const QString& nomeClasse)
{
    QString abbreviata = nomeClasse;
    // Removing past the end simply truncates, so "TPannelloEsterno" (16 characters) becomes
    // "TPannel", and a name of seven characters or fewer stays whole.
    abbreviata.remove(7, 20);
    return abbreviata;
}

QString EchoDebug::rigaDebug(const Componente* o, const QString& posizione, const QString& messaggio,
                             const InterruttoriDebug& interruttori)
{
    QString riga;
    if (interruttori.owner)
        riga += QStringLiteral("owner=%1  ").arg(allineato(nomeDi(o ? o->owner() : nullptr), 6));
    if (interruttori.tipo) {
        const QString classe = o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("nil");
        riga += QStringLiteral(" tipo=%1 ").arg(allineato(classeAbbreviata(classe), 10));
    }
    riga += QStringLiteral(" nome=%1").arg(allineato(nomeDi(o), 6));
    // Panels and objects carry different columns; other components get only the common ones.
    if (auto* pannello = qobject_cast<const VeskPanel*>(o)) {
        if (interruttori.padre)
            riga += QStringLiteral("    padre=%1  ").arg(allineato(nomeDi(pannello->padre()), 6));
        if (interruttori.gruppo)
            riga += QStringLiteral("   gruppo=%1").arg(allineato(nomeDi(pannello->gruppoPannello()), 6));
    } else if (auto* oggetto = qobject_cast<const veskOBJ*>(o)) {
        if (interruttori.padre)
            riga += QStringLiteral("    padre=%1").arg(allineato(nomeDi(oggetto->padre()), 6));
        // The text column appears only for a Testo whose text is not empty.
        if (auto* testo = qobject_cast<const Testo*>(oggetto); testo && !testo->s().isEmpty())
            riga += QStringLiteral("   tx=") + testo->s();
    }
    if (!posizione.isEmpty() && interruttori.posizione)
        riga += QStringLiteral("  pos=%1 ").arg(allineato(posizione, 10));
    if (!messaggio.isEmpty() && interruttori.messaggio)
        riga += QStringLiteral("  mess=%1").arg(allineato(messaggio, 20));
    return riga;
}

void echoDebug(const Componente* oggetto, const QString& posizione, const QString& messaggio)
{
    if (!ricevitore().destinazione)
        return;
    // A copy, so a receiver that replaces itself while it writes stays alive until it returns.
    const EchoDebug::Destinazione destinazione = ricevitore().destinazione;
    destinazione(oggetto, posizione, messaggio);
}
