#pragma once

#include <QString>

#include <functional>

class Componente;

// Which columns a debug echo line carries; the name column is always there.
struct InterruttoriDebug {
    bool owner = false;
    bool tipo = false;
    bool padre = false;
    bool gruppo = false;
    bool posizione = false;
    bool messaggio = false;
};

// Worksheet code reports events here; the debug window, while it exists, decides whether and
// how to show them. Without a window the echo costs one empty check.
namespace EchoDebug {

using Destinazione = std::function<void(const Componente* oggetto, const QString& posizione,
                                        const QString& messaggio)>;

// Installs the receiver of every echo and answers a token for removing it again; a later
// installation replaces an earlier one.
int installaDestinazione(Destinazione destinazione);
// Removes the receiver only when it is still the one the token names.
void rimuoviDestinazione(int token);

// The class name as the echo shows it: characters 8 to 27 dropped, so names of up to 27
// characters keep their first seven.
QString classeAbbreviata(const QString& nomeClasse);
// One echo line for oggetto with the columns the switches ask for.
QString rigaDebug(const Componente* oggetto, const QString& posizione, const QString& messaggio,
                  const InterruttoriDebug& interruttori);

} // namespace EchoDebug

void echoDebug(const Componente* oggetto, const QString& posizione, const QString& messaggio);
