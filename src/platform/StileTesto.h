#pragma once

#include <QString>
#include <QtGlobal>

// Font style bits of classeOBJ::stileFont.
enum BitStileFont : quint8 {
    fontGrassetto = 1,
    fontCorsivo = 2,
    fontSottolineato = 4,
    fontBarrato = 8,
};

// Values of classeOBJ::disposizione: how a container arranges its children.
enum Disposizione : quint8 {
    dispostiInColonna = 0,
    dispostiInRiga = 1,
};

// One text style: how an object draws (pen and font) and how it is arranged with its
// neighbours. Objects refer to entries of tabellaStili and never own or copy them.
struct classeOBJ {
    qint32 spessorePenna = 1;
    quint32 colorePenna = 0; // 0xRRGGBB; 0 is black
    quint8 stilePenna = 0; // 0 solid
    qint32 dimensione = 13; // points at a scale of 100 %
    QString nomeFont;
    quint8 stileFont = 0; // BitStileFont
    QString nomeStile;
    quint8 disposizione = dispostiInColonna;
    // In a row: 2 centred, 3 or 5 top, 4 or 6 bottom.
    quint8 allineamentoVerticale = 2;
    // In a column: 0 right edge, 1 left edge, 2 centred.
    quint8 allineamentoOrizzontale = 2;
    bool larghezzaFissa = false;
    bool altezzaFissa = false;
};

// The program's fixed list of styles. Documents store a style as its position here, so the
// order of the entries is part of the file format and must never change.
namespace tabellaStili {
int numeroVoci();
// nullptr when out of range: callers decide what a bad index means.
const classeOBJ* voce(int indice);
// -1 when the pointer is not an entry of the table.
int indiceDi(const classeOBJ* voce);
}
