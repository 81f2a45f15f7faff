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

// Values of classeOBJ::allineamentoVerticale: where a child sits in its row. The two pairs of
// top and bottom values come from the style table and mean the same.
enum AllineamentoVerticale : quint8 {
    centratoInRiga = 2,
    inAlto = 3,
    inBasso = 4,
    inAltoBis = 5,
    inBassoBis = 6,
};

// Values of classeOBJ::allineamentoOrizzontale: where a child sits in its column.
enum AllineamentoOrizzontale : quint8 {
    alBordoDestro = 0,
    alBordoSinistro = 1,
    centratoInColonna = 2,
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
    quint8 allineamentoVerticale = centratoInRiga; // AllineamentoVerticale
    quint8 allineamentoOrizzontale = centratoInColonna; // AllineamentoOrizzontale
    bool larghezzaFissa = false;
    bool altezzaFissa = false;
};

// Positions in tabellaStili, by the entry's name. Documents store these numbers.
namespace Stile {
inline constexpr int Oggetto = 0;
inline constexpr int OrizzCentr = 1;
inline constexpr int Pagina = 2;
inline constexpr int TitoloLiv2 = 3;
inline constexpr int TitoloLiv3 = 4;
inline constexpr int NumTitoloLiv1 = 5;
inline constexpr int NumTitoloLiv2 = 6;
inline constexpr int NumTitoloLiv3 = 7;
inline constexpr int TestoAttivoCentrato = 8;
inline constexpr int NomeVariabile = 9;
inline constexpr int Operazione = 10;
inline constexpr int Divisione = 11;
inline constexpr int NomeFunzioneStd = 12;
inline constexpr int SimboloAttivo = 13;
inline constexpr int TestoCB1 = 14;
inline constexpr int OrizzCentrBordo = 15;
inline constexpr int ColonnaTabella = 16;
inline constexpr int Wp = 17;
inline constexpr int VertCentr = 18;
inline constexpr int OrizzCentrGiustSin = 19;
inline constexpr int VertCentrGiustSin = 20;
inline constexpr int Simboli = 21;
inline constexpr int Grafico = 22;
inline constexpr int IndiceNomeVariabile = 23;
inline constexpr int OrizzCentrPannello = 24;
inline constexpr int NomeOperatoreTrigonometrico = 25;
inline constexpr int DescrizioneVariabile = 26;
inline constexpr int RisultatoFormula = 27;
inline constexpr int TitoloTabella = 28;
} // namespace Stile

// The program's fixed list of styles. Documents store a style as its position here, so the
// order of the entries is part of the file format and must never change.
namespace tabellaStili {
int numeroVoci();
// nullptr when out of range: callers decide what a bad index means.
const classeOBJ* voce(int indice);
// -1 when the pointer is not an entry of the table.
int indiceDi(const classeOBJ* voce);
}
