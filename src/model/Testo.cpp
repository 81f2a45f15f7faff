#include "model/Testo.h"

#include "model/AlberoOperazioni.h"
#include "model/PassoModifica.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "model/StatoModifica.h"
#include "platform/StileTesto.h"
#include "values/Valore.h"

namespace {

QFont fontDelloStile(const classeOBJ& stile, int altezzaPixel)
{
    QFont font(stile.nomeFont);
    font.setBold(stile.stileFont & fontGrassetto);
    font.setItalic(stile.stileFont & fontCorsivo);
    font.setUnderline(stile.stileFont & fontSottolineato);
    font.setStrikeOut(stile.stileFont & fontBarrato);
    font.setPixelSize(qMax(1, altezzaPixel));
    return font;
}

} // namespace

Testo::Testo(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
}

Testo::~Testo()
{
    if (!chiudiEditor())
        return;
    if (VeskPanel* pannello = contenitore())
        pannello->togliModifiche(inModifica);
}

bool Testo::chiudiEditor()
{
    StatoModifica* stato = statoModifica();
    if (!stato || stato->oggetto != this)
        return false;
    // Maybe from inside the editor's own key event: it is not touched again.
    stato->casella.reset();
    stato->tendina.reset();
    stato->oggetto = nullptr;
    return true;
}

Testo* Testo::creaTesto(TPannelloEsterno* owner, const QString& testo, Componente* padre)
{
    Testo* t = creaFiglio<Testo>(owner, padre);
    t->setS(testo);
    return t;
}

void Testo::setS(const QString& testo)
{
    if (testo == m_s)
        return;
    m_s = testo;
    segnaModifica(this, daRidisegnare | daMisurare);
}

void Testo::doppioClick()
{
    if (!owner())
        return;
    StatoModifica::di(owner()).ignoraPerditaFuoco = true;
    iniziaModifica(m_s);
}

void Testo::tasto(const QString& testo)
{
    if (owner() && owner()->oggettoAttivo() == this)
        iniziaModifica(testo);
}

QSize Testo::misura(Canvas& canvas)
{
    if (!figli().isEmpty())
        return veskOBJ::misura(canvas);
    const StatoModifica* stato = statoModifica();
    applicaStile(canvas);
    QSize dimensione = canvas.estensioneTesto(m_s);
    if (stato && stato->oggetto == this && stato->casella) {
        EditorInPosto& casella = *stato->casella;
        casella.impostaFont(canvas.font());
        const int larghezza = canvas.estensioneTesto(casella.testo()).width();
        dimensione.setWidth(larghezza);
        casella.impostaLarghezza(larghezza);
        if (!casella.haSelezione()) {
            // Brings the start of the text back into view after the box grew.
            const int cursore = casella.inizioSelezione();
            casella.impostaInizioSelezione(0);
            casella.impostaInizioSelezione(cursore);
        }
    }
    return dimensione;
}

