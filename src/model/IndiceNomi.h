#pragma once

#include <QHash>
#include <QString>

class Componente;

// Case-insensitive index of the component names of one page. Finding a component and
// handing out the first free automatic name both cost O(1) on average: per prefix, a hint
// remembers below which number every candidate is known to be taken.
class IndiceNomi {
public:
    Componente* cerca(const QString& nome) const;
    // Moves c from its old name to the new one; false, and nothing changed, when another
    // component has the new name.
    bool rinomina(Componente* c, const QString& vecchio, const QString& nuovo);
    // Forgets the name if it is c's.
    void rimuovi(const QString& nome, const Componente* c);
    QString primoLibero(const QString& prefisso);
    void riserva(qsizetype quanti) { m_perNome.reserve(quanti); }

private:
    void dimenticaChiave(const QString& chiave, const Componente* c);

    QHash<QString, Componente*> m_perNome;  // key: lower-case name
    QHash<QString, qint64> m_primoCandidato;  // key: lower-case prefix
};
