#pragma once

#include <QString>

class Componente;

// How deep the logical tree of a page may go. Calculation, measuring, painting and the
// destruction of an expression all recurse through it, so a tree of any depth would end the
// program on its stack; no worksheet needs more than a few dozen levels.
constexpr int profonditaMassimaAlbero = 1000;

// The level of x in its tree: one for a component right on the page or without a padre, one
// more for every component above it but the page; the page itself is at level 0. Counts no
// further than just past the limit.
int livelloNellAlbero(const Componente* x);
// How many levels x and everything under it take: one for a component without children.
int livelliDelSottoalbero(const Componente* x);

// The one check for every way a tree enters the page (a document or a fragment read, a
// command, a paste): whether a component may stand at that level.
bool livelloAmmesso(int livello);
QString messaggioAlberoTroppoProfondo();
