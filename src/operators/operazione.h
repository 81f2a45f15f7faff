#pragma once

#include "model/veskOBJ.h"
#include "values/Valore.h"

#include <QList>

// An inner node of an expression: it owns its operands as children, lays them out in
// mathematical notation and combines their values. Selectable, so commands can replace it.
class operazione : public veskOBJ {
    Q_OBJECT
public:
    Q_INVOKABLE explicit operazione(TPannelloEsterno* owner);

    // Both the old and the new container must measure and recompute, so the marks are set
    // before and after the move.
    void SetPadre(Componente* p) override;
    bool selezionabile() const override { return true; }
    bool eOperando() const override { return true; }
    // An operation is an operand like a number: the same commands build on it.
    void inserisciComandi() override;

protected:
    // The child at a position of the layout without brackets, past the "(" when the
    // brackets are present; none when the list is shorter (a damaged document).
    veskOBJ* figlioSenzaParentesi(int posizione) const;
    // The index in `figli` of a position of the layout without brackets.
    int posizioneTraIFigli(int posizione) const;
    // Empty when the operand is missing, so a short child list gives Null, never a crash.
    static Valore valoreDi(veskOBJ* operando, listaParametri* parametri);
    // The bracket mark is not stored: a document gives back only the children. With a child
    // count other than the plain one, the first and last children are taken as the brackets.
    void riconosciParentesi(int figliSenzaParentesi);
    // Offers the object-bar commands for this object.
    void offriComandi(const QList<int>& comandi);
};
