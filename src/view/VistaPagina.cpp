/*
 * Shows a page in a widget and acts as its host. Each paint runs the page cycle, draws the page
 * and its hint, and asks for another paint when the layout moved a control. Mouse, key and tooltip
 * events go to the deepest panel under the point, in that panel's coordinates. A press captures
 * its panel, so moves with a button held and the release reach it even outside it. As host, the
 * view collects repaint requests, batching them while a cycle runs, tracks drags between panels,
 * gives focus, and opens in-place editors placed over the edited object after every layout.
 */
#include "view/VistaPagina.h"

#include "model/DisegnoPagina.h"
#include "model/PassoModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "platform/Canvas.h"
#include "model/StatoModifica.h"
#include "model/Testo.h"
#include "view/CasellaTestoInPosto.h"
#include "view/SuggerimentoPagina.h"
#include "view/TastiVirtuali.h"
#include "view/TendinaInPosto.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Where every control stands, in page coordinates: a change means the layout moved things.
void raccogliGeometrie(const Controllo* controllo, QList<QRect>& geometrie)
{
    // Depth first, each parent before its children, so two snapshots of an unchanged page compare
    // equal element by element.
    for (const Controllo* c : controllo->controlli()) {
        geometrie.append(QRect(c->origineNellaPagina(), c->geometria().size()));
        raccogliGeometrie(c, geometrie);
    }
}

QList<QRect> geometrieDi(const Controllo* pagina)
{
    QList<QRect> geometrie;
    raccogliGeometrie(pagina, geometrie);
    return geometrie;
}

} // namespace

VistaPagina::VistaPagina(TPannelloEsterno* pagina, QWidget* parent)
    : QWidget(parent)
    , m_pagina(pagina)
{
    // Registers this view as the page's host; the destructor clears it only after any open edit
    // has been closed.
    m_pagina->impostaHost(this);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking delivers moves with no button pressed, which mouseMoveEvent passes to the
    // panel under the pointer.
    setMouseTracking(true);
}

VistaPagina::~VistaPagina()
{
    // An editor still open belongs to this widget: close it before the page loses its host.
    StatoModifica::concludi(m_pagina);
    // A text refused keeps its box open; with the widget going, the document stays as it was.
    StatoModifica::abbandona(m_pagina);
    m_pagina->impostaHost(nullptr);
}

void VistaPagina::paintEvent(QPaintEvent* evento)
{
    // The cycle runs before drawing, so the layout and the editor's position match what this paint
    // shows.
    eseguiCicloPagina(evento->region());
    QPainter painter(this);
    painter.setClipRegion(evento->region());
    // Auto-fill is off, so the background is filled here, limited to the region being repainted.
    painter.fillRect(evento->rect(), palette().window());
    disegnaPagina(m_pagina, painter);
    disegnaSuggerimento(painter, m_pagina, m_suggerimento, palette());
}

void VistaPagina::impostaSuggerimento(const QStringList& righe)
{
    // Unchanged lines cause no repaint.
    if (righe == m_suggerimento)
        return;
    m_suggerimento = righe;
    update();
}

void VistaPagina::eseguiCicloPagina(const QRegion& areaDipinta)
{
    const QList<QRect> prima = geometrieDi(m_pagina);
    m_daRidisegnare = QRegion();
    // While m_inCiclo is set, ridisegna adds areas to m_daRidisegnare instead of calling update,
    // so the code after the cycle can decide what still needs a paint.
    m_inCiclo = true;
    Canvas canvas(static_cast<QPaintDevice*>(this));
    m_pagina->cicloPagina(canvas);
    m_inCiclo = false;
    // Runs after the cycle so the editor follows where the layout just put its object.
    posizionaEditor();

    // What the cycle asked to repaint outside this paint, and everything once the layout
    // moved a panel, comes in the next one; a page at rest asks for nothing.
    if (geometrieDi(m_pagina) != prima)
        update();
    else if (const QRegion resto = m_daRidisegnare.subtracted(areaDipinta); !resto.isEmpty())
        update(resto);

    const QSize necessaria = m_pagina->estensioneDisegno();
    // Comparing with the last extent keeps a page at rest from queuing a resize on every paint.
    if (necessaria != m_dimensioneNecessaria) {
        m_dimensioneNecessaria = necessaria;
        // Resizing from inside a paint is left to the event loop.
        QMetaObject::invokeMethod(
            this,
            [this, necessaria] {
                setMinimumSize(necessaria);
                updateGeometry();
            },
            Qt::QueuedConnection);
    }
}

QSize VistaPagina::sizeHint() const
{
    // Until a cycle has recorded a valid extent, the view asks for 800 × 600.
    return m_dimensioneNecessaria.isValid() ? m_dimensioneNecessaria : QSize(800, 600);
}

