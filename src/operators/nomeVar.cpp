#include "operators/nomeVar.h"

#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "operators/chiamata.h"
#include "model/VeskPanel.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"
#include "platform/Canvas.h"

nomeVar::nomeVar(TPannelloEsterno* owner)
    : operazione(owner)
{
    SetStile(Stile::Operazione);
}

nomeVar::~nomeVar()
{
    Componente* p = padre();
    TPannelloEsterno* pagina = owner();
    if (m_formula && p && !p->inDistruzione() && pagina && !pagina->inDistruzioneDocumento())
        segnaModifica(p, tutteLeModifiche);
}

namespace {

const QString testoSenzaNome = QStringLiteral("_");

// The hint reads as one, not as a name: grey, in the name's italic.
const QColor coloreSegnaposto(0x90, 0x90, 0x90);

// The hint is measured and drawn in the name's style at the page's scale.
void stileDelSegnaposto(Canvas& canvas, const TPannelloEsterno* pagina)
{
    canvas.applicaStile(*tabellaStili::voce(Stile::NomeVariabile), pagina ? pagina->scalaY() : 100);
}

} // namespace

void nomeVar::creaFigli()
{
    Testo::creaTesto(owner(), testoSenzaNome, this)->SetStile(Stile::NomeVariabile);
    Testo::creaTesto(owner(), testoSenzaNome, this)->SetStile(Stile::IndiceNomeVariabile);
}

bool nomeVar::nomeVuoto() const
{
    if (numeroFigli() != 2)
        return false;
    for (Componente* c : figli()) {
        auto* t = qobject_cast<Testo*>(c);
        if (!t || t->s() != testoSenzaNome)
            return false;
    }
    return true;
}

void nomeVar::impostaSegnaposto(const QString& testo)
{
    if (testo == m_segnaposto)
        return;
    m_segnaposto = testo;
    segnaModifica(this, daRidisegnare | daMisurare);
}

QSize nomeVar::misura(Canvas& canvas)
{
    if (!mostraSegnaposto())
        return operazione::misura(canvas);
    stileDelSegnaposto(canvas, owner());
    return canvas.estensioneTesto(m_segnaposto);
}

void nomeVar::disegna(Canvas& canvas)
{
    if (!mostraSegnaposto()) {
        operazione::disegna(canvas);
        return;
    }
    stileDelSegnaposto(canvas, owner());
    canvas.impostaColorePenna(coloreSegnaposto);
    canvas.scriviTesto(rettangolo().Left, rettangolo().Top, m_segnaposto);
    applicaStile(canvas);
    disegnaContornoSelezione(canvas);
}

void nomeVar::setPTFormula(VeskPanel* formula)
{
    m_formula = formula;
    if (!formula)
        return;
    m_segnaposto.clear();
    segnaModifica(this, tutteLeModifiche);
    // A document brings the name's texts back as the stored children.
    if (!inCaricamento())
        mostraNome();
}

void nomeVar::Loaded()
{
    operazione::Loaded();
    // A document keeps the stored texts: they are the name as it was saved.
    if (!inCaricamento())
        aggiornaNomi();
}

void nomeVar::collega(Componente*, VeskPanel* sorgente)
{
    setPTFormula(sorgente);
}

void nomeVar::inserisciComandi()
{
    operazione::inserisciComandi();
    if (m_formula && m_formula->haParametri())
        offriComandi({ comandoValutaInUnPunto });
}

bool nomeVar::eseguiComando(int comando)
{
    // The call takes this name's place: nothing of it may be touched afterwards.
    return comando == comandoValutaInUnPunto && valutaInUnPunto(this);
}

void nomeVar::mostraNome()
{
    VeskPanel* formula = m_formula.data();
    auto* nome = formula ? qobject_cast<TNome*>(formula->nome()) : nullptr;
    if (!nome)
        return;
    // Rebuilding the same texts would only make the panel measure itself again.
    if (nome->nomeMostrato(this) && stile() == tabellaStili::voce(Stile::OrizzCentr))
        return;
    nome->mostraNome(this);
}

void nomeVar::aggiornaNomi()
{
    if (m_formula)
        mostraNome();
}

void nomeVar::aggiornaRelazioni()
{
    VeskPanel* formula = m_formula.data();
    VeskPanel* lettore = contenitore();
    if (formula && lettore)
        lettore->registraLettura(formula);
    operazione::aggiornaRelazioni();
}

void nomeVar::valore(listaParametri* parametri, Valore& risultato)
{
    VeskPanel* formula = m_formula.data();
    if (!formula) {
        risultato = Valore::null();
        return;
    }
    if (parametri) {
        const int i = parametri->indiceDi(formula);
        if (i >= 0) {
            risultato = parametri->voce(i).valore;
            return;
        }
    }
    formula->valore(parametri, risultato);
}
