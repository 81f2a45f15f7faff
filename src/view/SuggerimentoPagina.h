#pragma once

#include <QStringList>

class Controllo;
class QPainter;
class QPalette;
class QRect;

// Lines the view shows under a page's panels, in the palette's placeholder colour: a word for
// the user that is no part of the document, so it is never stored, printed or undone.
// Answers where the lines were drawn.
QRect disegnaSuggerimento(QPainter& painter, const Controllo* pagina, const QStringList& righe, const QPalette& colori);
