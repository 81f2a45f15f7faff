#pragma once

#include "model/veskOBJ.h"

#include <QStringList>

#include <memory>

class Testo;

// One column of a table: a title cell on top, then one cell per row. Its type decides what a
// new row puts in it; cells already present keep their class when the type changes. Its
// width is the width of its box, which the table layout writes.
class colonna : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(QString titolo READ titolo WRITE setTitolo)
    Q_PROPERTY(tb_par tipo READ tipo WRITE setTipo)
public:
    enum tb_par {
        tb_numero,
        tb_Testo,
        tb_txListBox,
        tb_valoreFunzione,
        tb_oggettoTabella,
        tb_formula,
    };
    Q_ENUM(tb_par)

    Q_INVOKABLE explicit colonna(TPannelloEsterno* owner);

    QString titolo() const { return m_titolo; }
    // Also shows the title in the title cell, once that cell exists.
    void setTitolo(const QString& titolo);
    tb_par tipo() const { return m_tipo; }
    void setTipo(tb_par tipo) { m_tipo = tipo; }

    // The choices of the drop-down cells; shared with them, not copied.
    const std::shared_ptr<const QStringList>& elenco() const { return m_elenco; }
    // Hands the list to every drop-down cell below the title as well.
    void impostaElenco(std::shared_ptr<const QStringList> elenco);

    Testo* cellaTitolo() const;
    // Appends the cell a new row gets in this column and answers it.
    Componente* aggiungiCella();

    void creaFigli() override;
    void Loaded() override;
    bool ospitaPannelli() const override { return true; }

private:
    QString m_titolo;
    tb_par m_tipo = tb_Testo;
    std::shared_ptr<const QStringList> m_elenco = std::make_shared<const QStringList>();
};
