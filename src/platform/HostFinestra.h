#pragma once

#include "platform/EditorInPosto.h"
#include "platform/EditorSenzaFinestra.h"

#include <QRect>

#include <memory>

class Controllo;
class VeskPanel;

// What the document model asks of a window system. The page view implements it on top of
// Qt widgets; the headless host below serves the command-line tools and the tests.
class HostFinestra {
public:
    virtual ~HostFinestra() = default;

    // Repaint an area given in the client coordinates of a control.
    virtual void ridisegna(Controllo* controllo, const QRect& area, bool cancella) = 0;
    virtual void beep() = 0;
    // A left button went down on a panel: a drag of it may begin once the pointer has moved
    // past the system's drag distance.
    virtual void preparaTrascinamento(VeskPanel* pannello) = 0;
    // A panel asked for the keyboard focus.
    virtual void daiFuoco(VeskPanel* pannello) = 0;
    // Opens the in-place editor over a text of a panel, without the focus yet. A host
    // without windows answers an editor that only keeps its state.
    virtual std::unique_ptr<EditorInPosto> apriEditor(const RichiestaEditor& richiesta)
    {
        return std::make_unique<EditorSenzaFinestra>(richiesta);
    }
};

// Records what was asked, so tests can check repaints, beeps and the editors opened.
class HostSenzaFinestra : public HostFinestra {
public:
    void ridisegna(Controllo*, const QRect& area, bool cancella) override
    {
        ++richiesteRidisegno;
        ultimaArea = area;
        ultimaCancella = cancella;
    }
    void beep() override { ++beepSuonati; }
    void preparaTrascinamento(VeskPanel* pannello) override { trascinamentoPreparato = pannello; }
    void daiFuoco(VeskPanel* pannello) override { conFuoco = pannello; }
    std::unique_ptr<EditorInPosto> apriEditor(const RichiestaEditor& richiesta) override
    {
        ++editoriAperti;
        ultimaRichiesta = richiesta;
        return HostFinestra::apriEditor(richiesta);
    }

    int richiesteRidisegno = 0;
    QRect ultimaArea;
    bool ultimaCancella = false;
    int beepSuonati = 0;
    VeskPanel* trascinamentoPreparato = nullptr;
    VeskPanel* conFuoco = nullptr;
    int editoriAperti = 0;
    RichiestaEditor ultimaRichiesta;
};
