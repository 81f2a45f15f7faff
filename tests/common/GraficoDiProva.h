#pragma once

#include "DisegnoRegistrato.h"
#include "FoglioDiLavoro.h"

#include "graphics/grafico.h"
#include "model/CodiciComando.h"

#include <QList>
#include <QRegularExpression>

// A worksheet with functions of a real variable and graphs, built the way a user builds
// them: the variable over its interval, a command that puts a function in place of the
// expression, the variable dropped on the function's operand, the graph made by the set's
// command and the function dropped on the graph's name.
struct GraficoDiProva : FoglioDiLavoro {
    // nome = funzione (variabile), funzione a command that wraps one operand.
    formula* funzioneDi(const QString& nome, int comandoFunzione, formula* variabile)
    {
        formula* f = nuovaFormula(nome);
        f->eseguiComando(comandoFunzione, f->oggettoMat());
        ciclo();
        riferisci(f, primoNumero(f->oggettoMat()), variabile);
        ciclo();
        return f;
    }

    // nome = a op b, op the command of an operation (Comando::Somma...).
    formula* operazioneTra(const QString& nome, int comandoOperazione, formula* a, formula* b)
    {
        formula* f = nuovaFormula(nome);
        f->eseguiComando(comandoOperazione, f->oggettoMat());
        ciclo();
        riferisci(f, primoNumero(f->oggettoMat()), a);
        ciclo();
        riferisci(f, primoNumero(f->oggettoMat()), b);
        ciclo();
        return f;
    }

    // The readouts across the middle of the plot, every passo pixels, each matched against
    // forma (a readout that does not match fails the test): what the pointer would show.
    static QList<QRegularExpressionMatch> lettureLungoIlGrafico(TRisultatoGrafico* plot, const QRegularExpression& forma,
                                                                int passo)
    {
        QList<QRegularExpressionMatch> letture;
        const Rettangolo& box = plot->rettangolo();
        const int y = (box.Top + box.Bottom) / 2;
        for (int x = box.Left; x <= box.Right; x += passo) {
            const QString testo = plot->lettura(x, y);
            if (testo.isEmpty())
                continue;
            const QRegularExpressionMatch m = forma.match(testo);
            if (m.hasMatch())
                letture << m;
            else
                ADD_FAILURE() << "readout " << testo.toStdString();
        }
        return letture;
    }

    grafico* nuovoGrafico()
    {
        insieme->eseguiComando(Comando::NuovoGrafico, insieme);
        return qobject_cast<grafico*>(insieme->membro(insieme->numeroMembri() - 1));
    }

    // Drags the formula over the graph's name placeholder and drops it there.
    void trascinaSulNome(grafico* g, formula* f) { trascinaAlCentro(g, f, g->nomeFunzione()); }

    // Drags the formula over the middle of the plot and drops it there: a further curve.
    void trascinaSulDiagramma(grafico* g, formula* f) { trascinaAlCentro(g, f, g->diagramma()); }

    void trascinaAlCentro(grafico* g, formula* f, const veskOBJ* bersaglio)
    {
        ciclo();
        const Rettangolo& r = bersaglio->rettangolo();
        const QPoint centro((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        g->trascinaSopra(f, centro);
        g->rilascia(f, centro);
        // As the page view does after a drop: the outline of the target goes.
        pagina.impostaOggettoPuntato(nullptr);
        ciclo();
    }

    // The whole panel painted on a recording device, in its own coordinates.
    static TracceDisegno dipingi(grafico* g)
    {
        DisegnoRegistrato registro;
        {
            QPainter painter(&registro);
            Canvas canvas(&painter);
            g->Paint(canvas);
        }
        return registro.tracce;
    }

    static veskOBJ* primoNumero(Componente* c)
    {
        if (auto* n = qobject_cast<numero*>(c))
            return n;
        for (Componente* figlio : c->figli()) {
            if (veskOBJ* trovato = primoNumero(figlio))
                return trovato;
        }
        return nullptr;
    }
};
