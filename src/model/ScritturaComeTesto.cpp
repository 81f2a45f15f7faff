#include "model/ScritturaComeTesto.h"

#include "model/PassoModifica.h"
#include "model/SegnaModifica.h"
#include "model/StatoModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "model/VeskPanel.h"
#include "platform/HostFinestra.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The first text of the operand that shows a letter or a digit, whose font the box takes:
// brackets and signs may be drawn larger or upright. Any text when none does.
const Testo* testoPerIlFont(const veskOBJ* o, const Testo*& ripiego)
{
    if (auto* t = qobject_cast<const Testo*>(o); t && o->figli().isEmpty()) {
        if (!ripiego)
            ripiego = t;
        const QString& s = t->s();
        return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); }) ? t : nullptr;
    }
    for (Componente* c : o->figli()) {
        if (auto* figlio = comeOggetto(c)) {
            if (const Testo* t = testoPerIlFont(figlio, ripiego))
                return t;
        }
    }
    return nullptr;
}

QFont fontPer(const veskOBJ* operando)
{
    const Testo* ripiego = nullptr;
    const Testo* t = testoPerIlFont(operando, ripiego);
    if (!t)
        t = ripiego;
    return t ? t->fontCasella() : QFont();
}

} // namespace

ScritturaComeTesto::ScritturaComeTesto(veskOBJ* operando, const QString& iniziale, const QFont& font, Azioni azioni)
    : m_operando(operando)
    , m_pannello(operando->contenitore())
    , m_iniziale(iniziale)
    , m_font(font)
    , m_azioni(std::move(azioni))
{
}

ScritturaComeTesto::~ScritturaComeTesto()
{
    QObject::disconnect(m_finito);
}

bool ScritturaComeTesto::apri(veskOBJ* operando, const QString& testo, Azioni azioni)
{
    TPannelloEsterno* pagina = operando ? operando->owner() : nullptr;
    VeskPanel* pannello = operando ? operando->contenitore() : nullptr;
    if (!pagina || !pannello)
        return false;
    // One editor in the whole document: whatever text was being edited keeps what was typed.
    StatoModifica::concludi(pagina);
    StatoModifica& stato = StatoModifica::di(pagina);
    if (stato.editorAperto())
        return false;

    auto scrittura = std::unique_ptr<ScritturaComeTesto>(
        new ScritturaComeTesto(operando, testo, fontPer(operando), std::move(azioni)));
    const Rettangolo& r = operando->rettangolo();
    RichiestaEditor richiesta;
    richiesta.tipo = RichiestaEditor::Tipo::casellaTesto;
    richiesta.pannello = pannello;
    richiesta.area = QRect(r.Left, r.Top, scrittura->larghezzaPer(testo), r.altezza());
    richiesta.font = scrittura->m_font;
    richiesta.colore = pannello->colore();
    richiesta.testo = testo;
    std::unique_ptr<EditorInPosto> casella = pagina->host().apriEditor(richiesta);
    if (!casella)
        return false;

    QPointer<StatoModifica> sorvegliato(&stato);
    casella->suTasto([sorvegliato](bool invio) {
        if (!sorvegliato)
            return;
        if (invio) {
            concludi(*sorvegliato);
            return;
        }
        // The key reaches the box's text after this: the width follows once it has.
        QMetaObject::invokeMethod(
            sorvegliato.data(),
            [sorvegliato] {
                if (sorvegliato)
                    adattaLarghezza(*sorvegliato);
            },
            Qt::QueuedConnection);
    });
    casella->suPerditaFuoco([sorvegliato] {
        if (!sorvegliato)
            return;
        if (sorvegliato->ignoraPerditaFuoco) {
            sorvegliato->ignoraPerditaFuoco = false;
            return;
        }
        concludi(*sorvegliato);
    });
    casella->suAnnulla([sorvegliato] {
        if (sorvegliato)
            annulla(*sorvegliato);
    });
    // An operand taken away while edited (the document emptied, another edit) takes its box.
    scrittura->m_finito = QObject::connect(operando, &QObject::destroyed, &stato, [sorvegliato] {
        if (sorvegliato)
            annulla(*sorvegliato);
    });

    pannello->aggiungiModifiche(inModifica);
    stato.casella = std::move(casella);
    stato.comeTesto = std::move(scrittura);
    stato.casella->daiFuoco();
    return true;
}

void ScritturaComeTesto::concludi(StatoModifica& stato)
{
    ScritturaComeTesto* scrittura = stato.comeTesto.get();
    if (!scrittura || !stato.casella)
        return;
    const QString testo = stato.casella->testo();
    veskOBJ* operando = scrittura->m_operando.data();
    TPannelloEsterno* pagina = operando ? operando->owner() : nullptr;
    if (!pagina || testo == scrittura->m_iniziale) {
        chiudi(stato);
        return;
    }
    // A typo must not cost the operand: the box stays open with what was typed, until a text
    // the panel takes is confirmed or Escape gives the edit up.
    if (const std::optional<QString> rifiuto = scrittura->m_azioni.rifiuto(testo)) {
        pagina->segnalaErroreCalcolo(*rifiuto);
        return;
    }
    const auto scrivi = scrittura->m_azioni.scrivi;
    chiudi(stato);
    PassoModifica passo(pagina, QStringLiteral("scrivi come testo"));
    // An operand that is the whole expression may change the formula's kind, which its readers show.
    passo.tocca(operando, Portata::pannello | Portata::dipendenti);
    scrivi(testo);
}

void ScritturaComeTesto::annulla(StatoModifica& stato)
{
    if (stato.comeTesto)
        chiudi(stato);
}

void ScritturaComeTesto::chiudi(StatoModifica& stato)
{
    const std::unique_ptr<ScritturaComeTesto> scrittura = std::move(stato.comeTesto);
    // Maybe from inside the box's own key event: the box is not touched again.
    stato.casella.reset();
    if (!scrittura)
        return;
    if (VeskPanel* pannello = scrittura->m_pannello.data())
        pannello->togliModifiche(inModifica);
    if (veskOBJ* operando = scrittura->m_operando.data())
        segnaModifica(operando, daRidisegnare);
}

void ScritturaComeTesto::adattaLarghezza(StatoModifica& stato)
{
    if (stato.comeTesto && stato.casella)
        stato.casella->impostaLarghezza(stato.comeTesto->larghezzaPer(stato.casella->testo()));
}

int ScritturaComeTesto::larghezzaPer(const QString& testo) const
{
    const int operando = m_operando ? m_operando->rettangolo().larghezza() : 0;
    return std::max(operando, QFontMetrics(m_font).horizontalAdvance(testo));
}
