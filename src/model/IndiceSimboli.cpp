#include "model/IndiceSimboli.h"

#include "model/TNome.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"

#include <QHash>
#include <QPointer>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>

namespace {

using Coppia = std::pair<QString, QString>;

// Nearly every entry holds one element: the inline room of one keeps a document of ten
// thousand formulas from making thirty thousand small lists.
template <class T>
using Pochi = QVarLengthArray<T, 1>;

struct Indice {
    // The empty pair is left out: every new symbol starts there, and no set asks for it
    // through the index.
    QHash<Coppia, Pochi<TNome*>> perCoppia;
    QHash<const veskOBJ*, Pochi<VeskPanel*>> portatori;
    QHash<const VeskPanel*, Pochi<QPointer<insiemeCalcolato>>> insiemi;
};

Indice& indice()
{
    // Never destroyed: a page that outlives main's statics still takes its symbols out.
    static Indice* dati = new Indice;
    return *dati;
}

bool vuota(const Coppia& c)
{
    return c.first.isEmpty() && c.second.isEmpty();
}

// Takes x out of the entry at chiave, and the entry when it empties. The newest element is
// looked at first: what goes is mostly what has just come.
template <class Chiave, class T>
void togli(QHash<Chiave, Pochi<T>>& hash, const Chiave& chiave, const T& x)
{
    auto it = hash.find(chiave);
    if (it == hash.end())
        return;
    Pochi<T>& elenco = it.value();
    for (qsizetype i = elenco.size() - 1; i >= 0; --i) {
        if (elenco.at(i) == x) {
            elenco.remove(i);
            break;
        }
    }
    if (elenco.isEmpty())
        hash.erase(it);
}

} // namespace

namespace IndiceSimboli {

void coppiaCambiata(TNome* simbolo, const QString& nomePrima, const QString& indicePrima)
{
    const Coppia prima(nomePrima, indicePrima);
    Coppia dopo(simbolo->nome(), simbolo->indice());
    if (prima == dopo)
        return;
    Indice& dati = indice();
    if (!vuota(prima))
        togli(dati.perCoppia, prima, simbolo);
    if (!vuota(dopo))
        dati.perCoppia[std::move(dopo)].append(simbolo);
}

void simboloDistrutto(TNome* simbolo)
{
    Indice& dati = indice();
    const Coppia coppia(simbolo->nome(), simbolo->indice());
    if (!vuota(coppia))
        togli(dati.perCoppia, coppia, simbolo);
    dati.portatori.remove(simbolo);
}

void simboloDelPannello(VeskPanel* pannello, const veskOBJ* prima, veskOBJ* dopo)
{
    Indice& dati = indice();
    if (prima)
        togli(dati.portatori, prima, pannello);
    // Only a TNome names a member; any other object stands for no symbol at all.
    if (auto* simbolo = qobject_cast<TNome*>(dopo))
        dati.portatori[simbolo].append(pannello);
}

void elencatoIn(const VeskPanel* pannello, insiemeCalcolato* insieme)
{
    auto& insiemi = indice().insiemi[pannello];
    insiemi.removeIf([](const QPointer<insiemeCalcolato>& s) { return s.isNull(); });
    if (std::none_of(insiemi.cbegin(), insiemi.cend(), [insieme](const auto& s) { return s == insieme; }))
        insiemi.append(insieme);
}

void pannelloDistrutto(const VeskPanel* pannello, const veskOBJ* simbolo)
{
    Indice& dati = indice();
    dati.insiemi.remove(pannello);
    if (simbolo)
        togli(dati.portatori, simbolo, const_cast<VeskPanel*>(pannello));
}

bool qualchePannelloCon(const QString& nome, const QString& indiceSimbolo, const std::function<bool(VeskPanel*)>& condizione)
{
    const Indice& dati = indice();
    const auto it = dati.perCoppia.constFind(Coppia(nome, indiceSimbolo));
    if (it == dati.perCoppia.cend())
        return false;
    for (const TNome* simbolo : *it) {
        const auto portatori = dati.portatori.constFind(simbolo);
        if (portatori == dati.portatori.cend())
            continue;
        for (VeskPanel* pannello : *portatori) {
            if (condizione(pannello))
                return true;
        }
    }
    return false;
}

QList<VeskPanel*> pannelliCon(const TNome* simbolo)
{
    const auto it = indice().portatori.constFind(simbolo);
    return it == indice().portatori.cend() ? QList<VeskPanel*>() : QList<VeskPanel*>(it->cbegin(), it->cend());
}

QList<insiemeCalcolato*> insiemiDi(const VeskPanel* pannello)
{
    QList<insiemeCalcolato*> vivi;
    const auto it = indice().insiemi.constFind(pannello);
    if (it == indice().insiemi.cend())
        return vivi;
    for (const QPointer<insiemeCalcolato>& s : *it) {
        if (s)
            vivi.append(s.data());
    }
    return vivi;
}

} // namespace IndiceSimboli
