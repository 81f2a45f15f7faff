#pragma once

#include "StampaQt.h"

#include "DialoghiFinti.h"
#include "SorveglianzaModale.h"

#include "app/FinestraPrincipale.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "platform/Canvas.h"
#include "model/numero.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// The main window as the program starts it, in a directory of its own (the backup copy is
// written to the current one), with the shell's questions answered by the test and a
// watchdog against dialogs nobody expected.
struct FinestraDiProva : ::testing::Test {
    QTemporaryDir cartella;
    QString cartellaPrecedente = QDir::currentPath();
    SorveglianzaModale sorveglianza;
    DialoghiFinti dialoghi;
    std::unique_ptr<FinestraPrincipale> finestra;

    FinestraDiProva()
    {
        QDir::setCurrent(cartella.path());
        finestra = std::make_unique<FinestraPrincipale>();
        finestra->impostaDialoghi(&dialoghi);
    }
    ~FinestraDiProva() override
    {
        finestra.reset();
        QDir::setCurrent(cartellaPrecedente);
    }

    TPannelloEsterno* pagina() const { return finestra->pagina(); }
    insiemeCalcolato* insieme() const
    {
        return qobject_cast<insiemeCalcolato*>(pagina()->controlli().value(0));
    }
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

    // A member panel of the first set showing a number.
    numero* numeroInUnPannello(const QString& testo, VeskPanel** pannello = nullptr)
    {
        auto* p = VeskPanel::creaFiglio<VeskPanel>(pagina(), pagina(), insieme());
        numero* n = numero::creaNumero(pagina(), p);
        p->setOggettoMat(n);
        n->setS(testo);
        if (pannello)
            *pannello = p;
        return n;
    }

    // Recalculates, measures and places the page as its view does before painting.
    void impagina()
    {
        QImage immagine(1000, 1400, QImage::Format_ARGB32);
        QPainter painter(&immagine);
        Canvas canvas(&painter);
        pagina()->cicloPagina(canvas);
    }

    // A click on the panel at punto, through the panel's own mouse handlers.
    static void clicca(VeskPanel* pannello, QPoint punto, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        pannello->mouseGiu(pulsante, punto);
        pannello->mouseMosso(punto);
        pannello->mouseSu(pulsante, punto);
    }
    // A click in the middle of an object of the page, once it is laid out.
    void selezionaOggetto(veskOBJ* oggetto, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        impagina();
        const Rettangolo& r = oggetto->rettangolo();
        clicca(oggetto->contenitore(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), pulsante);
    }
};
