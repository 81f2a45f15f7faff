#include "model/Impaginazione.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "platform/StileTesto.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sizes that grow with the scale are computed wide and held to a quarter of an int's range,
// so that a sum of a few of them (a sheet, its margin and a panel) still fits an int.
constexpr double limiteMisura = std::numeric_limits<int>::max() / 4;

int misuraLimitata(double misura)
{
    return int(std::clamp(misura, -limiteMisura, limiteMisura));
}

// A tenth of the scale, as whole pixels.
int margineDi(int scala)
{
    return misuraLimitata(double(qint64(scala) * 10 / 100));
}

} // namespace

void TPannelloEsterno::segnalaErroreCalcolo(const QString& messaggio)
{
    if (m_erroreDelCiclo.isEmpty())
        m_erroreDelCiclo = messaggio.isEmpty() ? QStringLiteral("Errore di calcolo") : messaggio;
}

int TPannelloEsterno::larghezzaFoglio() const
{
    return misuraLimitata(std::round(double(Canvas::pixelPerPollice()) * m_scalaX * 190 / 25.4 / 100));
}

QSize TPannelloEsterno::estensioneDisegno() const
{
    const int margineX = margineDi(m_scalaX);
    const int margineY = margineDi(m_scalaY);
    int destra = larghezzaFoglio() + margineX;
    int basso = 0;
    for (const Controllo* c : controlli()) {
        destra = std::max(destra, c->geometria().right() + 1 + margineX);
        basso = std::max(basso, c->geometria().bottom() + 1 + margineY);
    }
    return QSize(destra, basso);
}

void TPannelloEsterno::segnaTuttiModificati(Modifiche marchi)
{
    segnaModificaTutti(componenti(), marchi);
    this->ridisegna();
}

int TPannelloEsterno::cicloPagina(Canvas& canvas)
{
    // A panel inside a table column that lost its window is a sign of a broken document.
    for (Controllo* pannello : std::as_const(m_controlliSenzaFinestra)) {
        if (pannello->padre() && pannello->padre()->ospitaPannelli())
            host().beep();
    }

    ricalcolaInsiemi();

    const int margineX = margineDi(m_scalaX);
    const int margineY = margineDi(m_scalaY);
    const int larghezzaPagina = larghezzaFoglio();

    // Every change that calls for a measure or a place leaves a mark, and every mark moves
    // the version on: with the version where the last cycle found it, the cycle would leave
    // every panel where it is. The version is read before the work, so what the passes below
    // change themselves (a control moved, a mark left for later) brings one more full cycle.
    StatoImpaginazione attuale { m_versioneImpaginazione, larghezzaPagina, margineX, margineY, m_allineamento,
        m_impaginata.altezza };
    if (attuale == m_impaginata) {
        riportaErroreDelCiclo();
        return m_impaginata.altezza;
    }

    // Measuring marks only what changed, so the passes end once every panel kept its size.
    for (bool misurato = true; misurato;) {
        misurato = false;
        for (Controllo* c : controlli()) {
            auto* pannello = comePannello(c);
            if (!pannello || !pannello->haModifica(daMisurare))
                continue;
            calcolaDimensioniSegnate(pannello, canvas);
            pannello->togliModifiche(daMisurare);
            // Its objects are placed inside it while the measuring left them at hand: on a
            // large page a later pass over every panel would fetch them all again.
            disponiSegnati(pannello);
            misurato = true;
        }
    }

    int y = margineY;
    int x = margineX;
    for (Controllo* c : controlli()) {
        if (allineaVerticale()) {
            c->setTop(y);
            y += c->Height();
            if (comePannello(c)) {
                switch (c->stile()->allineamentoOrizzontale) {
                case alBordoDestro: c->setLeft(larghezzaPagina - c->Width()); break;
                case alBordoSinistro: c->setLeft(margineX); break;
                case centratoInColonna: c->setLeft((larghezzaPagina - c->Width()) / 2); break;
                default: break;
                }
            }
        }
        if (allineaOrizzontale()) {
            c->setLeft(x);
            c->setTop(margineY);
            x += c->Width();
        }
    }
    for (Controllo* c : controlli()) {
        if (auto* pannello = comePannello(c))
            disponiSegnati(pannello);
    }

    attuale.altezza = y;
    m_impaginata = attuale;
    riportaErroreDelCiclo();
    return y;
}

void TPannelloEsterno::riportaErroreDelCiclo()
{
    if (m_erroreDelCiclo.isEmpty())
        return;
    const QString messaggio = m_erroreDelCiclo;
    m_erroreDelCiclo.clear();
    Q_EMIT erroreCalcolo(messaggio);
}
