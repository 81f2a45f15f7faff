#pragma once

#include "FoglioDiLavoro.h"

#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "operators/Pxy.h"

#include <gtest/gtest.h>

// A motion law and a cam made by the set's commands as a user makes them, not yet linked.
struct FoglioLeggeECamma : FoglioDiLavoro {
    TleggeMoto* legge = crea<TleggeMoto>(Comando::NuovaLeggeMoto);
    TCamma* camma = crea<TCamma>(Comando::NuovaCamma);

    template <class T>
    T* crea(int comando)
    {
        insieme->eseguiComando(comando, insieme);
        return qobject_cast<T*>(pagina.controlli().last());
    }

    // The law's four rows: the lever rises from 30° to 40° over 0°–120°, dwells to 180°,
    // returns to 30° by 300° and dwells to the end of the turn.
    void quattroTratti()
    {
        TTabInput* t = legge->tabellaSegmenti();
        const QStringList righe[] = { { "0", "120", "30", "40" }, { "120", "180", "40", "40" },
                                      { "180", "300", "40", "30" }, { "300", "360", "30", "30" } };
        for (int r = 1; r <= 4; ++r) {
            t->aggiungiRiga();
            for (int c = 1; c <= 4; ++c)
                qobject_cast<numero*>(t->cella(r, c))->setS(righe[r - 1].at(c - 1));
        }
    }

    // The law at angle 0 and 60 rpm; O = (0, 0), F = (100, 0), L = 80, r = 10, the given
    // inertia, roller width 10.
    void meccanismo(const QString& inerzia)
    {
        scrivi(legge, 1, QStringLiteral("0"));
        scrivi(legge, 2, QStringLiteral("60"));
        punto(1, QStringLiteral("0"), QStringLiteral("0"));
        punto(2, QStringLiteral("100"), QStringLiteral("0"));
        scrivi(camma, 3, QStringLiteral("80"));
        scrivi(camma, 4, QStringLiteral("10"));
        scrivi(camma, 5, inerzia);
        scrivi(camma, 6, QStringLiteral("10"));
    }

    // Types testo into the number of input n.
    static void scrivi(EquazioneComposta* c, int n, const QString& testo)
    {
        auto* numeroInput = qobject_cast<numero*>(c->input(n)->espressione());
        ASSERT_NE(numeroInput, nullptr) << "input " << n;
        numeroInput->setS(testo);
    }

    // Makes input n of the cam the point (x, y) with the pair command.
    void punto(int n, const QString& x, const QString& y)
    {
        // The pair command keeps the selected operand as its first member: a point already
        // there only takes the new coordinates.
        if (!qobject_cast<Pxy*>(camma->input(n)->espressione()))
            camma->eseguiComando(Comando::CoppiaXY, camma->input(n)->espressione());
        auto* p = qobject_cast<Pxy*>(camma->input(n)->espressione());
        ASSERT_NE(p, nullptr);
        qobject_cast<numero*>(p->op1())->setS(x);
        qobject_cast<numero*>(p->op2())->setS(y);
    }
};

// A cam driven by a four-row law, made by the set's commands as a user makes them: the lever
// rises from 30° to 40° over 0°–120°, dwells to 180°, returns to 30° by 300° and dwells to the
// end of the turn. O = (0, 0), F = (100, 0), L = 80, r = 10, J = 1, roller width 10, the law at 60 rpm.
struct CammaDiProva : FoglioLeggeECamma {
    CammaDiProva()
    {
        quattroTratti();
        meccanismo(QStringLiteral("1"));
        ciclo();
        camma->rilascia(legge, QPoint(1, 1));
        ciclo();
    }

    // The profile point P the cam shows at that cam angle, as (radius, degrees).
    std::pair<double, double> puntoProfiloA(double angolo)
    {
        scrivi(legge, 1, QString::number(angolo, 'g', 17));
        ciclo();
        Valore v;
        camma->valore(nullptr, v);
        return { v.elemento(1).elemento(0).comeReale(), v.elemento(1).elemento(1).comeReale() };
    }
};
