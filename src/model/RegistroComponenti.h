#pragma once

#include <QList>

#include <vector>

class Componente;

// The components a page owns, in creation order. Each component keeps its own place in the
// list, so registering and forgetting one cost O(1) whatever the size of the document; the
// places of forgotten components are reclaimed once they outnumber the living ones.
class RegistroComponenti {
public:
    void registra(Componente* c);
    // False when c is not registered here.
    bool dimentica(Componente* c);
    QList<Componente*> tutti() const;
    qsizetype numero() const { return qsizetype(m_posti.size()) - m_vuoti; }
    bool vuoto() const { return m_posti.empty(); }
    // The newest living component; none when the list is empty.
    Componente* ultimo() const { return m_posti.empty() ? nullptr : m_posti.back(); }
    void riserva(qsizetype quanti) { m_posti.reserve(m_posti.size() + size_t(quanti)); }

private:
    void compatta();

    // nullptr where a forgotten component stood; never at the end.
    std::vector<Componente*> m_posti;
    qsizetype m_vuoti = 0;
};
