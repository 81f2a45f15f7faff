#pragma once

#include <Qt>

// The virtual-key code a panel expects for a Qt key: letters as capitals 65-90, main-row
// digits 48-57, keypad digits 96-105 and keypad * + - . / as 106, 107, 109, 110, 111, the
// main keyboard's + (or =), - and . as 187, 189, 190, Enter 13, F3 114, space 32.
// 0 for keys that stand for no text (modifiers, arrows, other function keys): the panels
// would turn them into stray characters.
int codiceTastoVirtuale(int tastoQt, Qt::KeyboardModifiers modificatori);
