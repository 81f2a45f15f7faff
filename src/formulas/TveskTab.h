#pragma once

#include "formulas/colonna.h"
#include "model/CodiciComando.h"
#include "model/VeskPanel.h"

#include <QStringList>

#include <memory>

// A grid of cells in typed columns, with a title row on top and a grid drawn over it. Its
// children are its columns, column c (from 1) being child c - 1; row r of a column is its
// child r, row 0 holding the title. Its value is the two-dimensional array of the cells'
// values, indexed from 1 in both dimensions.
class TveskTab : public VeskPanel {
    Q_OBJECT
public:
    static constexpr int comandoTabella = Comando::Tabella;
    // Command 116 puts an empty row above the one holding the selection.
    static constexpr int comandoInserisciRiga = Comando::Tabella;
    static constexpr int comandoAggiungiRiga = Comando::AggiungiRiga;
    static constexpr int comandoTogliRiga = Comando::TogliRiga;
    static constexpr int comandoColonna = Comando::Colonna;

    Q_INVOKABLE explicit TveskTab(TPannelloEsterno* owner);

    void inserisciComandi() override;
    // A selected cell also offers the commands on its row.
    void inserisciComandiSuOggetto(veskOBJ* oggetto) override;
    bool dispostoATabella() const override { return true; }
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override;
    // The grid over the painted cells.
    void dopoPaint(Canvas& canvas) override;
    // Every reference in a cell makes its formula a precedent of the table.
    void aggiornaRelazioni() override;
    bool eseguiComando(int comando, Componente* oggetto) override;
    // A formula of the same computed set dropped on a number or operation in a cell.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

    // One cell's value from the table's value (cached while the table has no parameters);
    // Null for a cell that does not exist, the title's text for row 0. When the table's value
    // is no table, risultato is left as it was.
    virtual void valoreCella(int riga, int colonna, Valore& risultato, listaParametri* parametri);

    // A new column at the right; the width lasts until the next layout.
    colonna* aggiungiColonna(const QString& titolo, int larghezza, colonna::tb_par tipo);
    // One new cell at the bottom of every column, of the column's type.
    void aggiungiRiga();
    // One new cell in every column, of the column's type, forming data row riga; the rows
    // from riga down move one place down. A riga past the last row appends.
    void inserisciRiga(int riga);
    // Removes data row riga with everything in its cells; answers false, changing nothing,
    // for a row that does not exist or the table's only data row.
    bool togliRiga(int riga);
    // The data row of the cell holding oggetto (the cell itself or anything inside it); 0
    // when oggetto lies in no data cell of this table.
    int rigaDi(const Componente* oggetto) const;
    // The column (from 1) holding oggetto; 0 when it lies in none of this table's columns.
    int colonnaDi(const Componente* oggetto) const;

    // Numbers outside 1..numeroColonne are ignored.
    void impostaElencoColonna(int numeroColonna, std::shared_ptr<const QStringList> elenco);

    // Title row included; 0 without columns.
    int numeroRighe() const;
    int numeroColonne() const { return numeroFigli(); }
    bool cellaValida(int riga, int colonna) const;
    // None for a cell that does not exist.
    Componente* cella(int riga, int colonna) const;
    ::colonna* colonnaN(int numero) const;
    // Searches the data rows, row by row; (0, 0) and false when oggetto is no data cell.
    bool trovaCella(const Componente* oggetto, int& riga, int& colonna) const;
    // tb_Testo, the type of a new column, for a number outside the columns.
    colonna::tb_par tipoColonna(int numeroColonna) const;
};
