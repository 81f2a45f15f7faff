/*
 * Keeps the page's bookkeeping. Components register on creation and are forgotten on destruction,
 * which drops their name, tells the observers and clears any selection pointing at them. svuota
 * destroys the document newest first. The active and pointed objects repaint the old and new areas
 * when they change, and the two alignment flags exclude each other within one bit field.
 */
#include "model/TPannelloEsterno.h"

#include "model/AlberoOperazioni.h"
#include "model/OsservatoreOblio.h"
#include "model/PassoModifica.h"
#include "model/RisultatoAggiornabile.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "platform/HostFinestra.h"

TPannelloEsterno::TPannelloEsterno(TPannelloEsterno* owner)
    : Controllo(owner)
    , m_hostSenzaFinestra(std::make_unique<HostSenzaFinestra>())
    , m_host(m_hostSenzaFinestra.get())
{
    impostaNomeProprio(QStringLiteral("panEst"));
}

TPannelloEsterno::~TPannelloEsterno()
{
    svuota();
}

void TPannelloEsterno::registraComponente(Componente* c)
{
    m_componenti.registra(c);
    // The editing history, when one is set, hears of each component as it registers.
    if (m_registro)
        m_registro->creato(c);
}

void TPannelloEsterno::dimenticaComponente(Componente* c)
{
    // When the registry reports nothing forgotten, the observers, names and selection are left
    // alone.
    if (!m_componenti.dimentica(c))
        return;
    for (OsservatoreOblio* o : std::as_const(m_osservatoriOblio))
        o->dimenticato(c);
    m_nomi.rimuovi(c->Name(), c);
    dimenticaSelezione(c);
}

bool TPannelloEsterno::rinominaComponente(Componente* c, const QString& nome)
{
    return m_nomi.rinomina(c, c->Name(), nome);
}

void TPannelloEsterno::prevediComponenti(qsizetype quanti)
{
    m_componenti.riserva(quanti);
}

Componente* TPannelloEsterno::cercaComponente(const QString& nome) const
{
    return m_nomi.cerca(nome);
}

QString TPannelloEsterno::primoNomeLibero(const QString& prefisso)
{
    return m_nomi.primoLibero(prefisso);
}

QList<Componente*> TPannelloEsterno::componenti() const
{
    return m_componenti.tutti();
}

void TPannelloEsterno::svuota()
{
    // The flag lets destructors such as TNome's skip the per-component updates while everything
    // goes.
    m_inDistruzioneDocumento = true;
    // Every name goes: dropping the index at once spares a lookup per destroyed component.
    m_nomi = IndiceNomi();
    // A component may take others with it (a panel its child windows), so always take the
    // newest survivor rather than walking a list that changes underneath.
    while (!m_componenti.vuoto())
        delete m_componenti.ultimo();
    m_inDistruzioneDocumento = false;
    m_oggettoAttivo = nullptr;
    m_oggettoPuntato = nullptr;
    m_menu = StatoMenuContestuale {};
    m_barra.svuotaBarra();
}

void TPannelloEsterno::impostaOggettoAttivo(Componente* x)
{
    if (x == m_oggettoAttivo.data())
        return;
    invalidaArea(x, false);
    invalidaArea(m_oggettoAttivo.data(), true);
    m_oggettoAttivo = x;
    // A result that shows "err", or the panel around it, says why once the user picks it.
    auto* pannello = qobject_cast<VeskPanel*>(x);
    // For a panel the reason is read from its result object, for an object from itself; any other
    // component reports nothing.
    auto* oggetto = pannello ? pannello->GetOBJrisultato() : qobject_cast<veskOBJ*>(x);
    if (RisultatoAggiornabile* risultato = oggetto ? oggetto->risultatoAggiornabile() : nullptr) {
        if (const QString motivo = risultato->motivoErrore(); !motivo.isEmpty())
            Q_EMIT erroreCalcolo(motivo);
    }
}

void TPannelloEsterno::impostaOggettoPuntato(Componente* x)
{
    if (x == m_oggettoPuntato.data())
        return;
    invalidaArea(x, false);
    invalidaArea(m_oggettoPuntato.data(), true);
    m_oggettoPuntato = x;
    // Moving to another object clears the reading.
    segnalaLettura(QString());
}

void TPannelloEsterno::segnalaLettura(const QString& testo)
{
    // Clearing when nothing is shown emits nothing; any non-empty text emits.
    if (testo.isEmpty() && !m_letturaMostrata)
        return;
    m_letturaMostrata = !testo.isEmpty();
    Q_EMIT letturaSottoIlPuntatore(testo);
}

void TPannelloEsterno::dimenticaSelezione(Componente* x)
{
    if (m_oggettoAttivo.data() == x)
        m_oggettoAttivo = nullptr;
    if (m_oggettoPuntato.data() == x)
        m_oggettoPuntato = nullptr;
    if (m_menu.bersaglio.data() == x)
        m_menu.bersaglio = nullptr;
    if (static_cast<Componente*>(m_menu.pannello.data()) == x)
        m_menu.pannello = nullptr;
}

void TPannelloEsterno::impostaHost(HostFinestra* host)
{
    m_host = host ? host : m_hostSenzaFinestra.get();
}

void TPannelloEsterno::setAllineaOrizzontale(bool v)
{
    if (v == allineaOrizzontale())
        return;
    if (v) {
        // Turning one alignment on first turns the other off: with vertical set (2), turning
        // horizontal on clears bit 2 and then sets bit 1, leaving 1.
        setAllineaVerticale(false);
        m_allineamento |= 1;
    } else {
        m_allineamento &= ~1u;
    }
    ridisegna();
}

void TPannelloEsterno::setAllineaVerticale(bool v)
{
    if (v == allineaVerticale())
        return;
    if (v) {
        setAllineaOrizzontale(false);
        m_allineamento |= 2;
    } else {
        m_allineamento &= ~2u;
    }
    ridisegna();
}
