#pragma once

#include "formulas/FormulaDaTesto.h"
#include "formulas/formula.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/dominio.h"
#include "operators/nomeVar.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "model/numero.h"

#include <QImage>

#include <gtest/gtest.h>

// A new document built the way a user builds one: formulas made by the set's command,
// numbers typed, references made by dropping one formula on another's number.
struct FoglioDiLavoro {
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = nullptr;

    FoglioDiLavoro()
    {
        pagina.setAllineaVerticale(true);
        nuovoDocumento(&pagina);
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    }

    formula* nuovaFormula(const QString& nome, const QString& indice = QString())
    {
        insieme->eseguiComando(131, insieme);
        auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(nome, indice);
        return f;
    }

    // name = number
    formula* costante(const QString& nome, const QString& testo)
    {
        formula* f = nuovaFormula(nome);
        qobject_cast<numero*>(f->oggettoMat())->setS(testo);
        return f;
    }

    // name = the expression the text builds; a text the notation refuses fails the test.
    formula* scritta(const QString& nome, const QString& testo)
    {
        formula* f = nuovaFormula(nome);
        const auto errore = scriviInFormula(f, nullptr, testo);
        EXPECT_FALSE(errore) << testo.toStdString() << ": " << (errore ? errore->messaggio().toStdString() : "");
        return f;
    }

    // name = R [a , b]
    formula* variabile(const QString& nome, const QString& da, const QString& a)
    {
        formula* f = nuovaFormula(nome);
        f->eseguiComando(formula::comandoVariabileReale, f);
        auto* intervallo = qobject_cast<dominio*>(f->oggettoMat());
        qobject_cast<numero*>(intervallo->estremoInferiore())->setS(da);
        qobject_cast<numero*>(intervallo->estremoSuperiore())->setS(a);
        return f;
    }

    // Drops sorgente on the object of f that stands in for it: the object becomes a name.
    static void riferisci(formula* f, veskOBJ* bersaglio, formula* sorgente)
    {
        const QPoint centro((bersaglio->rettangolo().Left + bersaglio->rettangolo().Right) / 2,
                            (bersaglio->rettangolo().Top + bersaglio->rettangolo().Bottom) / 2);
        f->trascinaSopra(sorgente, centro);
        f->rilascia(sorgente, centro);
    }

    int ciclo()
    {
        QImage misura(1, 1, QImage::Format_RGB32);
        Canvas canvas(&misura);
        return pagina.cicloPagina(canvas);
    }

    // Reads dati into pagina and runs its cycle once, as the window does after opening it.
    static void rileggi(const QByteArray& dati, TPannelloEsterno& pagina)
    {
        pagina.setAllineaVerticale(true);
        caricaDocumento(dati, &pagina);
        QImage misura(1, 1, QImage::Format_RGB32);
        Canvas canvas(&misura);
        pagina.cicloPagina(canvas);
    }

    static QString risultato(const formula* f) { return f->risultato() ? f->risultato()->s() : QStringLiteral("<none>"); }
};
