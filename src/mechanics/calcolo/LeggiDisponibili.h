#pragma once

#include "calcolo/tratto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <typeinfo>
#include <utility>

// One input line of a law's parameter cell: its label and the text its value starts with.
struct ParametroLegge {
    QString etichetta;
    QString predefinito;
};

// A law a motion-law row can name: the name shown in the law column and stored in the
// document, the parameters its row's parameter cell gets, and how to make its segment.
struct VoceLegge {
    QString nome;
    // The values of these inputs, in order, reach the segment through impostaParametri;
    // a law without any is never given parameters.
    QList<ParametroLegge> parametri;
    // Choosing the law leaves the row's parameter cell as it is instead of giving it the
    // law's inputs.
    bool lasciaParametri = false;
    std::unique_ptr<tratto> (*crea)() = nullptr;
    // Whether the segment is exactly of this law's class (a modified trapezoid is no
    // generalised one), so that a row keeps the segment the previous row of its law left.
    bool (*eDellaLegge)(const tratto& segmento) = nullptr;
};

// The entry of a law whose segment class is Segmento.
template <class Segmento>
VoceLegge voceLegge(QString nome, QList<ParametroLegge> parametri = {}, bool lasciaParametri = false)
{
    return VoceLegge{
        std::move(nome),
        std::move(parametri),
        lasciaParametri,
        []() -> std::unique_ptr<tratto> { return std::make_unique<Segmento>(); },
        [](const tratto& segmento) { return typeid(segmento) == typeid(Segmento); },
    };
}

// The laws a motion-law row can name, in the order the segment table offers them.
namespace LeggiDisponibili {

const QList<VoceLegge>& elenco();
// The first law of the list: what a new row offers and what a law starts evaluating with.
const VoceLegge& predefinita();
// The names in the list's order.
QStringList nomi();
// The law a text names, compared without regard to case; none for a text that names no law.
const VoceLegge* leggeDelNome(const QString& nome);

} // namespace LeggiDisponibili