void Testo::disegna(Canvas& canvas)
{
    if (!figli().isEmpty()) {
        veskOBJ::disegna(canvas);
        return;
    }
    if (inModificaInPosto())
        return;
    applicaStile(canvas);
    veskOBJ::disegna(canvas);
    const Rettangolo& r = rettangolo();
    if (stile()->allineamentoOrizzontale == centratoInColonna) {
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

QFont Testo::fontCasella() const
{
    return fontDelloStile(*stile(), rettangolo().altezza());
}

bool Testo::inModificaInPosto() const
{
    const StatoModifica* stato = statoModifica();
    return stato && stato->inModifica(this);
}

StatoModifica* Testo::statoModifica() const
{
    return StatoModifica::trova(owner());
}

VeskPanel* Testo::preparaModifica()
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return nullptr;
    // One editor in the whole document: whatever text was being edited keeps what was typed.
    StatoModifica::concludi(pagina);
    // A refused text keeps its box open: no other opens over it.
    if (const StatoModifica* stato = statoModifica(); stato && stato->editorAperto())
        return nullptr;
    VeskPanel* pannello = contenitore();
    if (pannello)
        pannello->aggiungiModifiche(inModifica);
    return pannello;
}

void Testo::registraEditor(EditorInPosto& editor)
{
    QPointer<Testo> questo(this);
    editor.suPerditaFuoco([questo] {
        if (questo)
            questo->perditaFuocoEditor();
    });
    editor.suAnnulla([questo] {
        if (questo)
            questo->annullaModifica();
    });
    editor.daiFuoco();
}

void Testo::chiudiStatoPannello(VeskPanel* pannello)
{
    if (pannello)
        pannello->togliModifiche(inModifica);
    segnaModifica(this, daRidisegnare | daMisurare);
}

void Testo::iniziaModifica(const QString& iniziale)
{
    VeskPanel* pannello = preparaModifica();
    if (!pannello)
        return;
    RichiestaEditor richiesta;
    richiesta.tipo = RichiestaEditor::Tipo::casellaTesto;
    richiesta.pannello = pannello;
    const Rettangolo& r = rettangolo();
    richiesta.area = QRect(r.Left, r.Top, r.larghezza(), r.altezza() - 2);
    richiesta.font = fontCasella();
    richiesta.colore = pannello->colore();
    richiesta.testo = iniziale;
    std::unique_ptr<EditorInPosto> casella = owner()->host().apriEditor(richiesta);
    if (!casella) {
        pannello->togliModifiche(inModifica);
        return;
    }

    QPointer<Testo> questo(this);
    casella->suTasto([questo](bool invio) {
        if (!questo)
            return;
        // Enter ends the edit there and then: measuring and painting only show the document.
        if (invio)
            questo->fineModifica();
        // A box still open (a text refused, or still being typed) is measured again and
        // grows with the text.
        if (questo && questo->inModificaInPosto())
            segnaModifica(questo, daRidisegnare | daMisurare);
    });
    StatoModifica& stato = StatoModifica::di(owner());
    stato.oggetto = this;
    stato.casella = std::move(casella);
    registraEditor(*stato.casella);
    // Measuring puts the box in the text's own font and width straight away.
    segnaModifica(this, daRidisegnare | daMisurare);
}

void Testo::fineModifica()
{
    StatoModifica* stato = statoModifica();
    if (!stato || stato->oggetto != this || !stato->casella)
        return;
    QString testo = stato->casella->testo();
    if (const int errore = validaTesto(testo); errore != 0) {
        // A number's box also takes an expression, which its panel builds in the number's place.
        VeskPanel* pannello = eNumero() ? contenitore() : nullptr;
        const std::optional<QString> rifiuto = pannello ? pannello->rifiutoEspressione(this, testo) : QString();
        if (!rifiuto) {
            stato->casella.reset();
            stato->oggetto = nullptr;
            PassoModifica passo(owner(), QStringLiteral("scrivi come testo"));
            passo.tocca(this, portataModifica());
            chiudiStatoPannello(pannello);
            pannello->scriviEspressione(this, testo);
            return;
        }
        // A typo must not cost the value: the box stays open with what was typed, until
        // a text the leaf takes is confirmed or Escape gives the edit up.
        if (TPannelloEsterno* pagina = owner())
            pagina->segnalaErroreCalcolo(rifiuto->isEmpty() ? motivoRifiuto(stato->casella->testo(), errore) : *rifiuto);
        return;
    }
    stato->casella.reset();
    stato->oggetto = nullptr;
    PassoModifica passo(owner(), QStringLiteral("modifica del testo"));
    passo.tocca(this, portataModifica());

    // A panel may rebuild its objects when told about the edit.
    QPointer<Testo> questo(this);
    QPointer<VeskPanel> pannello = contenitore();
    chiudiStatoPannello(pannello);
    if (pannello)
        pannello->testoModificato(this, m_s);
    if (!questo)
        return;
    setS(testo);
    if (pannello && questo)
        pannello->testoModificato(this, m_s);
}

Portate Testo::portataModifica() const
{
    // A symbol shows in its readers and in the set's list of symbols as well.
    VeskPanel* pannello = contenitore();
    if (pannello && pannello->nome() && eAntenato(pannello->nome(), this))
        return Portata::pannello | Portata::dipendenti | Portata::insieme;
    return Portata::pannello;
}

QString Testo::motivoRifiuto(const QString& testo, int posizione) const
{
    return QStringLiteral("\"%1\" non accettato (errore al carattere %2): resta \"%3\"")
        .arg(testo)
        .arg(posizione)
        .arg(m_s);
}

void Testo::annullaModifica()
{
    if (chiudiEditor())
        chiudiStatoPannello(contenitore());
}

void Testo::perditaFuocoEditor()
{
    StatoModifica* stato = statoModifica();
    if (!stato)
        return;
    if (stato->ignoraPerditaFuoco) {
        stato->ignoraPerditaFuoco = false;
        return;
    }
    fineModifica();
}
