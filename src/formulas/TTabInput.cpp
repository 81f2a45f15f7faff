#include "formulas/TTabInput.h"

#include "model/SegnaModifica.h"

TTabInput::TTabInput(TPannelloEsterno* owner)
    : TveskTab(owner)
{
}

void TTabInput::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    segnaModifica(this, tutteLeModifiche);
    TveskTab::testoModificato(oggetto, testo);
}

void TTabInput::valoreCella(int riga, int colonna, Valore& risultato, listaParametri* parametri)
{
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
