/*
 * Edits a choice text through a drop-down editor opened in place by the page's host.
 * iniziaModifica builds the request (area, font, colour, choices, current index) and keeps the
 * editor in the page's StatoModifica. The editor's callbacks lead to fineModifica, which opens a
 * PassoModifica step, takes the chosen text, drops the editor and tells the containing panel.
 * click opens the drop-down with its list already shown.
 */
#include "model/testoListBox.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "model/StatoModifica.h"
#include "platform/StileTesto.h"

namespace {

// The drop-down adds its arrow button to the width of the text.
constexpr int larghezzaPulsanteTendina = 25;

} // namespace

testoListBox::testoListBox(TPannelloEsterno* owner)
    : Testo(owner)
{
}

QSize testoListBox::misura(Canvas& canvas)
{
    // Returns before the style is applied, so an empty text measures 0 by 0 whatever its font.
    if (s().isEmpty())
        return QSize(0, 0);
    applicaStile(canvas);
    return canvas.estensioneTesto(s());
}

void testoListBox::iniziaModifica(const QString&)
{
    VeskPanel* pannello = preparaModifica();
    if (!pannello)
        return;
    const Rettangolo& r = rettangolo();
    RichiestaEditor richiesta;
    richiesta.tipo = RichiestaEditor::Tipo::tendina;
    richiesta.pannello = pannello;
    // The editor spans the text plus the arrow button: for a text 60 wide, an area 85 wide at the
    // text's top-left.
    richiesta.area = QRect(r.Left, r.Top, r.larghezza() + larghezzaPulsanteTendina, r.altezza());
    // The text's own font, as the page draws it: a cell stretched to a tall table row would
    // give letters as tall as the row.
    Canvas misure(static_cast<QPainter*>(nullptr));
    applicaStile(misure);
    richiesta.font = misure.font();
    richiesta.colore = pannello->colore();
    richiesta.testo = s();
    if (m_elenco)
        richiesta.voci = *m_elenco;
    // -1 when the current text is not among the choices, which includes the case of no list at
    // all.
    richiesta.indiceScelto = int(richiesta.voci.indexOf(s()));
    std::unique_ptr<EditorInPosto> tendina = owner()->host().apriEditor(richiesta);
    // When the host opens no editor, the panel drops its inModifica flag and nothing else changes.
    if (!tendina) {
        pannello->togliModifiche(inModifica);
        return;
    }

    // Enter takes the item the drop-down shows, a click on an item of its list that item.
    QPointer<testoListBox> questo(this);
    tendina->suTasto([questo](bool invio) {
        if (questo && invio)
            questo->fineModifica();
    });
    tendina->suScelta([questo] {
        if (questo)
            questo->fineModifica();
    });
    StatoModifica& stato = StatoModifica::di(owner());
    stato.oggetto = this;
    stato.tendina = std::move(tendina);
    registraEditor(*stato.tendina);
    segnaModifica(this, daRidisegnare);
}

void testoListBox::click()
{
    TPannelloEsterno* pagina = owner();
    // Only the selected text opens the list, and not while an editor is already open on it.
    if (!pagina || pagina->oggettoAttivo() != this || inModificaInPosto())
        return;
    iniziaModifica(s());
    // iniziaModifica may return without opening an editor, so the list is shown only when the
    // page's state holds this text's drop-down.
    if (StatoModifica* stato = statoModifica(); stato && stato->oggetto == this && stato->tendina)
        stato->tendina->mostraElenco();
}

void testoListBox::doppioClick()
{
    if (!inModificaInPosto())
        Testo::doppioClick();
}

void testoListBox::fineModifica()
{
    StatoModifica* stato = statoModifica();
    // Returns at once unless the page's open editor belongs to this text, so only the first of
    // several endings acts.
    if (!stato || stato->oggetto != this || !stato->tendina)
        return;
    PassoModifica passo(owner(), QStringLiteral("scelta"));
    passo.tocca(this, portataModifica());
    const EditorInPosto& tendina = *stato->tendina;
    const int scelto = tendina.indiceScelto();
    // With no item chosen in the list the text keeps its value; the drop-down still closes.
    if (scelto >= 0 && scelto < tendina.numeroVoci())
        setS(tendina.testo());
    stato->tendina.reset();
    stato->oggetto = nullptr;
    // Held in a QPointer and checked again after chiudiStatoPannello, so the panel is told only if
    // it is still there.
    QPointer<VeskPanel> pannello = contenitore();
    chiudiStatoPannello(pannello);
    if (pannello)
        pannello->testoModificato(this, s());
}

void testoListBox::impostaElenco(std::shared_ptr<const QStringList> elenco)
{
    m_elenco = std::move(elenco);
    // Only an empty text takes the first choice; a text already set stays even when the new list
    // lacks it.
    if (s().isEmpty() && m_elenco && !m_elenco->isEmpty())
        setS(m_elenco->first());
}