void VistaPagina::posizionaEditor()
{
    StatoModifica* stato = StatoModifica::trova(m_pagina);
    veskOBJ* sotto = stato ? stato->oggettoSottoEditor() : nullptr;
    if (!sotto)
        return;
    auto* editor = dynamic_cast<EditorSuVista*>(stato->editorAperto());
    VeskPanel* pannello = sotto->contenitore();
    // Nothing moves when no edit is open, when the open editor is not widget-based, or when the
    // object has no containing panel.
    if (!editor || !pannello)
        return;
    const Rettangolo& r = sotto->rettangolo();
    // The object's rectangle is in its panel's coordinates; adding the panel's origin gives the
    // anchor: a panel at (40, 100) and an object at (5, 8) give (45, 108).
    editor->posiziona(pannello->origineNellaPagina() + QPoint(r.Left, r.Top));
}

void VistaPagina::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // The page fills the view, as it fills its scroll area in the main window.
    m_pagina->setWidth(width());
    m_pagina->setHeight(height());
}

VeskPanel* VistaPagina::pannelloInPunto(QPoint puntoVista, QPoint* puntoPannello) const
{
    const Controllo* contenitore = m_pagina;
    QPoint locale = puntoVista;
    VeskPanel* trovato = nullptr;
    bool sceso = true;
    // Each pass goes down one level: the topmost child containing the point becomes the container,
    // and the point is made local to it. The walk stops when no child contains the point, and the
    // answer is the deepest VeskPanel on that path, even beneath non-panel controls.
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

// --- input ---

void VistaPagina::mousePressEvent(QMouseEvent* evento)
{
    QPoint locale;
    VeskPanel* pannello = pannelloInPunto(evento->position().toPoint(), &locale);
    m_pannelloPremuto = pannello;
    m_inizioPressione = evento->position().toPoint();
    // The old drag is cleared before the panel hears of the press, so a drag the panel prepares
    // while handling mouseGiu survives.
    finisciTrascinamento();
    if (pannello)
        pannello->mouseGiu(evento->button(), locale);
}

bool VistaPagina::event(QEvent* evento)
{
    if (evento->type() != QEvent::ToolTip)
        return QWidget::event(evento);
    auto* aiuto = static_cast<QHelpEvent*>(evento);
    QPoint locale;
    QString testo;
    if (VeskPanel* pannello = pannelloInPunto(aiuto->pos(), &locale)) {
        veskOBJ* oggetto = pannello->oggettoInPunto(locale);
        // With no object under the point, the panel itself is asked for its tooltip.
        testo = pannello->suggerimento(oggetto ? static_cast<Componente*>(oggetto) : pannello);
    }
    // An empty text hides any tooltip still showing, so no tooltip lingers over the wrong spot.
    if (testo.isEmpty()) {
        QToolTip::hideText();
        evento->ignore();
    } else {
        QToolTip::showText(aiuto->globalPos(), testo, this);
    }
    return true;
}

void VistaPagina::mouseMoveEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    if (m_daTrascinare && (evento->buttons() & Qt::LeftButton)) {
        // A drag starts only once the pointer is startDragDistance from the press in Manhattan
        // length; 3 right and 2 down count as 5.
        if (!m_trascinamentoInCorso
            && (punto - m_inizioPressione).manhattanLength() >= QApplication::startDragDistance())
            m_trascinamentoInCorso = true;
        if (m_trascinamentoInCorso) {
            trascinaA(punto);
            return;
        }
    }
    // With a button held and no drag running, moves go to the captured panel in its own
    // coordinates, even outside it.
    if (VeskPanel* catturato = m_pannelloPremuto.data(); catturato && evento->buttons() != Qt::NoButton) {
        catturato->mouseMosso(punto - catturato->origineNellaPagina());
        return;
    }
    QPoint locale;
    if (VeskPanel* pannello = pannelloInPunto(punto, &locale))
        pannello->mouseMosso(locale);
    else
        m_pagina->impostaOggettoPuntato(nullptr);  // the bare page frames nothing
}

void VistaPagina::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    // A finished drag ends in the drop, and the captured panel gets no mouseSu.
    if (m_trascinamentoInCorso) {
        rilasciaA(punto);
        m_pannelloPremuto = nullptr;
        return;
    }
    finisciTrascinamento();
    VeskPanel* pannello = m_pannelloPremuto.data();
    // When nothing was captured, or the captured panel has been destroyed, the release goes to the
    // panel under the pointer.
    if (!pannello)
        pannello = pannelloInPunto(punto);
    m_pannelloPremuto = nullptr;
    if (pannello)
        pannello->mouseSu(evento->button(), punto - pannello->origineNellaPagina());
}

void VistaPagina::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // The press of the second click has already arrived on its own.
    if (VeskPanel* pannello = pannelloInPunto(evento->position().toPoint()))
        pannello->doppioClickPannello();
}

void VistaPagina::keyPressEvent(QKeyEvent* evento)
{
    constexpr Qt::KeyboardModifiers scorciatoie = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Only presses without Ctrl, Alt or Meta are remembered, so the release of a shortcut key, or
    // of a key whose press went elsewhere, never reaches a panel as typing.
    if (evento->modifiers() & scorciatoie)
        m_tastiPremuti.remove(evento->key());
    else
        m_tastiPremuti.insert(evento->key());
    QWidget::keyPressEvent(evento);
}

