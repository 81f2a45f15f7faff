#pragma once

#include "model/Componente.h"

#include <QColor>
#include <QPoint>
#include <QRect>

// A component that behaves like a child window: position and size in its visual parent,
// child controls in control order, a background colour, and repaint requests that the
// page's window host turns into updates of the view.
class Controllo : public Componente {
    Q_OBJECT
    // Window properties a document may carry; accepted on reading, not written back.
    Q_PROPERTY(int Left READ Left WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ Top WRITE setTop STORED false)
    Q_PROPERTY(int Width READ Width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ Height WRITE setHeight STORED false)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE setTabOrder STORED false)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter STORED false)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint STORED false)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint STORED false)
    Q_PROPERTY(TAlign Align READ Align WRITE setAlign STORED false)
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
    Q_ENUM(TAlign)

    explicit Controllo(TPannelloEsterno* owner);
    ~Controllo() override;

    int Left() const { return m_geometria.left(); }
    int Top() const { return m_geometria.top(); }
    int Width() const { return m_geometria.width(); }
    int Height() const { return m_geometria.height(); }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    QRect geometria() const { return m_geometria; }

    // Window settings kept only so that documents carrying them read back; they change
    // nothing in how the page looks.
    int TabOrder() const { return m_tabOrder; }
    void setTabOrder(int v) { m_tabOrder = v; }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut v) { m_bevelOuter = v; }
    bool ParentShowHint() const { return m_parentShowHint; }
    void setParentShowHint(bool v) { m_parentShowHint = v; }
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool v) { m_showHint = v; }
    TAlign Align() const { return m_align; }
    void setAlign(TAlign v) { m_align = v; }

    Controllo* genitoreVisivo() const { return m_genitoreVisivo.data(); }
    void impostaGenitoreVisivo(Controllo* genitore);
    const QList<Controllo*>& controlli() const { return m_controlli; }
    // Index among the visual parent's child controls; -1 without a visual parent.
    int indiceControllo() const;
    // Moves this control to index i among its visual parent's child controls (clamped).
    void spostaControllo(int i);

    // Top-left corner of the client area in page coordinates.
    QPoint origineNellaPagina() const;

    QColor colore() const { return m_colore; }
    void impostaColore(const QColor& c) { m_colore = c; }

    void ridisegna();
    void ridisegnaArea(const QRect& area, bool cancella);

private:
    // Every change of place or size comes here: a control that moves or grows moves the
    // page's layout version on.
    void impostaGeometria(const QRect& geometria);
    void segnaDaImpaginare();

    QRect m_geometria;
    QPointer<Controllo> m_genitoreVisivo;
    QList<Controllo*> m_controlli;
    QColor m_colore = Qt::white;
    int m_tabOrder = -1;
    TBevelCut m_bevelOuter = bvNone;
    bool m_parentShowHint = false;
    bool m_showHint = true;
    TAlign m_align = alNone;
};

// The cast for the paths that run over every control of a large page (see comeOggetto).
inline Controllo* comeControllo(Componente* c)
{
    const bool controllo = c && (c->genere() == Componente::Genere::Controllo || c->genere() == Componente::Genere::Pannello);
    return controllo ? static_cast<Controllo*>(c) : nullptr;
}
