#include "blocks/TFBlocchi.h"

#include "formulas/RiferimentoPerTrascinamento.h"
#include "formulas/formula.h"
#include "model/AlberoOperazioni.h"
#include "model/TPannelloEsterno.h"
#include "model/listaParametri.h"
#include "model/numero.h"
#include "values/AritmeticaValori.h"
#include "values/IntervalloConUnita.h"

namespace {

constexpr int larghezzaColonna = 350;

} // namespace

TFBlocchi::TFBlocchi(TPannelloEsterno* owner)
    : EquazioneComposta(owner)
{
}

void TFBlocchi::inserisciFigliStd()
{
    EquazioneComposta::inserisciFigliStd();
    aggiungiInput(QStringLiteral("variabile = "));
    m_tab = aggiungiTabella();
    m_tab->aggiungiColonna(QStringLiteral("  variabili locali  "), larghezzaColonna, colonna::tb_formula);
    m_tab->aggiungiColonna(QStringLiteral("  funzioni  "), larghezzaColonna, colonna::tb_numero);
    m_tab->aggiungiColonna(QStringLiteral("  X min  "), larghezzaColonna, colonna::tb_numero);
    m_tab->aggiungiColonna(QStringLiteral("  X max  "), larghezzaColonna, colonna::tb_numero);
    m_tab->aggiungiRiga();
    aggiungiOutput(QStringLiteral("y"), QStringLiteral("funzione"));
    if (auto* variabile = qobject_cast<formula*>(m_tab->cella(1, colonnaVariabile)))
        variabile->setTipo(formula::tf_variabileRealeAccessoria);
}

void TFBlocchi::Loaded()
{
    EquazioneComposta::Loaded();
    // A document that lost the reference still has its table among the children.
    if (!m_tab)
        m_tab = tabella(1);
}

void TFBlocchi::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    Valore ingresso;
    valoreInput(parametri, 1, ingresso);
    const double x = ingresso.comeReale();
    double somma = 0.0;
    const int righe = m_tab ? m_tab->numeroRighe() : 0;
    for (int r = 1; r < righe; ++r)
        somma += contributoRiga(r, x, parametri);
    Valore uscite = Valore::vettore(0, 0);
    uscite.impostaElemento(0, Valore(somma));
    risultato = uscite;
}

double TFBlocchi::contributoRiga(int riga, double x, listaParametri* parametri)
{
    // A row added by the table's command gets the accessory kind here, at the first calculation.
    auto* variabile = qobject_cast<formula*>(m_tab->cella(riga, colonnaVariabile));
    if (variabile)
        variabile->setTipo(formula::tf_variabileRealeAccessoria);
    Valore da, a;
    m_tab->valoreCella(riga, colonnaXMin, da, parametri);
    m_tab->valoreCella(riga, colonnaXMax, a, parametri);
    const double xmin = da.comeReale();
    const double xmax = a.comeReale();
    if (!(xmin <= x && x <= xmax) || !(xmin < xmax))
        return 0.0;
    auto* funzione = qobject_cast<veskOBJ*>(m_tab->cella(riga, colonnaFunzione));
    if (!funzione)
        return 0.0;
    // Only the row's own variable is a parameter of its function: the block's own
    // parameters do not reach it.
    listaParametri locali;
    if (variabile) {
        Valore inizio, fine;
        variabile->estremiDominio(inizio, fine);
        const double t0 = inizio.comeReale();
        const double t1 = fine.comeReale();
        locali.impostaParametro(variabile, valoreNellIntervallo(inizio, (x - xmin) * (t1 - t0) / (xmax - xmin) + t0));
    }
    Valore contributo;
    funzione->valore(&locali, contributo);
    // The block's output is a plain number: a contribution with a unit (a function of a local
    // variable over [0 mm, 1000 mm]) counts by its SI magnitude, as its variable is mapped.
    if (contributo.isGrandezza())
        return contributo.reale();
    return combinaValori(OperazioneAritmetica::somma, Valore(0.0), contributo).comeReale();
}

numero* TFBlocchi::bersaglioLocale(TTabInput* tabella, Componente* sorgente, QPoint punto) const
{
    auto* variabile = qobject_cast<formula*>(sorgente);
    int riga = 0;
    int colonna = 0;
    if (!variabile || !tabella->trovaCella(variabile, riga, colonna) || colonna != colonnaVariabile)
        return nullptr;
    auto* sotto = qobject_cast<numero*>(tabella->oggettoInPunto(punto));
    return sotto && eAntenato(tabella->cella(riga, colonnaFunzione), sotto) ? sotto : nullptr;
}

bool TFBlocchi::trascinaSopraTabella(TTabInput* tabella, Componente* sorgente, QPoint punto)
{
    numero* bersaglio = bersaglioLocale(tabella, sorgente, punto);
    if (TPannelloEsterno* pagina = owner())
        pagina->impostaOggettoPuntato(bersaglio);
    return bersaglio != nullptr;
}

void TFBlocchi::rilasciaSuTabella(TTabInput* tabella, Componente* sorgente, QPoint punto)
{
    // The drop follows the same rule as the drag over it, so no other object can be replaced.
    numero* bersaglio = bersaglioLocale(tabella, sorgente, punto);
    if (bersaglio)
        sostituisciConRiferimento(tabella, bersaglio, qobject_cast<VeskPanel*>(sorgente));
}