void VistaPagina::focusOutEvent(QFocusEvent* evento)
{
    // Releases after focus loss would match presses this view may not see, so the remembered keys
    // are dropped.
    m_tastiPremuti.clear();
    QWidget::focusOutEvent(evento);
}

void VistaPagina::keyReleaseEvent(QKeyEvent* evento)
{
    // Auto-repeat releases are skipped; only the final physical release of a held key reaches the
    // panel.
    if (evento->isAutoRepeat())
        return;
    const int codice = codiceTastoVirtuale(evento->key(), evento->modifiers());
    // remove also forgets the key, so a second release of it goes to the base class like any key
    // with no code or no focused panel.
    if (!m_tastiPremuti.remove(evento->key()) || codice == 0 || !m_pannelloConFuoco) {
        QWidget::keyReleaseEvent(evento);
        return;
    }
    m_pannelloConFuoco->tastoRilasciato(codice, evento->text());
}

// --- HostFinestra ---

void VistaPagina::ridisegna(Controllo* controllo, const QRect& area, bool)
{
    if (!controllo)
        return;
    const QRect inVista = area.translated(controllo->origineNellaPagina());
    // During a cycle the area is kept for eseguiCicloPagina to compare with the region being
    // painted; otherwise it is repainted at once.
    if (m_inCiclo)
        m_daRidisegnare += inVista;
    else
        update(inVista);
}

void VistaPagina::beep()
{
    QApplication::beep();
}

void VistaPagina::preparaTrascinamento(VeskPanel* pannello)
{
    m_daTrascinare = pannello;
    // Arms a drag without starting it; mouseMoveEvent starts it once the pointer passes the
    // threshold.
    m_trascinamentoInCorso = false;
}

void VistaPagina::trascinaA(QPoint puntoVista)
{
    QPoint locale;
    VeskPanel* bersaglio = pannelloInPunto(puntoVista, &locale);
    // The target decides through trascinaSopra; only an accepting panel is kept for the drop, and
    // the cursor shows the answer.
    const bool accettato = bersaglio && m_daTrascinare && bersaglio->trascinaSopra(m_daTrascinare, locale);
    m_bersaglioAccettato = accettato ? bersaglio : nullptr;
    if (!accettato)
        m_pagina->impostaOggettoPuntato(nullptr);  // a refused drop outlines nothing
    setCursor(accettato ? Qt::DragLinkCursor : Qt::ForbiddenCursor);
}

void VistaPagina::rilasciaA(QPoint puntoVista)
{
    // Checks the final point once more, then copies source and target into guarded pointers before
    // finisciTrascinamento clears the members, so a panel destroyed meanwhile reads as null.
    trascinaA(puntoVista);
    QPointer<VeskPanel> sorgente = m_daTrascinare;
    QPointer<VeskPanel> bersaglio = m_bersaglioAccettato;
    finisciTrascinamento();
    if (sorgente && bersaglio) {
        PassoModifica passo(m_pagina, QStringLiteral("trascinamento"));
        // Both panels are registered with the step before rilascia changes them; the source also
        // with its set scope only when the target is an insiemeCalcolato.
        passo.tocca(bersaglio);
        // A set takes the panel in: the panel's own set changes too.
        const bool entraInInsieme = qobject_cast<insiemeCalcolato*>(bersaglio.data()) != nullptr;
        passo.tocca(sorgente, entraInInsieme ? Portata::pannello | Portata::insieme : Portata::pannello);
        bersaglio->rilascia(sorgente, puntoVista - bersaglio->origineNellaPagina());
        m_pagina->impostaOggettoPuntato(nullptr);
    }
}

void VistaPagina::finisciTrascinamento()
{
    m_daTrascinare = nullptr;
    m_bersaglioAccettato = nullptr;
    m_trascinamentoInCorso = false;
    // Drops the cursor trascinaA set during the drag.
    unsetCursor();
}

void VistaPagina::daiFuoco(VeskPanel* pannello)
{
    m_pannelloConFuoco = pannello;
    setFocus(Qt::MouseFocusReason);
    // An editor that let this focus change pass (the one a double click just opened) keeps
    // the keys: the user goes on typing into it.
    if (StatoModifica* stato = StatoModifica::trova(m_pagina)) {
        if (EditorInPosto* editor = stato->editorAperto())
            editor->daiFuoco();
    }
}

std::unique_ptr<EditorInPosto> VistaPagina::apriEditor(const RichiestaEditor& richiesta)
{
    if (!richiesta.pannello)
        return nullptr;
    // The request's area is in panel coordinates; the panel's origin moves it into the view, the
    // same sum posizionaEditor makes after each layout.
    const QPoint ancora = richiesta.pannello->origineNellaPagina() + richiesta.area.topLeft();
    if (richiesta.tipo == RichiestaEditor::Tipo::tendina)
        return std::make_unique<TendinaInPosto>(richiesta, this, ancora);
    // Any kind other than tendina opens a text box.
    return std::make_unique<CasellaTestoInPosto>(richiesta, this, ancora);
}

VeskPanel* VistaPagina::pannelloConFuoco() const
{
    return m_pannelloConFuoco.data();
}
