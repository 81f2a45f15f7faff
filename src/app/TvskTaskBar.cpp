/*
 * Keeps a fixed-size row of icon buttons in step with the page's object command bar. collega
 * follows the bar's cambiata signal, and each change empties and hides every button, then fills
 * free buttons one per command, adding buttons when none is free. A button counts as free while
 * its tag is the empty-icon tag. A click runs the button's command on its target as one editing
 * step. disponi places the buttons and sizes the frame to hold exactly them.
 */
#include "app/TvskTaskBar.h"

#include "app/NomiComandi.h"
#include "app/TIcona.h"
#include "model/BarraComandi.h"
#include "model/PassoModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"

namespace {

// The strip left of the first button.
constexpr int margineSinistro = 21;

} // namespace

TvskTaskBar::TvskTaskBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("vskTaskBar1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    disponi();
}

void TvskTaskBar::collega(TPannelloEsterno* pagina)
{
    // Drops the old page's connection so its bar no longer refreshes this one.
    if (m_pagina)
        disconnect(&m_pagina->barraOggetti(), nullptr, this, nullptr);
    m_pagina = pagina;
    if (pagina)
        connect(&pagina->barraOggetti(), &BarraComandi::cambiata, this, &TvskTaskBar::mostraComandiDellaPagina);
    mostraComandiDellaPagina();
}

void TvskTaskBar::setDimIco(int v)
{
    // An out-of-range size is ignored, but the layout is still redone.
    if (v >= 2 && v < 200)
        m_dimIco = v;
    disponi();
}

void TvskTaskBar::setIconaVuota(int v)
{
    // Buttons that showed the old empty tag take the new one, so they still count as free.
    for (TIcona* b : std::as_const(m_pulsanti)) {
        if (b->Tag() == m_iconaVuota)
            b->mostra(v, nullptr);
    }
    m_iconaVuota = v;
}

void TvskTaskBar::svuotaBarra()
{
    for (TIcona* b : std::as_const(m_pulsanti)) {
        b->mostra(m_iconaVuota, nullptr);
        b->hide();
    }
}

void TvskTaskBar::mostraIcona(int comando, Componente* bersaglio)
{
    // Keeps adding one button until a free one exists, so every command gets a slot. A command
    // equal to the empty tag fills nothing and leaves the button hidden.
    for (;;) {
        for (TIcona* b : std::as_const(m_pulsanti)) {
            if (b->Tag() == m_iconaVuota) {
                b->mostra(comando, bersaglio);
                b->setVisible(comando != m_iconaVuota);
                return;
            }
        }
        impostaNumeroPulsanti(numeroPulsanti() + 1);
    }
}

void TvskTaskBar::impostaNumeroPulsanti(int n)
{
    n = qMax(0, n);
    // Only zero removes buttons; a smaller nonzero count keeps the ones already there.
    if (n == 0) {
        qDeleteAll(m_pulsanti);
        m_pulsanti.clear();
    }
    while (m_pulsanti.size() < n) {
        auto* b = new TIcona(this);
        b->resize(m_dimIco, m_dimIco);
        b->mostra(m_iconaVuota, nullptr);
        connect(b, &QToolButton::clicked, this, [this, b] { eseguiComando(b); });
        // A free button stays out of sight until it shows a command.
        b->hide();
        m_pulsanti.append(b);
    }
    disponi();
}

void TvskTaskBar::eseguiComando(TIcona* pulsante)
{
    if (!pulsante || !m_pagina)
        return;
    const int comando = pulsante->Tag();
    // The target is held by QPointer; if it has been destroyed, both casts give null and no
    // command runs.
    const QPointer<Componente> bersaglio = pulsante->bersaglio();
    m_pagina->segnalaModificaUtente();
    PassoModifica passo(m_pagina, NomiComandi::nome(comando));
    // A panel's own command (a kind change) also changes how its readers show their
    // parameters.
    const bool suPannello = qobject_cast<VeskPanel*>(bersaglio.data()) != nullptr;
    passo.tocca(bersaglio.data(), suPannello ? Portata::pannello | Portata::dipendenti : Portata::pannello);
    // An object's command goes to the panel holding it, with the object; a panel's command goes to
    // the panel itself with no object.
    if (auto* oggetto = qobject_cast<veskOBJ*>(bersaglio.data())) {
        if (VeskPanel* pannello = oggetto->contenitore())
            pannello->eseguiComando(comando, oggetto);
    } else if (auto* pannello = qobject_cast<VeskPanel*>(bersaglio.data())) {
        pannello->eseguiComando(comando, nullptr);
    }
}

void TvskTaskBar::mostraComandiDellaPagina()
{
    svuotaBarra();
    if (!m_pagina)
        return;
    const auto comandi = m_pagina->barraOggetti().comandi();
    for (const RComando& c : comandi)
        mostraIcona(c.codice, c.oggetto.data());
}

void TvskTaskBar::disponi()
{
    const int b = frameWidth();
    for (int i = 0; i < m_pulsanti.size(); ++i) {
        TIcona* pulsante = m_pulsanti.at(i);
        pulsante->setGeometry(b + margineSinistro + i * (m_dimIco + 1), b + 1, m_dimIco, m_dimIco);
        pulsante->setIconSize(QSize(m_dimIco - 4, m_dimIco - 4));
    }
    // Example with frame width 1, 24-pixel icons and 3 buttons: width 2 + 21 + 3*25 = 98, height
    // 2*2 + 24 = 28; button i starts at x = 22 + i*25.
    setFixedSize(2 * b + margineSinistro + int(m_pulsanti.size()) * (m_dimIco + 1), 2 * (b + 1) + m_dimIco);
}
