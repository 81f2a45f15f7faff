/*
 * Maps a Qt key and its modifiers to a panel's virtual-key code. Letters and digits go by offset
 * within their ranges, and the remaining keys go through a fixed table, often split by whether the
 * keypad modifier is set.
 */
#include "view/TastiVirtuali.h"

int codiceTastoVirtuale(int tastoQt, Qt::KeyboardModifiers modificatori)
{
    if (tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z)
        return 'A' + (tastoQt - Qt::Key_A);
    const bool tastierino = modificatori.testFlag(Qt::KeypadModifier);
    if (tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9)
        return (tastierino ? 96 : '0') + (tastoQt - Qt::Key_0);
    switch (tastoQt) {
    case Qt::Key_Asterisk:
        // On the main keyboard * and / answer 0 and so reach no panel.
        return tastierino ? 106 : 0;
    case Qt::Key_Slash:
        return tastierino ? 111 : 0;
    case Qt::Key_Plus:
        return tastierino ? 107 : 187;
    case Qt::Key_Equal:
        // = shares 187 with the main keyboard's +, the code for that key position.
        return 187;
    case Qt::Key_Minus:
        return tastierino ? 109 : 189;
    case Qt::Key_Period:
        return tastierino ? 110 : 190;
    case Qt::Key_Comma:
        // Keyboards whose decimal separator is a comma send it from the keypad's point key.
        return tastierino ? 110 : 0;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_F2:
        return 113;
    case Qt::Key_F3:
        return 114;
    case Qt::Key_Space:
        return 32;
    default:
        return 0;
    }
}
