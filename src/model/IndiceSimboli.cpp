#include "model/IndiceSimboli.h"

#include "model/TNome.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <utility>

namespace {

using Coppia = std::pair<QString, QString>;

struct Indice {
    // Many symbols share the empty pair (every new one starts there): a set keeps removal cheap.
    QHash<Coppia, QSet<TNome*>> perCoppia;
    QHash<const veskOBJ*, QList<VeskPanel*>> portatori;
    QHash<const VeskPanel*, QList<QPointer<insiemeCalcolato>>> insiemi;
};

Indice& indice()
{
    // Never destroyed: a page that outlives main's statics still takes its symbols out.
    static Indice* dati = new Indice;
    return *dati;
}

void togliDaCoppia(TNome* simbolo, const Coppia& coppia)
{
    auto& perCoppia = indice().perCoppia;
    auto it = perCoppia.find(coppia);
    if (it == perCoppia.end())
        return;
    it->remove(simbolo);
    if (it->isEmpty())
        perCoppia.erase(it);
}

} // namespace

namespace IndiceSimboli {

void simboloCreato(TNome* simbolo)
{
    indice().perCoppia[Coppia(simbolo->nome(), simbolo->indice())].insert(simbolo);
}

void coppiaCambiata(TNome* simbolo, const QString& nomePrima, const QString& indicePrima)
{
    Coppia prima(nomePrima, indicePrima);
    Coppia dopo(simbolo->nome(), simbolo->indice());
    if (prima == dopo)
        return;
    togliDaCoppia(simbolo, prima);
    indice().perCoppia[dopo].insert(simbolo);
}

void simboloDistrutto(TNome* simbolo)
{
    togliDaCoppia(simbolo, Coppia(simbolo->nome(), simbolo->indice()));
    indice().portatori.remove(simbolo);
}

void simboloDelPannello(VeskPanel* pannello, const veskOBJ* prima, veskOBJ* dopo)
{
    auto& portatori = indice().portatori;
    if (prima) {
        auto it = portatori.find(prima);
        if (it != portatori.end()) {
            it->removeOne(pannello);
            if (it->isEmpty())
                portatori.erase(it);
        }
    }
    // Only a TNome names a member; any other object stands for no symbol at all.
    if (auto* simbolo = qobject_cast<TNome*>(dopo))
        portatori[simbolo].append(pannello);
}

void elencatoIn(const VeskPanel* pannello, insiemeCalcolato* insieme)
{
    QList<QPointer<insiemeCalcolato>>& insiemi = indice().insiemi[pannello];
    insiemi.removeAll(nullptr);
    for (const QPointer<insiemeCalcolato>& s : std::as_const(insiemi)) {
        if (s == insieme)
            return;
    }
    insiemi.append(insieme);
}

void pannelloDistrutto(const VeskPanel* pannello, const veskOBJ* simbolo)
{
    Indice& dati = indice();
    dati.insiemi.remove(pannello);
    if (!simbolo)
        return;
    auto it = dati.portatori.find(simbolo);
    if (it == dati.portatori.end())
        return;
    it->removeOne(const_cast<VeskPanel*>(pannello));
    if (it->isEmpty())
        dati.portatori.erase(it);
}

bool qualchePannelloCon(const QString& nome, const QString& indiceSimbolo, const std::function<bool(VeskPanel*)>& condizione)
{
    const Indice& dati = indice();
    const auto it = dati.perCoppia.constFind(Coppia(nome, indiceSimbolo));
    if (it == dati.perCoppia.cend())
        return false;
    for (const TNome* simbolo : *it) {
        for (VeskPanel* pannello : dati.portatori.value(simbolo)) {
            if (condizione(pannello))
                return true;
        }
    }
    return false;
}

QList<VeskPanel*> pannelliCon(const TNome* simbolo)
{
    return indice().portatori.value(simbolo);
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
