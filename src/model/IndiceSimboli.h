#pragma once

#include <QList>
#include <QString>

#include <functional>

class TNome;
class VeskPanel;
class insiemeCalcolato;
class veskOBJ;

// Who shows which symbol, for every page of the process: the symbols by their (name, index)
// pair, the panels whose symbol each one is, and the computed sets that have listed each panel.
// A set answers "is this pair taken?" and "whose line must be redone?" from here instead of
// walking all its members, which made building a large set quadratic.
// Only the places that change these facts keep it: TNome (its pair, its life), VeskPanel (its
// symbol, its life) and the sets (their members).
namespace IndiceSimboli {

// The symbol's pair is now its current one; prima is the pair it was filed under. A symbol
// starts with the empty pair, which is never filed.
void coppiaCambiata(TNome* simbolo, const QString& nomePrima, const QString& indicePrima);
void simboloDistrutto(TNome* simbolo);

// The panel's symbol changed from prima to dopo (either may be null or no TNome).
void simboloDelPannello(VeskPanel* pannello, const veskOBJ* prima, veskOBJ* dopo);
void elencatoIn(const VeskPanel* pannello, insiemeCalcolato* insieme);
void pannelloDistrutto(const VeskPanel* pannello, const veskOBJ* simbolo);

// Whether condizione holds for a panel whose symbol shows exactly this pair (case-sensitive);
// never for the empty pair.
bool qualchePannelloCon(const QString& nome, const QString& indice, const std::function<bool(VeskPanel*)>& condizione);
QList<VeskPanel*> pannelliCon(const TNome* simbolo);
// Every set that has listed the panel and still exists (it may have dropped it since).
QList<insiemeCalcolato*> insiemiDi(const VeskPanel* pannello);

} // namespace IndiceSimboli
