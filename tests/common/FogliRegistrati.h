#pragma once

#include "DisegnoRegistrato.h"

#include <QPagedPaintDevice>

#include <deque>

// A printer that keeps what is drawn on each sheet instead of printing it, in the sheet's
// coordinates, at 96 dots per inch: the printing path lays the page out at the screen's scale.
class FogliRegistrati : public QPagedPaintDevice {
public:
    // One entry per sheet, in order.
    std::deque<TracceDisegno> fogli { TracceDisegno() };

    // The page layout and ranges of a real printer are never asked for by the printing path,
    // so the device goes without their private store.
    FogliRegistrati()
        : QPagedPaintDevice(nullptr)
        , m_motore(&fogli.front())
    {
        m_motore.nelDispositivo = true;
    }
    ~FogliRegistrati() override = default;

    bool newPage() override
    {
        fogli.emplace_back();
        m_motore.registraIn(&fogli.back());
        return true;
    }
    QPaintEngine* paintEngine() const override { return const_cast<MotoreRegistrato*>(&m_motore); }

protected:
    int metric(PaintDeviceMetric m) const override { return metricaRegistrata(m); }

private:
    MotoreRegistrato m_motore;
};
