#include "model/Componente.h"

#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/ErroreStream.h"
#include "model/FlussoValori.h"
#include "platform/StileTesto.h"

Componente::Componente(TPannelloEsterno* owner)
    : m_owner(owner)
    , m_stile(tabellaStili::voce(Stile::Oggetto))
{
    if (m_owner)
        m_owner->registraComponente(this);
}

Componente::~Componente()
{
    m_inDistruzione = true;
    staccaDalPadre();
    if (m_owner)
        m_owner->dimenticaComponente(this);
}

void Componente::aggiungiModifiche(quint32 m)
{
    m_modifiche |= m;
    // A paint in progress changes nothing the page cycle does, and "to place" is left by the
    // cycle's own measuring for its own placing: neither calls for another cycle.
    if (m_owner && (m & ~quint32(inDisegno | daDisporre)))
        m_owner->segnaDaImpaginare();
}

bool Componente::inCaricamento() const
{
    return m_owner && m_owner->caricamentoInCorso();
}

bool Componente::setName(const QString& nome)
{
    if (nome == m_nome)
        return true;
    if (m_owner && !m_owner->rinominaComponente(this, nome))
        return false;
    m_nome = nome;
    return true;
}

void Componente::assegnaNomeAutomatico()
{
    if (!m_owner || !Name().isEmpty())
        return;
    const QString prefisso = inCaricamento() ? QStringLiteral("y") : QStringLiteral("x");
    setName(m_owner->primoNomeLibero(prefisso));
}

void Componente::SetStile(const classeOBJ* stile)
{
    if (stile == m_stile)
        return;
    m_stile = stile;
    segnaModifica(this, daRidisegnare | daMisurare);
}

void Componente::SetStile(int indice)
{
    const classeOBJ* voce = tabellaStili::voce(indice);
    if (!voce)
        throw ErroreStream(QStringLiteral("List index out of bounds (%1)").arg(indice));
    SetStile(voce);
}

int Componente::indiceStile() const
{
    return tabellaStili::indiceDi(m_stile);
}

void Componente::Loaded()
{
    ripristinaPosizioniFigli();
}

void Componente::leggiAltre(LettoreValori& lettore)
{
    SetStile(lettore.leggiIntero());
}

void Componente::scriviAltre(ScrittoreValori& scrittore)
{
    scrittore.scriviIntero(indiceStile());
}

void Componente::ripristinaPosizioniFigli()
{
    // The panels are attached while the document is read and the objects once it is read, so
    // the list holds them in that order; each panel knows the place it was written from. One
    // pass puts every panel at its own place, the first to claim a place keeping it, and lets
    // everything else (objects, and panels whose place is missing, taken or past the end)
    // fill the free places in the order it stands.
    const qsizetype quanti = m_figli.size();
    // Every component of a document passes here once it is read, and mostly finds its
    // children in order already.
    bool inOrdine = true;
    for (qsizetype i = 0; i < quanti && inOrdine; ++i) {
        const VeskPanel* pannello = comePannello(m_figli.at(i));
        inOrdine = !pannello || pannello->posizione() == i || pannello->posizione() < 0 || pannello->posizione() >= quanti;
    }
    if (inOrdine)
        return;
    QList<Componente*> ordinati(quanti, nullptr);
    QList<Componente*> senzaPosto;
    for (Componente* figlio : std::as_const(m_figli)) {
        const VeskPanel* pannello = comePannello(figlio);
        const int posto = pannello ? pannello->posizione() : -1;
        if (posto >= 0 && posto < quanti && !ordinati.at(posto))
            ordinati[posto] = figlio;
        else
            senzaPosto.append(figlio);
    }
    qsizetype prossimo = 0;
    for (Componente*& posto : ordinati) {
        if (!posto)
            posto = senzaPosto.at(prossimo++);
    }
    if (ordinati == m_figli)
        return;
    m_figli = std::move(ordinati);
    segnaModifica(this, daRidisegnare | daMisurare);
}

void Componente::staccaDalPadre()
{
    // Documents are closed newest first, and the newest child is last: searching from the
    // end keeps closing a set of thousands of members linear.
    if (Componente* p = m_padre.data()) {
        const qsizetype indice = p->m_figli.lastIndexOf(this);
        if (indice >= 0)
            p->m_figli.removeAt(indice);
    }
}
