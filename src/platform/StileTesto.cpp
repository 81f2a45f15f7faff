#include "platform/StileTesto.h"

#include <array>
#include <functional>

namespace {

constexpr int numeroStili = 29;

using Tabella = std::array<classeOBJ, numeroStili>;

classeOBJ stile(const char* nome, qint32 dimensione, quint8 stileFont, quint8 disposizione)
{
    classeOBJ s;
    s.nomeStile = QString::fromLatin1(nome);
    s.nomeFont = QStringLiteral("Times New Roman");
    s.dimensione = dimensione;
    s.stileFont = stileFont;
    s.disposizione = disposizione;
    return s;
}

Tabella creaTabella()
{
    constexpr quint8 C = dispostiInColonna;
    constexpr quint8 R = dispostiInRiga;
    constexpr quint8 I = fontCorsivo;
    constexpr quint8 B = fontGrassetto;

    // Some names carry a blank instead of the hyphen: documents and the user see them as they are.
    Tabella t = {
        stile("0-veskOBJ", 13, 0, C),
        stile("1-orizz centr", 13, 0, R),
        stile("2-pagina", 13, 0, C),
        stile("3-titolo liv 2", 20, 0, C),
        stile("4-titolo liv 3", 15, 0, C),
        stile("5-num titolo liv 1", 25, 0, C),
        stile("6-num titolo liv 2", 20, 0, C),
        stile("7-num titolo liv 3", 15, 0, C),
        stile("8-testo attivo centrato", 13, 0, C),
        stile("9-nome variabile", 12, I, C),
        stile("10-operazione", 13, 0, R),
        stile("11-divisione", 13, 0, C),
        stile("12-NomeFunzioneStd", 13, 0, C),
        stile("13-simbolo attivo", 13, 0, C),
        stile("14-testo CB1", 13, 0, C),
        stile("15-orizz centr bordo", 13, 0, R),
        stile("16 colonna tabella", 13, 0, C),
        stile("17-wp", 13, 0, C),
        stile("18 vert centr", 13, 0, C),
        stile("19 orizz centr giust sin", 13, 0, R),
        stile("20 vert centr giust sin", 13, 0, C),
        stile("21 simboli", 13, 0, C),
        stile("22-grafico", 13, 0, C),
        stile("23-indice nome variabile", 6, I, C),
        stile("24-orizz centr", 13, 0, R),
        stile("25-nome operatore trigonometrico", 12, I, C),
        stile("26-descrizione variabile", 12, B | I, C),
        stile("27-risultato formula", 12, I, C),
        stile("28-titolo tabella", 10, B, R),
    };

    // A table column keeps the width its panel gives it; a plot keeps its whole box.
    t[Stile::ColonnaTabella].larghezzaFissa = true;
    t[Stile::Grafico].larghezzaFissa = true;
    t[Stile::Grafico].altezzaFissa = true;
    t[Stile::OrizzCentrGiustSin].allineamentoOrizzontale = alBordoSinistro;
    t[Stile::VertCentrGiustSin].allineamentoOrizzontale = alBordoSinistro;
    t[Stile::Simboli].nomeFont = QStringLiteral("Symbol");
    // A subscript sits on the bottom line of its name's row.
    t[Stile::IndiceNomeVariabile].allineamentoVerticale = inBassoBis;
    return t;
}

const Tabella& tabella()
{
    static const Tabella t = creaTabella();
    return t;
}

} // namespace

namespace tabellaStili {

int numeroVoci()
{
    return numeroStili;
}

const classeOBJ* voce(int indice)
{
    if (indice < 0 || indice >= numeroStili)
        return nullptr;
    return &tabella()[indice];
}

int indiceDi(const classeOBJ* voce)
{
    const Tabella& t = tabella();
    // std::less gives a total order even for pointers that are not into the table.
    const std::less<const classeOBJ*> prima;
    if (!voce || prima(voce, t.data()) || !prima(voce, t.data() + t.size()))
        return -1;
    return int(voce - t.data());
}

} // namespace tabellaStili
