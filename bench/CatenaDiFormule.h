/*
 * Builds a chain of n formulas on a fresh page, each adding 1 to the one before, then runs one
 * page cycle so the chain is computed and laid out before anything measures it. Each formula is
 * taken as the set's last member right after the command that adds it, and named f with its index.
 * The first gets the number 1. Each later one becomes a sum whose left operand is replaced by a
 * reference to the previous formula.
 */
#pragma once

#include "formulas/formula.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "model/numero.h"

#include <QImage>

// The page cycle as the view runs it before painting, on a canvas of its own.
inline void ciclo(TPannelloEsterno& pagina)
{
    // The one-pixel image is made on the first call and reused by every later call; the canvas
    // built on it is what the cycle measures with.
    static QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina.cicloPagina(canvas);
}

// f0 = 1, f1 = f0 + 1, f2 = f1 + 1, ...: every formula reads the one before it.
inline void costruisciCatena(TPannelloEsterno& pagina, int n)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    formula* precedente = nullptr;
    for (int i = 0; i < n; ++i) {
        insieme->eseguiComando(131, insieme);
        auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(QStringLiteral("f"), QString::number(i));
        if (!precedente) {
            qobject_cast<numero*>(f->oggettoMat())->setS(QStringLiteral("1"));
        } else {
            f->eseguiComando(109, f->oggettoMat());
            auto* somma = qobject_cast<operazioneBase*>(f->oggettoMat());
            auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(somma->operandoSinistro(), QStringLiteral("nomeVar")));
            nome->collega(f, precedente);
            qobject_cast<numero*>(somma->operandoDestro())->setS(QStringLiteral("1"));
        }
        // The reference in the next formula is linked to this one, so the loop must keep it.
        precedente = f;
    }
    ciclo(pagina);
}
