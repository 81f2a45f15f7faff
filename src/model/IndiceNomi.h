#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <map>
#include <queue>
#include <vector>

class Componente;

// Case-insensitive index of the component names of one page. Finding a component costs
// O(1) on average, and so does handing out the first free automatic name: per prefix, every
// number below a mark was taken when the mark passed it, and those freed since wait in a
// heap, so a deletion never sends the search back over the whole page.
//
// Almost every name is a prefix and a number ("x12"), made in order as the page is built or
// read. Those are kept in a table per prefix, by number: reading or building a large page
// then fills the table from front to back, where a hash of every name would be written all
// over its memory. The tables together have at most eight cells per name (a document lists its
// names in no particular order), so a file of scattered numbers costs little memory: a name
// whose number is beyond that is hashed, as all other names are.
class IndiceNomi {
public:
    Componente* cerca(const QString& nome) const;
    // Moves c from its old name to the new one; false, and nothing changed, when another
    // component has the new name.
    bool rinomina(Componente* c, const QString& vecchio, const QString& nuovo);
    // Forgets the name if it is c's.
    void rimuovi(const QString& nome, const Componente* c);
    QString primoLibero(const QString& prefisso);

private:
    struct Numerazione {
        // The component named by each number; none where the number is free, or where the
        // name is among the hashed ones.
        std::vector<Componente*> perNumero;
        // Below it, every number not among the freed is taken.
        qint64 segno = 0;
        // Numbers below the mark freed since; one may have been taken again by a rename,
        // which is found when it comes to the top.
        std::priority_queue<qint64, std::vector<qint64>, std::greater<>> liberati;
    };

    // Where a lower-case name is kept; none when no component has it.
    Componente* const* trova(const QString& chiave) const;
    Componente** trova(const QString& chiave);
    // Where a name no component has is to be kept.
    Componente** nuovoPosto(const QString& chiave);
    Numerazione* numerazione(QStringView prefisso, bool crea);
    const Numerazione* numerazione(QStringView prefisso) const;
    void dimenticaChiave(const QString& chiave, const Componente* c);

    QHash<QString, Componente*> m_altri;  // key: lower-case name
    // Key: lower-case prefix; a page has one or two, so a search is a compare or two.
    std::map<QString, Numerazione, std::less<>> m_numerazioni;
    qsizetype m_celle = 0;          // of all the tables
    qsizetype m_nellaTabella = 0;   // cells that name a component
};
