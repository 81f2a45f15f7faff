#pragma once

#include "model/Componente.h"

#include <QPointer>
#include <QToolButton>

// One square picture button of the object bar: the command number it shows (its Tag) and
// the object or panel the command applies to. The target is watched, so a button whose
// target was destroyed holds none.
class TIcona : public QToolButton {
    Q_OBJECT
public:
    explicit TIcona(QWidget* owner = nullptr);

    int Tag() const { return m_tag; }
    Componente* bersaglio() const { return m_bersaglio.data(); }
    // Shows the picture of command `codice` for `bersaglio`.
    void mostra(int codice, Componente* bersaglio);

private:
    int m_tag = 0;
    QPointer<Componente> m_bersaglio;
};
