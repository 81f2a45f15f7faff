#pragma once

#include "formulas/tabellaValori.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/listaParametri.h"
#include "stream/Documento.h"
#include "values/IntervalloConUnita.h"
#include "values/Valore.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

// A shipped example read from the sources, recalculated as a user's opening does, and its
// panels evaluated by symbol at a value of the page's one real variable.
struct EsempioCaricato {
    TPannelloEsterno pagina;

    explicit EsempioCaricato(const QString& nomeFile)
    {
        QFile file(QStringLiteral(VESK_ESEMPI_DIR "/") + nomeFile);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << nomeFile.toStdString();
            return;
        }
        pagina.setAllineaVerticale(true);
        caricaDocumento(file.readAll(), &pagina);
        pagina.ricalcolaInsiemi();
    }

    VeskPanel* pannello(const QString& simbolo)
    {
        for (Componente* c : pagina.componenti()) {
            auto* p = qobject_cast<VeskPanel*>(c);
            auto* nome = p ? qobject_cast<TNome*>(p->nome()) : nullptr;
            if (nome && nome->simbolo() == simbolo)
                return p;
        }
        ADD_FAILURE() << "no panel " << simbolo.toStdString();
        return nullptr;
    }

    // The panel's value with every parameter (the page's angle or diameter) at variabile, read
    // in the unit of the parameter's interval where it has one, as a call reads it.
    Valore valore(const QString& simbolo, std::optional<double> variabile = std::nullopt)
    {
        VeskPanel* p = pannello(simbolo);
        if (!p)
            return {};
        listaParametri parametri = p->parametri();
        for (int i = 0; i < parametri.numero(); ++i)
            parametri.voce(i).valore = argomentoNellIntervallo(parametri.voce(i).minimo, Valore(variabile.value_or(0.0)), simbolo);
        Valore risultato;
        p->valore(parametri.vuota() ? nullptr : &parametri, risultato);
        return risultato;
    }

    // The grid of the page's first table of values: rows from 1, column 0 the variable.
    Valore grigliaTabella()
    {
        for (Componente* c : pagina.componenti()) {
            if (auto* tabella = qobject_cast<tabellaValori*>(c)) {
                Valore griglia;
                tabella->valore(nullptr, griglia);
                return griglia;
            }
        }
        ADD_FAILURE() << "no table of values";
        return {};
    }

    double numero(const QString& simbolo, std::optional<double> variabile = std::nullopt)
    {
        const Valore v = valore(simbolo, variabile);
        EXPECT_TRUE(v.isNumero()) << simbolo.toStdString();
        return v.isNumero() ? v.comeReale() : qQNaN();
    }
};
