#include "operators/funzioneUnaria.h"

#include "model/SegnaModifica.h"
#include "platform/StileTesto.h"
#include "values/AritmeticaGrandezze.h"
#include "values/ErroreUnita.h"
#include "model/MotivoErrore.h"
#include "platform/Canvas.h"
#include "model/Testo.h"
#include "model/numero.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr int figliSenzaParentesi = 3;
constexpr int stileSimboli = 21;

void impostaTesto(veskOBJ* oggetto, const QString& testo)
{
    if (auto* t = qobject_cast<Testo*>(oggetto))
        t->setS(testo);
}

} // namespace

funzioneUnaria::funzioneUnaria(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(Stile::OrizzCentr);
}

void funzioneUnaria::Loaded()
{
    operazione::Loaded();
    riconosciParentesi(figliSenzaParentesi);
}

void funzioneUnaria::creaFigli()
{
    Testo::creaTesto(owner(), QString(), this)->SetStile(stileSimboli);
    numero::creaNumero(owner(), this);
    Testo::creaTesto(owner(), QString(), this);
}

void funzioneUnaria::inserisciComandi()
{
    operazione::inserisciComandi();
    offriComandi({ Comando::Contenitore });
}

void funzioneUnaria::setTipo(int tipo)
{
    if (tipo == m_tipo || tipo < quadrato || tipo > radiceQuadrata)
        return;
    // While a document is read the children do not exist yet and come with their own texts.
    if (figli().isEmpty()) {
        m_tipo = tipo;
        return;
    }
    impostaTesto(testoEsponente(), QString());
    impostaTesto(testoSegno(), QString());
    switch (tipo) {
    case quadrato:
        impostaTesto(testoEsponente(), QStringLiteral("\u00B2"));
        break;
    case cubo:
        impostaTesto(testoEsponente(), QStringLiteral("\u00B3"));
        break;
    case radiceQuadrata:
        // The radical sign's position in the "Symbol" font.
        impostaTesto(testoSegno(), QStringLiteral("\u00D6"));
        break;
    }
    m_tipo = tipo;
    // A new kind computes something else: a value cached under the old kind must go.
    segnaModifica(this, valoreDaRicalcolare);
}

int funzioneUnaria::priorita() const
{
    switch (m_tipo) {
    case quadrato:
    case cubo:
        return 3;
    case radiceQuadrata:
        return 2;
    default:
        return 0;
    }
}

void funzioneUnaria::valore(listaParametri* parametri, Valore& risultato)
{
    const Valore x = valoreDi(operando(), parametri);
    if (x.isNull()) {
        risultato = Valore::null();
        return;
    }
    // The power in halves, as a dimension's exponents are kept.
    int mezzi = 0;
    double r = 0;
    switch (m_tipo) {
    case quadrato:
        r = x.comeReale();
        r = r * r;
        mezzi = 4;
        break;
    case cubo:
        r = x.comeReale();
        r = r * r * r;
        mezzi = 6;
        break;
    case radiceQuadrata:
        // A negative radicand reads as 0: the root of a quantity that rounding pushed just
        // below zero stays a number.
        r = std::sqrt(std::max(x.comeReale(), 0.0));
        mezzi = 1;
        break;
    default:
        return;
    }
    if (!x.isGrandezza()) {
        risultato = realeFinito(r);
        return;
    }
    try {
        risultato = potenzaGrandezza(x, mezzi, r);
    } catch (const ErroreUnita& errore) {
        MotivoErrore::segnala(errore.messaggio());
        risultato = Valore::null();
    }
}

void funzioneUnaria::disegna(Canvas& canvas)
{
    operazione::disegna(canvas);
    if (m_tipo != radiceQuadrata)
        return;
    veskOBJ* radicando = operando();
    if (!radicando)
        return;
    const Rettangolo& r = radicando->rettangolo();
    if (auto* segno = qobject_cast<Testo*>(testoSegno()); segno && canvas.painter()) {
        // The bar stands on the top of the radicand's line, above the tip of the sign's glyph;
        // the sign's rising stroke is carried on to the bar so that the two read as one radical,
        // also over a tall radicand.
        segno->applicaStile(canvas);
        const QString visibile = Canvas::testoVisibile(canvas.famiglia(), segno->s());
        const QFontMetrics metriche(canvas.font(), canvas.painter()->device());
        const QRect glifo = metriche.tightBoundingRect(visibile);
        if (!glifo.isEmpty()) {
            // Where the text leaf puts its text: centred in its box.
            const Rettangolo& s = segno->rettangolo();
            const int inizioTesto = s.Left + s.larghezza() / 2 - metriche.horizontalAdvance(visibile) / 2;
            applicaStile(canvas);
            canvas.muoviA(inizioTesto + glifo.right(), s.Top + metriche.ascent() + glifo.top());
            canvas.lineaA(r.Left, r.Top);
        }
    }
    applicaStile(canvas);
    radicando->lineaBordoSuperiore(canvas);
}
