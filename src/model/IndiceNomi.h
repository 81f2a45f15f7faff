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
    bool inserisci(const QString& nome, Componente* c);  // false when the name is taken
    void rimuovi(const QString& nome);
    QString primoLibero(const QString& prefisso);

private:
    QHash<QString, Componente*> m_perNome;  // key: lower-case name
    QHash<QString, qint64> m_primoCandidato;  // key: lower-case prefix
};
