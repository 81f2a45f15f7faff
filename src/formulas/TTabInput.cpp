/*
 * Fits the table into a compound equation. An edit marks the whole table changed before the base
 * handling runs. Drags and drops go to the enclosing EquazioneComposta whenever it takes table
 * drags. Cell values are read straight from each cell rather than from the table's computed array.
 */
#include "formulas/TTabInput.h"

#include "formulas/EquazioneComposta.h"
#include "model/SegnaModifica.h"

namespace {

EquazioneComposta* compostaCheGestisce(const TTabInput* tabella)
{
    // Null when the parent is not a compound, or when the compound leaves drags to the table.
    auto* composta = qobject_cast<EquazioneComposta*>(tabella->padre());
    return composta && composta->gestisceTrascinamentiTabella() ? composta : nullptr;
}

} // namespace

TTabInput::TTabInput(TPannelloEsterno* owner)
    : TveskTab(owner)
{
}

void TTabInput::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    segnaModifica(this, tutteLeModifiche);
    TveskTab::testoModificato(oggetto, testo);
}

bool TTabInput::trascinaSopra(Componente* sorgente, QPoint punto)
{
    if (EquazioneComposta* composta = compostaCheGestisce(this))
        return composta->trascinaSopraTabella(this, sorgente, punto);
    return TveskTab::trascinaSopra(sorgente, punto);
}

void TTabInput::rilascia(Componente* sorgente, QPoint punto)
{
    if (EquazioneComposta* composta = compostaCheGestisce(this))
        composta->rilasciaSuTabella(this, sorgente, punto);
    else
        TveskTab::rilascia(sorgente, punto);
}

void TTabInput::valoreCella(int riga, int colonna, Valore& risultato, listaParametri* parametri)
{
    // Every path that reads no cell leaves Null, including function-value, list and formula
    // columns.
    risultato = Valore::null();
    auto* oggetto = qobject_cast<veskOBJ*>(cella(riga, colonna));
    if (!oggetto)
        return;
    switch (tipoColonna(colonna)) {
    case colonna::tb_numero:
    case colonna::tb_Testo:
    case colonna::tb_txListBox:
        oggetto->valore(parametri, risultato);
        return;
    case colonna::tb_valoreFunzione:
    case colonna::tb_oggettoTabella:
    case colonna::tb_formula:
        return;
    }
}
