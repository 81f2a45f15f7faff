#pragma once

#include "model/MappaDisegno.h"
#include "model/VeskPanel.h"
#include "model/simbolo.h"

#include <memory>
#include <vector>

class nomeVar;

// A 2D drawing: schematic pictures of the panels linked to it, fitted into one frame. Each
// linked panel is named on a line under the frame; a panel is linked by dropping it on the
// empty name at the end, and its picture is drawn from its inputs at the minimum of each of
// its parameters.
//
// The names are the drawing's stored children; the frame and the pictures are rebuilt from
// them, so a saved drawing comes back with the same pictures.
class Disegno2D : public VeskPanel {
    Q_OBJECT
public:
    static constexpr int larghezzaPredefinita = 320;
    static constexpr int altezzaPredefinita = 250;

    Q_INVOKABLE explicit Disegno2D(TPannelloEsterno* owner);
    ~Disegno2D() override;

    // What the empty name at the end reads until a panel is dropped on it.
    static const QString testoSegnaposto;

    simbolo* aggiungiSimbolo();
    int numeroSimboli() const { return int(m_simboli.size()); }
    simbolo* simboloN(int i) const { return m_simboli.at(std::size_t(i)).get(); }
    const MappaDisegno& mappa() const { return m_mappa; }
    veskOBJ* areaDisegno() const { return m_area.data(); }
    // The empty name at the end that a dropped panel links to; none until the standard
    // children exist.
    nomeVar* segnaposto() const;

    void inserisciFigliStd() override;
    void Loaded() override;
    QList<Componente*> GetChildren() const override;
    void aggiornaRelazioni() override;
    void dopoPaint(Canvas& canvas) override;

    // Accepts formulas and compound equations; the drop must land on one of the names.
    bool trascinaSopra(Componente* sorgente, QPoint punto) override;
    void rilascia(Componente* sorgente, QPoint punto) override;

private:
    static bool accettaSorgente(const Componente* sorgente);
    nomeVar* nomeInPunto(QPoint punto) const;
    QList<nomeVar*> nomi() const;
    nomeVar* nuovoSegnaposto();
    // One picture per linked name, in name order.
    void allineaSimboli();
    void caricaSimbolo(simbolo& s);

    QPointer<veskOBJ> m_area;
    std::vector<std::unique_ptr<simbolo>> m_simboli;
    MappaDisegno m_mappa;
};
