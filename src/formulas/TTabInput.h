#pragma once

#include "formulas/TveskTab.h"

// A table inside a compound equation: the compound's calculation reads its cells one by one,
// and every edit of a cell is reported to the compound.
class TTabInput : public TveskTab {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTabInput(TPannelloEsterno* owner);

    // Marks the table changed, then tells the compound.
    void testoModificato(veskOBJ* oggetto, const QString& testo) override;
    // Drags go to the compound when it asks for them, else to the table's own handling.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;
    // The cell's own value, read directly: numbers, texts and drop-down choices have one; list
    // and formula cells, and cells that do not exist, give Null. Row 0 gives the title.
    void valoreCella(int riga, int colonna, Valore& risultato, listaParametri* parametri) override;
};
