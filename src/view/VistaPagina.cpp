#include "view/VistaPagina.h"

#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

namespace {

void disegnaControllo(Controllo* controllo, QPainter& painter)
{
    painter.save();
    painter.translate(controllo->Left(), controllo->Top());
    painter.setClipRect(QRect(0, 0, controllo->Width(), controllo->Height()), Qt::IntersectClip);
    if (auto* pannello = qobject_cast<VeskPanel*>(controllo)) {
        Canvas canvas(&painter);
        pannello->Paint(canvas);
    }
    const auto figli = controllo->controlli();
    for (Controllo* figlio : figli)
        disegnaControllo(figlio, painter);
    painter.restore();
}

} // namespace

VistaPagina::VistaPagina(TPannelloEsterno* pagina, QWidget* parent)
    : QWidget(parent)
    , m_pagina(pagina)
{
    m_pagina->impostaHost(this);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

VistaPagina::~VistaPagina()
{
    m_pagina->impostaHost(nullptr);
}

void VistaPagina::disegnaPagina(TPannelloEsterno* pagina, QPainter& painter)
{
    if (!pagina->stampaInCorso())
        painter.fillRect(QRect(QPoint(0, 0), pagina->geometria().size()), pagina->colore());
    const auto controlli = pagina->controlli();
    for (Controllo* c : controlli)
        disegnaControllo(c, painter);
}

void VistaPagina::paintEvent(QPaintEvent* evento)
{
    QPainter painter(this);
    painter.setClipRect(evento->rect());
    painter.fillRect(evento->rect(), palette().window());
    disegnaPagina(m_pagina, painter);
}

VeskPanel* VistaPagina::pannelloInPunto(QPoint puntoVista, QPoint* puntoPannello) const
{
    const Controllo* contenitore = m_pagina;
    QPoint locale = puntoVista;
    VeskPanel* trovato = nullptr;
    bool sceso = true;
    while (sceso) {
        sceso = false;
        const auto figli = contenitore->controlli();
        // Later controls lie above earlier ones.
        for (auto it = figli.crbegin(); it != figli.crend(); ++it) {
            Controllo* c = *it;
            if (!c->geometria().contains(locale))
                continue;
            locale -= c->geometria().topLeft();
            contenitore = c;
            if (auto* p = qobject_cast<VeskPanel*>(c))
                trovato = p;
            sceso = true;
            break;
        }
    }
    if (puntoPannello && trovato)
        *puntoPannello = puntoVista - trovato->origineNellaPagina();
    return trovato;
}

void VistaPagina::ridisegna(Controllo* controllo, const QRect& area, bool)
{
    if (!controllo)
        return;
    update(area.translated(controllo->origineNellaPagina()));
}

void VistaPagina::beep()
{
    QApplication::beep();
}

void VistaPagina::preparaTrascinamento(VeskPanel*)
{
}

void VistaPagina::daiFuoco(VeskPanel*)
{
    setFocus(Qt::MouseFocusReason);
}
