/*
 * Testo holds one string, m_s, and either draws it itself or, once it has children, leaves
 * measuring and drawing to veskOBJ. Both misura and disegna apply the style to the canvas before
 * asking for the text extent, so the width measured matches the font drawn.
 */
#include "text/Testo.h"

#include "model/SegnaModifica.h"
#include "platform/Canvas.h"
#include "text/StileTesto.h"
#include "text/Valore.h"

Testo::Testo(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

Testo* Testo::creaTesto(TPannelloEsterno* owner, const QString& testo, Componente* padre)
{
    Testo* t = creaFiglio<Testo>(owner, padre);
    t->setS(testo);
    return t;
}

void Testo::setS(const QString& testo)
{
    // An unchanged text returns here, so segnaModifica is not called.
    if (testo == m_s)
        return;
    m_s = testo;
    segnaModifica(this, true, true, false, false);
}

QSize Testo::misura(Canvas& canvas)
{
    if (!figli().isEmpty())
        return veskOBJ::misura(canvas);
    applicaStile(canvas);
    return canvas.estensioneTesto(m_s);
}

void Testo::disegna(Canvas& canvas)
{
    if (!figli().isEmpty()) {
        veskOBJ::disegna(canvas);
        return;
    }
    applicaStile(canvas);
    veskOBJ::disegna(canvas);
    const Rettangolo& r = rettangolo();
    // Alignment value 2 centres the text on the rectangle: with Left 10, Right 110 and a text 40
    // wide, the centre is 60 and the text starts at 60 - 20 = 40.
    if (stile()->allineamentoOrizzontale == 2) {
        const int centro = r.Left + (r.Right - r.Left) / 2;
        canvas.scriviTesto(centro - canvas.estensioneTesto(m_s).width() / 2, r.Top, m_s);
    } else {
        canvas.scriviTesto(r.Left, r.Top, m_s);
    }
}

void Testo::valore(listaParametri*, Valore& risultato)
{
    risultato = Valore(m_s);
}
