#pragma once

#include "operators/operazione.h"

#include <QPointer>

// The point ( x , y ): its value is the two-element array [x, y]. The two operands are
// children 1 and 3, between the round brackets and the " , " text.
//
// Stored form: after the style index, the custom data repeats both operands as whole component
// records (first op1, then op2). They duplicate the children, names included, so reading drops
// them and the children stay the operands; data that ends after the style index (documents
// from before) reads the same way.
//
// Reading back: `op1` and `op2` are stored as references to objects that the document also
// holds as children. The reader creates the children through their `padre`, in stream order,
// and may resolve the two references before the children exist. So while a document is read,
// and while the object has no children at all, the setters only remember the reference;
// `Loaded` then takes the children as they came: a remembered operand that is already a child
// is moved to its place, one that lost its padre on the way is adopted, and nothing is ever
// created or destroyed, so an operand can be neither duplicated nor lost.
class Pxy : public operazione {
    Q_OBJECT
    Q_PROPERTY(veskOBJ* op1 READ op1 WRITE setOp1)
    Q_PROPERTY(veskOBJ* op2 READ op2 WRITE setOp2)
public:
    Q_INVOKABLE explicit Pxy(TPannelloEsterno* owner);

    void Loaded() override;
    void leggiAltre(LettoreValori& lettore) override;
    void scriviAltre(ScrittoreValori& scrittore) override;
    void creaFigli() override;
    // The round brackets belong to the notation of a point.
    void aggiornaParentesi() override;
    void valore(listaParametri* parametri, Valore& risultato) override;

    veskOBJ* op1() const;
    veskOBJ* op2() const;
    // Takes only a number or an operation; the replaced operand is destroyed.
    void setOp1(veskOBJ* o) { impostaOperando(0, o); }
    void setOp2(veskOBJ* o) { impostaOperando(1, o); }

private:
    static int posizioneSenzaParentesi(int k) { return 2 * k; }
    void impostaOperando(int k, veskOBJ* o);
    void mettiAlPosto(int k, veskOBJ* o);

    QPointer<veskOBJ> m_operandiLetti[2];
};
