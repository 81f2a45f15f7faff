#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <queue>
#include <vector>

class Componente;

// Case-insensitive index of the component names of one page. Finding a component costs
// O(1) on average, and so does handing out the first free automatic name: per prefix, every
// number below a mark was taken when the mark passed it, and those freed since wait in a
// heap, so a deletion never sends the search back over the whole page.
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

    struct Numerazione {
        // Below it, every number not among the freed is taken.
        qint64 segno = 0;
        // Numbers below the mark freed since; one may have been taken again by a rename,
        // which is found when it comes to the top.
        std::priority_queue<qint64, std::vector<qint64>, std::greater<>> liberati;
    };

    QHash<QString, Componente*> m_perNome;  // key: lower-case name
    QHash<QString, Numerazione> m_numerazioni;  // key: lower-case prefix
};
