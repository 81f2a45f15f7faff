/*
 * Checks `codiceTastoVirtuale` against a table of Qt keys with modifiers and the integer code each
 * one must produce.
 */
#include "view/TastiVirtuali.h"

#include <gtest/gtest.h>

namespace {

TEST(TastiVirtuali, QtKeysBecomeTheCodesThePanelsExpect)
{
    constexpr auto nessuno = Qt::NoModifier;
    constexpr auto tastierino = Qt::KeypadModifier;
    // Each case is a key, its modifiers and the expected code. The keypad modifier changes the
    // result: `Key_0` gives 48 plain and 96 on the keypad, and `Key_Asterisk` gives 106 only with
    // it. Keys with no code, such as Shift, Left or F4, must give 0.
    struct Caso {
        int tasto;
        Qt::KeyboardModifiers modificatori;
        int codice;
    } casi[] = {
        { Qt::Key_A, nessuno, 65 },          { Qt::Key_Z, Qt::ShiftModifier, 90 },
        { Qt::Key_0, nessuno, 48 },          { Qt::Key_9, nessuno, 57 },
        { Qt::Key_0, tastierino, 96 },       { Qt::Key_7, tastierino, 103 },
        { Qt::Key_Plus, tastierino, 107 },   { Qt::Key_Minus, tastierino, 109 },
        { Qt::Key_Period, tastierino, 110 }, { Qt::Key_Comma, tastierino, 110 },
        { Qt::Key_Asterisk, tastierino, 106 }, { Qt::Key_Slash, tastierino, 111 },
        { Qt::Key_Plus, nessuno, 187 },      { Qt::Key_Equal, nessuno, 187 },
        { Qt::Key_Minus, nessuno, 189 },     { Qt::Key_Period, nessuno, 190 },
        { Qt::Key_Return, nessuno, 13 },     { Qt::Key_Enter, tastierino, 13 },
        { Qt::Key_F3, nessuno, 114 },        { Qt::Key_Space, nessuno, 32 },
        { Qt::Key_Shift, nessuno, 0 },       { Qt::Key_Left, nessuno, 0 },
        { Qt::Key_F4, nessuno, 0 },          { Qt::Key_Asterisk, nessuno, 0 },
    };
    // The key is printed in hex on failure, so a failing row can be found among cases that share
    // an expected code.
    for (const Caso& c : casi)
        EXPECT_EQ(codiceTastoVirtuale(c.tasto, c.modificatori), c.codice) << std::hex << c.tasto;
}

} // namespace
