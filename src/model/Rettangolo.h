#pragma once

#include <QRect>

// Bounds with an exclusive right and bottom: width = Right - Left, as layout expects.
struct Rettangolo {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int larghezza() const { return Right - Left; }
    int altezza() const { return Bottom - Top; }
    bool contiene(int x, int y) const { return Left <= x && x <= Right && Top <= y && y <= Bottom; }
    QRect comeQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
};
