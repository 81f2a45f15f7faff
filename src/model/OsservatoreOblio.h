#pragma once

class Componente;

// One that holds components of a page by plain pointer for a while, as the document reader
// holds every component it makes: the page tells it of each component it forgets, while the
// component is still being destroyed. A guarded pointer on each would cost an allocation per
// component and a shared count that every component then carries to its end.
class OsservatoreOblio {
public:
    virtual void dimenticato(Componente* c) = 0;

protected:
    ~OsservatoreOblio() = default;
};
