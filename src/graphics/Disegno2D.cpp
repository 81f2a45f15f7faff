#include "graphics/Disegno2D.h"

#include "formulas/EquazioneComposta.h"
#include "formulas/formula.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "model/insiemeCalcolato.h"
#include "operators/nomeVar.h"
#include "platform/Canvas.h"
#include "platform/StileTesto.h"

#include <exception>

namespace {

// A compound has no symbol of its own: its name line shows its title instead ("camma a
// bilancere con rotella"), so that it does not look like the empty name.
void mostraTitolo(nomeVar* nome, const EquazioneComposta* composta)
{
    auto* testo = qobject_cast<Testo*>(nome->figlio(0));
    auto* indice = qobject_cast<Testo*>(nome->figlio(1));
    if (!testo || !indice)
        return;
    QString titolo = composta->titolo().trimmed();
    if (titolo.startsWith(u'='))
        titolo = titolo.mid(1).trimmed();
    testo->setS(titolo);
    indice->setS(QString());
}

// The frame the pictures are fitted into. It keeps the drawing's size at the page's scale, so
// a printed drawing is as large on paper as on screen.
class AreaDisegno : public veskOBJ {
public:
    using veskOBJ::veskOBJ;

    QSize misura(Canvas&) override
    {
        const TPannelloEsterno* pagina = owner();
        const int scalaX = pagina ? pagina->scalaX() : 100;
        const int scalaY = pagina ? pagina->scalaY() : 100;
        return QSize(Disegno2D::larghezzaPredefinita * scalaX / 100, Disegno2D::altezzaPredefinita * scalaY / 100);
    }
};

} // namespace

Disegno2D::Disegno2D(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    // Made here rather than among the standard children: the reader runs this constructor
    // too, and the frame is never written.
    auto* area = new AreaDisegno(owner);
    area->SetStile(Stile::OrizzCentrBordo);
    area->setDimensioni(larghezzaPredefinita, altezzaPredefinita);
    area->SetPadre(this);
    m_area = area;
}

Disegno2D::~Disegno2D() = default;

simbolo* Disegno2D::aggiungiSimbolo()
{
    m_simboli.push_back(std::make_unique<simbolo>(m_mappa));
    return m_simboli.back().get();
}

QList<nomeVar*> Disegno2D::nomi() const
{
    QList<nomeVar*> risultato;
    for (Componente* c : figli()) {
        if (auto* n = qobject_cast<nomeVar*>(c))
            risultato.append(n);
    }
    return risultato;
}

nomeVar* Disegno2D::segnaposto() const
{
    const QList<nomeVar*> tutti = nomi();
    for (nomeVar* n : tutti) {
        if (!n->PTFormula())
            return n;
    }
    return nullptr;
}

const QString Disegno2D::testoSegnaposto = QStringLiteral("trascina qui un pannello");

nomeVar* Disegno2D::nuovoSegnaposto()
{
    auto* nome = veskOBJ::creaFiglio<nomeVar>(owner(), this);
    nome->impostaSegnaposto(testoSegnaposto);
    return nome;
}

void Disegno2D::inserisciFigliStd()
{
    nuovoSegnaposto();
}

void Disegno2D::Loaded()
{
    VeskPanel::Loaded();
    // A drawing stored without its names (or whose last name was linked) still gets a place
    // to drop panels on.
    if (!segnaposto())
        nuovoSegnaposto();
    for (nomeVar* n : nomi()) {
        if (!n->PTFormula() && n->nomeVuoto())
            n->impostaSegnaposto(testoSegnaposto);
    }
    allineaSimboli();
    segnaModifica(this, tutteLeModifiche);
}

QList<Componente*> Disegno2D::GetChildren() const
{
    QList<Componente*> scritti = figli();
    scritti.removeAll(m_area.data());
    return scritti;
}

void Disegno2D::aggiornaRelazioni()
{
    // The linked panels become precedents, so an edit of their inputs repaints the drawing.
    for (nomeVar* n : nomi())
        n->aggiornaRelazioni();
}

void Disegno2D::allineaSimboli()
{
    std::size_t i = 0;
    for (nomeVar* n : nomi()) {
        VeskPanel* collegato = n->PTFormula();
        if (!collegato)
            continue;
        if (i == m_simboli.size())
            aggiungiSimbolo();
        m_simboli[i]->collegaPannello(collegato);
        ++i;
    }
    m_simboli.resize(i);
}

void Disegno2D::caricaSimbolo(simbolo& s)
{
    s.svuota();
    VeskPanel* pannello = s.pannello();
    if (!pannello)
        return;
    listaParametri parametri;
    pannello->raccogliParametri(parametri);
    for (int k = 0; k < parametri.numero(); ++k)
        parametri.impostaAscissa(k, parametri.minimo(k));
    // A picture that cannot be computed stays as far as it got; painting goes on.
    try {
        pannello->caricaSchema(&parametri, &s);
    } catch (const std::exception&) {
    }
}

void Disegno2D::dopoPaint(Canvas& canvas)
{
    veskOBJ* area = m_area.data();
    if (!area)
        return;
    area->applicaStile(canvas);
    area->disegnaCornice(canvas);
    allineaSimboli();
    // Only a picture drawn now may ask to fill the frame.
    m_mappa.riempiArea = false;
    for (const auto& s : m_simboli)
        caricaSimbolo(*s);
    const Rettangolo& r = area->rettangolo();
    m_mappa.adatta(QRect(r.Left, r.Top, r.larghezza(), r.altezza()));
    for (const auto& s : m_simboli)
        s->disegna(canvas, m_mappa);
}

bool Disegno2D::accettaSorgente(const Componente* sorgente)
{
    return qobject_cast<const formula*>(sorgente) || qobject_cast<const EquazioneComposta*>(sorgente);
}

nomeVar* Disegno2D::nomeInPunto(QPoint punto) const
{
    for (nomeVar* n : nomi()) {
        if (n->contiene(punto.x(), punto.y()))
            return n;
    }
    return nullptr;
}

bool Disegno2D::trascinaSopra(Componente* sorgente, QPoint punto)
{
    if (TPannelloEsterno* pagina = owner())
        pagina->impostaOggettoPuntato(nomeInPunto(punto));
    return accettaSorgente(sorgente);
}

void Disegno2D::rilascia(Componente* sorgente, QPoint punto)
{
    auto* pannello = qobject_cast<VeskPanel*>(sorgente);
    if (!accettaSorgente(sorgente) || !pannello || pannello == this || !nomeInPunto(punto))
        return;
    // Whichever name it lands on, the panel goes to the empty name at the end, so every
    // panel dropped keeps its own name and picture.
    nomeVar* nome = segnaposto();
    if (!nome)
        nome = nuovoSegnaposto();
    if (owner())
        owner()->segnalaModificaUtente();
    nome->collega(this, pannello);
    if (auto* composta = qobject_cast<EquazioneComposta*>(pannello))
        mostraTitolo(nome, composta);
    if (insiemeCalcolato* insieme = pannello->gruppo())
        setGruppo(insieme);
    nuovoSegnaposto();
    allineaSimboli();
    segnaModifica(this, tutteLeModifiche);
}
