#pragma once

#include <QString>

class VeskPanel;

// Why a calculation gave no value. A computed set collects the reason while it refreshes one
// member's result, and the member keeps it beside its "err" for the status line and the
// command-line results. Only the first reason met in a calculation is kept: it is the one
// nearest the cause.
namespace MotivoErrore {

// Marks one panel's calculation while it lives. A panel met again while it is still being
// calculated closes a circle of references, named from the stack of these marks.
class PannelloInCalcolo {
public:
    explicit PannelloInCalcolo(const VeskPanel* pannello);
    ~PannelloInCalcolo();
    PannelloInCalcolo(const PannelloInCalcolo&) = delete;
    PannelloInCalcolo& operator=(const PannelloInCalcolo&) = delete;
};

// pannello was asked for its value while still being calculated: "riferimento circolare:
// a → b → a", from its own mark to the innermost one and back.
void cicloA(const VeskPanel* pannello);
// An error met on the way and turned into Null where it happened.
void segnala(const QString& messaggio);
// The reason kept since the last call, which starts the next collection.
QString prendi();

// The symbol a message names a panel by (TNome::simbolo); the component's name for a panel
// without a symbol.
QString simboloDi(const VeskPanel* pannello);

} // namespace MotivoErrore
