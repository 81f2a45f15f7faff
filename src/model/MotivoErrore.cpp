#include "model/MotivoErrore.h"

#include "model/TNome.h"
#include "model/VeskPanel.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace {

// The panels being calculated, outermost first. A long chain of formulas is as deep as it is
// long, so this grows with the document, not with a fixed bound.
QList<const VeskPanel*> pila;
QString motivo;

} // namespace

namespace MotivoErrore {

PannelloInCalcolo::PannelloInCalcolo(const VeskPanel* pannello)
{
    pila.append(pannello);
}

PannelloInCalcolo::~PannelloInCalcolo()
{
    pila.removeLast();
}

void cicloA(const VeskPanel* pannello)
{
    if (!motivo.isEmpty())
        return;
    const qsizetype inizio = pila.lastIndexOf(pannello);
    if (inizio < 0)
        return;
    QStringList nomi;
    for (qsizetype i = inizio; i < pila.size(); ++i)
        nomi << simboloDi(pila.at(i));
    nomi << simboloDi(pannello);
    motivo = QStringLiteral("riferimento circolare: ") + nomi.join(QStringLiteral(" \u2192 "));
}

void segnala(const QString& messaggio)
{
    if (motivo.isEmpty())
        motivo = messaggio;
}

QString prendi()
{
    return std::exchange(motivo, QString());
}

QString simboloDi(const VeskPanel* pannello)
{
    const auto* nome = qobject_cast<const TNome*>(pannello->nome());
    return nome ? nome->simbolo() : pannello->Name();
}

} // namespace MotivoErrore
