#pragma once

#include "model/cadOBJ.h"

#include <QPointF>
#include <QPointer>

#include <memory>
#include <vector>

class VeskPanel;

// The picture of one panel inside a drawing: a list of segments and circles. Adding a piece
// also grows the drawing's extents, so the frame always holds everything drawn.
class simbolo : public cadOBJ {
public:
    explicit simbolo(MappaDisegno& disegno);

    void svuota();
    void aggiungiSegmento(QPointF p1, QPointF p2);
    void aggiungiCerchio(QPointF centro, double r);
    // Asks the drawing to centre everything it shows and fill its frame with it.
    void riempiCornice();
    void disegna(Canvas& canvas, const MappaDisegno& mappa) const override;

    int numeroPrimitive() const { return int(m_primitive.size()); }
    const cadOBJ* primitiva(int i) const { return m_primitive.at(std::size_t(i)).get(); }

    VeskPanel* pannello() const;
    void collegaPannello(VeskPanel* p);

private:
    MappaDisegno& m_disegno;
    std::vector<std::unique_ptr<cadOBJ>> m_primitive;
    QPointer<VeskPanel> m_pannello;
};
