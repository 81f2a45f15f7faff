#pragma once

#include "model/CodiciComando.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class Componente;
class TIcona;
class TPannelloEsterno;

// The object bar: a strip of picture buttons showing the commands of the selected object.
// It follows the page's command list (BarraComandi); buttons are only ever added, so a bar
// that once showed twelve commands keeps twelve buttons, the unused ones free and hidden:
// a selection with fewer commands, or none, shows no row of empty buttons.
// Clicking a button sends its command to the panel of its target.
class TvskTaskBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int DimIco READ DimIco WRITE setDimIco)
    Q_PROPERTY(int iconaVuota READ iconaVuota WRITE setIconaVuota)
public:
    explicit TvskTaskBar(QWidget* parent = nullptr);

    // Shows the commands of this page's bar from now on.
    void collega(TPannelloEsterno* pagina);

    int DimIco() const { return m_dimIco; }
    // Sizes from 2 to 199 are taken, others ignored; the bar is laid out again either way.
    void setDimIco(int v);
    int iconaVuota() const { return m_iconaVuota; }
    void setIconaVuota(int v);

    // Every button shows the empty picture, has no target and is hidden.
    void svuotaBarra();
    // The first free button, left to right, shows command `comando` for `bersaglio`; the bar
    // grows by one button when none is free.
    void mostraIcona(int comando, Componente* bersaglio);

    int numeroPulsanti() const { return int(m_pulsanti.size()); }
    TIcona* pulsante(int i) const { return m_pulsanti.value(i); }
    void impostaNumeroPulsanti(int n);

    // Sends the button's command to its target's panel.
    void eseguiComando(TIcona* pulsante);

private:
    void mostraComandiDellaPagina();
    void disponi();

    QPointer<TPannelloEsterno> m_pagina;
    QList<TIcona*> m_pulsanti;
    int m_dimIco = 22;
    int m_iconaVuota = Comando::PulsanteLibero;
};
