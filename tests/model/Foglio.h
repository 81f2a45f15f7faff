#pragma once

#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "model/StatoModifica.h"
#include "model/Testo.h"
#include "model/numero.h"

#include <QImage>
#include <gtest/gtest.h>

// A panel that records what its texts report about their edits.
class PannelloRegistra : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
    QStringList notifiche;
    void testoModificato(veskOBJ*, const QString& testo) override { notifiche << testo; }
};

struct Foglio : ::testing::Test {
    TPannelloEsterno pagina;
    HostSenzaFinestra host;
    QImage immagine { 400, 200, QImage::Format_ARGB32 };
    PannelloRegistra* pannello = nullptr;

    Foglio()
    {
        pagina.impostaHost(&host);
        pannello = VeskPanel::creaFiglio<PannelloRegistra>(&pagina, &pagina, nullptr);
    }
    ~Foglio() override
    {
        pagina.svuota();
        pagina.impostaHost(nullptr);
    }

    void impagina()
    {
        Canvas canvas(&immagine);
        pagina.cicloPagina(canvas);
    }
    EditorSenzaFinestra* editor() const
    {
        StatoModifica* stato = StatoModifica::trova(&pagina);
        return stato ? dynamic_cast<EditorSenzaFinestra*>(stato->editorAperto()) : nullptr;
    }
    bool ignoraPerditaFuoco() const
    {
        StatoModifica* stato = StatoModifica::trova(&pagina);
        return stato && stato->ignoraPerditaFuoco;
    }
    // A number laid out on the panel and selected, as after a click on it.
    numero* numeroSelezionato()
    {
        numero* n = numero::creaNumero(&pagina, pannello);
        impagina();
        pagina.impostaOggettoAttivo(n);
        return n;
    }
    // The user selects the number, types the text and presses Enter; the next layout ends it.
    void scriviEInvia(numero* n, const QString& testo)
    {
        n->tasto(testo.left(1));
        ASSERT_NE(editor(), nullptr);
        editor()->scrivi(testo);
        editor()->premiTasto(true);
        impagina();
    }
    int larghezzaTesto(const Testo* t, const QString& testo)
    {
        Canvas canvas(&immagine);
        t->applicaStile(canvas);
        return canvas.estensioneTesto(testo).width();
    }
};
