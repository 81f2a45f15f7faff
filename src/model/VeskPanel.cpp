#include "model/VeskPanel.h"

#include "model/AlberoOperazioni.h"
#include "model/BarraComandi.h"
#include "model/CatalogoOperatori.h"
#include "model/CodiciComando.h"
#include "model/ErroreStream.h"
#include "model/FlussoValori.h"
#include "model/FormatoAppunti.h"
#include "model/IncollaPannello.h"
#include "model/IndiceSimboli.h"
#include "model/MotivoErrore.h"
#include "model/ProfonditaAlbero.h"
#include "model/RegistroClassi.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "model/veskOBJ.h"
#include "platform/Appunti.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QVariant>

#include <algorithm>

namespace {

// The token that stands for the page as a panel's padre in the custom data.
const QString tokenPagina = QStringLiteral("ywpFFKwexOJWszg");

constexpr int tastoInvio = 13;
constexpr int tastoF2 = 113;
constexpr int tastoF3 = 114;

// The first fresh number among the children of o from index da on: the operand a new
// operation waits for.
veskOBJ* primoNumeroDa(const veskOBJ* o, int da)
{
    for (int i = qMax(da, 0); i < o->numeroFigli(); ++i) {
        if (auto* n = qobject_cast<numero*>(o->figlio(i)))
            return n;
    }
    return nullptr;
}

// A tree that would reach below the level the page allows is not built: the user hears it
// and reads why.
bool profonditaConsentita(TPannelloEsterno* pagina, int livelloPiuProfondo)
{
    if (livelloAmmesso(livelloPiuProfondo))
        return true;
    if (pagina) {
        pagina->host().beep();
        pagina->segnalaErroreCalcolo(messaggioAlberoTroppoProfondo());
    }
    return false;
}

// A number as an operator makes it, no digit typed into it yet.
bool eNumeroFresco(const veskOBJ* o)
{
    auto* n = qobject_cast<const numero*>(o);
    return n && n->s() == QLatin1String("0.0");
}

} // namespace

VeskPanel::VeskPanel(TPannelloEsterno* owner)
    : Controllo(owner)
    , m_parametri(std::make_unique<listaParametri>())
{
    impostaGenere(Genere::Pannello);
    aggiungiModifiche(daRidisegnare | daMisurare);
}

VeskPanel::~VeskPanel()
{
    TPannelloEsterno* pagina = owner();
    const bool documentoInChiusura = pagina && pagina->inDistruzioneDocumento();
    if (pagina)
        pagina->dimenticaSelezione(this);
    if (pagina && !documentoInChiusura) {
        segnaModifica(this, tutteLeModifiche);
        segnaInizioDistruzione();
        SetPadre(nullptr);
    }
    segnaInizioDistruzione();
    EpocaCalcolo::avanza();
    // With the whole document going, the set's list is going too (its entries read as none):
    // searching it for every panel would make closing a large document quadratic.
    if (!documentoInChiusura) {
        if (auto* insieme = qobject_cast<insiemeCalcolato*>(m_gruppo.data()))
            insieme->dimenticaMembro(this);
        insiemeCalcolato::pannelloDistrutto(this);
    }
    IndiceSimboli::pannelloDistrutto(this, m_nome.data());
}

void VeskPanel::inizializza(Componente* padre, insiemeCalcolato* gruppo)
{
    SetPadre(padre);
    assegnaNomeAutomatico();
    setGruppo(gruppo);
    inserisciFigliStd();
    if (insiemeCalcolato* g = this->gruppo())
        g->ricostruisciDescrizioni();
}

// --- virtual operations ---

bool VeskPanel::estremiDominio(Valore&, Valore&)
{
    return false;
}

void VeskPanel::aggiornaEstremiParametri()
{
    m_parametri->aggiornaEstremi();
}

void VeskPanel::aggiornaNomi()
{
    for (Componente* c : figli()) {
        if (auto* o = qobject_cast<veskOBJ*>(c))
            o->aggiornaNomi();
        else if (auto* p = qobject_cast<VeskPanel*>(c))
            p->aggiornaNomi();
    }
}

void VeskPanel::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    if (veskOBJ* espressione = oggettoMat())
        espressione->valore(parametri, risultato);
}

void VeskPanel::leggiAltre(LettoreValori& lettore)
{
    const QString nomePadre = lettore.leggiTesto();
    Componente* nuovoPadre = nullptr;
    if (nomePadre == tokenPagina)
        nuovoPadre = owner();
    else if (!nomePadre.isEmpty() && owner())
        nuovoPadre = owner()->cercaComponente(nomePadre);
    // Panels join their padre while the document is read: a chain of them too deep is
    // refused before it is built.
    if (nuovoPadre && !livelloAmmesso(livelloNellAlbero(nuovoPadre) + 1))
        throw ErroreStream(messaggioAlberoTroppoProfondo());
    SetPadre(nuovoPadre);
    setDescrizione(lettore.leggiTesto());
    SetStile(lettore.leggiIntero());
    m_posizione = lettore.leggiIntero();
}

void VeskPanel::scriviAltre(ScrittoreValori& scrittore)
{
    Componente* p = padre();
    if (!p)
        scrittore.scriviTesto(QString());
    else if (p == owner())
        scrittore.scriviTesto(tokenPagina);
    else
        scrittore.scriviTesto(p->Name());
    scrittore.scriviTesto(m_descrizione);
    scrittore.scriviIntero(indiceStile());
    m_posizione = p ? int(p->figli().indexOf(this)) : -1;
    scrittore.scriviIntero(m_posizione);
}

void VeskPanel::aggiornaParametri()
{
    aggiungiParametriDeiPrecedenti(*m_parametri);
    togliParametriIgnorati(*m_parametri);
    const auto legate = m_lettureLegate;
    for (const LetturaLegata& lettura : legate) {
        for (const QPointer<veskOBJ>& lettore : lettura.lettori) {
            if (lettore)
                lettore->aggiornaNomi();
        }
    }
}

void VeskPanel::aggiungiParametriDeiPrecedenti(listaParametri& lista)
{
    const auto letti = m_precedenti;
    for (const QPointer<VeskPanel>& p : letti) {
        if (!p)
            continue;
        const LetturaLegata* legata = m_lettureLegate.isEmpty() ? nullptr : letturaLegataDi(p);
        if (!legata) {
            p->aggiungiParametriA(lista);
            continue;
        }
        listaParametri delLetto;
        p->aggiungiParametriA(delLetto);
        // Each reading leaves its own variables free; together they leave all of those.
        const auto lettori = legata->lettori;
        for (const QPointer<veskOBJ>& lettore : lettori) {
            if (!lettore)
                continue;
            listaParametri liberi;
            delLetto.copiaIn(liberi);
            lettore->togliParametriLegati(liberi);
            lista.aggiungiVociDi(liberi);
        }
    }
}

void VeskPanel::valore(listaParametri* parametri, Valore& risultato)
{
    if (m_inCalcolo) {
        EpocaCalcolo::segnaCiclo();
        MotivoErrore::cicloA(this);
        risultato = Valore::null();
        return;
    }
    QScopedValueRollback<bool> guardia(m_inCalcolo, true);
    const CalcoloInCorso calcolo;
    const MotivoErrore::PannelloInCalcolo inCalcolo(this);
    if (haParametri()) {
        // A function of real variables reached again within one calculation for the same
        // actual values (references fanning in) gives the value it gave the first time.
        if (m_memoria.cerca(parametri, risultato))
            return;
        const quint64 cicliPrima = EpocaCalcolo::cicli();
        calcola(parametri, risultato);
        if (EpocaCalcolo::cicli() == cicliPrima)
            m_memoria.ricorda(parametri, risultato);
        return;
    }
    if (m_cache.isVuotoONull()) {
        Valore temporaneo;
        calcola(parametri, temporaneo);
        m_cache = temporaneo;
    }
    risultato = m_cache;
}

void VeskPanel::calcola(listaParametri* parametri, Valore& risultato)
{
    ++m_numeroCalcoli;
    funzioneDiCalcolo(parametri, risultato);
}

void VeskPanel::svuotaCache()
{
    impostaCache(Valore());
}

void VeskPanel::impostaCacheNulla()
{
    impostaCache(Valore::null());
}

void VeskPanel::impostaCache(const Valore& v)
{
    m_cache = v;
    EpocaCalcolo::avanza();
}

bool VeskPanel::eseguiComando(int comando, Componente* oggetto)
{
    if (TPannelloEsterno* pagina = owner())
        pagina->segnalaModificaUtente();
    auto* bersaglio = qobject_cast<veskOBJ*>(oggetto);
    if (!bersaglio)
        return false;

    if (const ComandoOperatore* operatore = CatalogoOperatori::perComando(comando)) {
        const bool avvolge = operatore->conOperando && eOperandoDaAvvolgere(bersaglio);
        veskOBJ* nuovo = avvolge ? avvolgiConClasse(bersaglio, operatore->classe, operatore->conTipo ? comando : 0)
                                 : sostituisciConClasse(bersaglio, operatore->classe);
        if (nuovo && operatore->conTipo && !avvolge) {
            nuovo->setProperty("tipo", QVariant(comando));
            aggiornaTutteLeParentesi();
        }
        if (nuovo)
            selezionaDopoComando(nuovo, avvolge ? bersaglio : nullptr);
        return nuovo != nullptr;
    }
    return bersaglio->eseguiComando(comando);
}

namespace {

// Only whole operations and numbers travel through the clipboard or get deleted.
veskOBJ* operandoModificabile(Componente* oggetto)
{
    auto* o = qobject_cast<veskOBJ*>(oggetto);
    return o && o->eOperando() ? o : nullptr;
}

} // namespace

void VeskPanel::taglia(Componente* oggetto)
{
    if (!oggetto)
        return;
    if (veskOBJ* bersaglio = operandoModificabile(oggetto))
        Appunti::metti(FormatoAppunti::scrivi(bersaglio));
    cancella(oggetto);
}

void VeskPanel::copia(Componente* oggetto)
{
    // Nothing picked inside the panel: the whole panel is copied.
    if (!oggetto || oggetto == this)
        copiaPannello(this);
    else if (veskOBJ* bersaglio = operandoModificabile(oggetto))
        Appunti::metti(FormatoAppunti::scrivi(bersaglio));
}

bool VeskPanel::incolla(Componente* oggetto)
{
    auto* bersaglio = qobject_cast<veskOBJ*>(oggetto);
    TPannelloEsterno* pagina = owner();
    if (!bersaglio || !pagina)
        return false;
    pagina->impostaOggettoAttivo(nullptr);
    pagina->impostaOggettoPuntato(nullptr);
    const QByteArray frammento = Appunti::prendi();
    if (frammento.isEmpty())
        return false;
    const int indice = indiceInPadre(bersaglio);
    Componente* letto = nullptr;
    try {
        // An expression holds math objects only.
        letto = FormatoAppunti::leggi(frammento, pagina, this, veskOBJ::staticMetaObject);
    } catch (const ErroreStream& errore) {
        // Any program can put bytes under our type: what cannot be pasted is said, not pasted.
        pagina->segnalaLetturaRifiutata(QStringLiteral("Cannot paste: %1").arg(errore.messaggio()));
        return false;
    }
    auto* nuovo = qobject_cast<veskOBJ*>(letto);
    if (!nuovo || !profonditaConsentita(pagina, livelloNellAlbero(bersaglio) + livelliDelSottoalbero(nuovo) - 1)) {
        delete letto;
        return false;
    }
    nuovo->SetPadre(bersaglio->padre());
    spostaInPosizione(indice, nuovo);
    if (oggettoMat() == bersaglio)
        setOggettoMat(nuovo);
    delete bersaglio;
    aggiornaTutteLeParentesi();
    segnaModifica(nuovo, tutteLeModifiche);
    return true;
}

void VeskPanel::cancella(Componente* oggetto)
{
    if (!oggetto)
        return;
    if (TPannelloEsterno* pagina = owner()) {
        pagina->impostaOggettoAttivo(nullptr);
        pagina->impostaOggettoPuntato(nullptr);
    }
    veskOBJ* bersaglio = operandoModificabile(oggetto);
    if (!bersaglio)
        return;
    segnaModifica(bersaglio, tutteLeModifiche);
    veskOBJ* vuoto = sostituisciConClasse(bersaglio, &numero::staticMetaObject);
    aggiornaTutteLeParentesi();
    // What the user types next goes into the empty operand.
    if (vuoto)
        selezionaOggetto(vuoto);
}

void VeskPanel::raccogliParametri(listaParametri& lista)
{
    if (m_inRaccolta)
        return;
    QScopedValueRollback<bool> guardia(m_inRaccolta, true);
    aggiungiParametriDeiPrecedenti(lista);
}

void VeskPanel::aggiungiParametriPropri(listaParametri& lista)
{
    // Gathered apart: what this panel ignores may still reach the reader another way.
    listaParametri proprie;
    raccogliParametri(proprie);
    togliParametriIgnorati(proprie);
    lista.aggiungiVociDi(proprie);
}

void VeskPanel::aggiungiParametriA(listaParametri& lista)
{
    const quint64 generazione = RaccoltaParametri::generazione();
    if (generazione == 0) {
        aggiungiParametriPropri(lista);
        return;
    }
    if (m_raccolti.generazione == generazione) {
        lista.aggiungiVociDi(m_raccolti.voci);
        return;
    }
    if (m_raccolti.inCorso) {
        // A loop of references: the panel answers as it does without the memory, and
        // nothing collected on the way round is kept.
        RaccoltaParametri::segnaCiclo();
        aggiungiParametriPropri(lista);
        return;
    }
    // Collected into a list of its own, so that what this panel adds does not depend on
    // what the reader has collected before it.
    listaParametri proprie;
    const quint64 cicliPrima = RaccoltaParametri::cicli();
    {
        QScopedValueRollback<bool> inCorso(m_raccolti.inCorso, true);
        raccogliParametri(proprie);
    }
    togliParametriIgnorati(proprie);
    lista.aggiungiVociDi(proprie);
    if (RaccoltaParametri::cicli() == cicliPrima) {
        m_raccolti.voci = std::move(proprie);
        m_raccolti.generazione = generazione;
    }
}

void VeskPanel::testoModificato(veskOBJ* oggetto, const QString& testo)
{
    if (auto* p = qobject_cast<VeskPanel*>(padre()))
        p->testoModificato(oggetto, testo);
}

void VeskPanel::SetPadre(Componente* p)
{
    if (p == padre())
        return;
    if (p && eAntenato(this, p))
        return;
    // Both the padre left and the padre joined change size.
    if (padre())
        segnaModifica(this, daMisurare);
    staccaDalPadre();
    impostaPadreGrezzo(p);
    if (!p)
        return;
    if (auto* oggetto = qobject_cast<veskOBJ*>(p)) {
        p->figliModificabili().append(this);
        VeskPanel* contenitore = oggetto->contenitore();
        impostaGenitoreVisivo(contenitore);
        if (contenitore)
            impostaGruppoGrezzo(contenitore->gruppo());
    } else if (auto* pannello = qobject_cast<VeskPanel*>(p)) {
        p->figliModificabili().append(this);
        impostaGenitoreVisivo(pannello);
        impostaGruppoGrezzo(pannello->gruppo());
    } else if (auto* controllo = qobject_cast<Controllo*>(p)) {
        impostaGenitoreVisivo(controllo);
    }
    if (gruppo()) {
        for (Controllo* c : controlli()) {
            if (auto* figlio = qobject_cast<VeskPanel*>(c))
                figlio->impostaGruppoGrezzo(gruppo());
        }
    }
    segnaModifica(this, daRidisegnare | daMisurare);
}

void VeskPanel::Loaded()
{
    Componente::Loaded();
    if (auto* oggetto = qobject_cast<veskOBJ*>(padre()))
        impostaGenitoreVisivo(oggetto->contenitore());
}

bool VeskPanel::trascinaSopra(Componente*, QPoint)
{
    return true;
}

void VeskPanel::rilascia(Componente*, QPoint)
{
    if (TPannelloEsterno* pagina = owner())
        pagina->host().beep();
}

// --- input ---

void VeskPanel::mouseGiu(Qt::MouseButton pulsante, QPoint)
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return;
    pagina->menuContestuale().bersaglio = nullptr;
    pagina->menuContestuale().pannello = this;
    if (pulsante == Qt::LeftButton)
        pagina->host().preparaTrascinamento(this);
}

QString VeskPanel::suggerimento(const Componente* oggetto) const
{
    const auto* esterno = qobject_cast<const VeskPanel*>(padre());
    return esterno ? esterno->suggerimento(oggetto) : QString();
}

void VeskPanel::mouseMosso(QPoint punto)
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return;
    veskOBJ* colpito = oggettoInPunto(punto);
    pagina->impostaOggettoPuntato(colpito ? static_cast<Componente*>(colpito) : this);
    if (colpito)
        colpito->mouseSopra(punto.x(), punto.y());
}

void VeskPanel::mouseSu(Qt::MouseButton pulsante, QPoint)
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return;
    pagina->impostaOggettoAttivo(pagina->oggettoPuntato());
    pagina->barraOggetti().svuotaBarra();
    pagina->host().daiFuoco(this);
    Componente* attivo = pagina->oggettoAttivo();
    if (auto* oggetto = qobject_cast<veskOBJ*>(attivo)) {
        oggetto->inserisciComandi();
        inserisciComandiSuOggetto(oggetto);
        pagina->menuContestuale().bersaglio = oggetto;
        // A drop-down text shows its list at once: choosing takes one more click.
        if (auto* scelta = qobject_cast<testoListBox*>(oggetto); scelta && pulsante == Qt::LeftButton)
            scelta->click();
    } else if (qobject_cast<VeskPanel*>(attivo)) {
        inserisciComandi();
    }
}

void VeskPanel::doppioClickPannello()
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return;
    auto* attivo = qobject_cast<veskOBJ*>(pagina->oggettoAttivo());
    if (attivo && attivo->contenitore() == this)
        attivo->doppioClick();
}

void VeskPanel::tastoRilasciato(int codiceTasto, const QString& digitato)
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return;
    pagina->segnalaModificaUtente();
    if (codiceTasto == tastoInvio)
        return;
    auto* attivo = qobject_cast<veskOBJ*>(pagina->oggettoAttivo());
    if (!attivo || attivo->contenitore() != this)
        return;
    // Typing the selection as text is the panel's command; on anything else F2 does nothing.
    if (codiceTasto == tastoF2) {
        eseguiComando(Comando::ScriviComeTesto, attivo);
        return;
    }
    if (codiceTasto == tastoF3) {
        if (auto* sopra = qobject_cast<veskOBJ*>(attivo->padre())) {
            pagina->impostaOggettoAttivoDiretto(sopra);
            segnaModifica(this, daRidisegnare);
            pagina->menuContestuale().bersaglio = sopra;
            attivo = sopra;
        }
    }
    attivo->tasto(testoDelTasto(codiceTasto, digitato));
}

QString VeskPanel::testoDelTasto(int codiceTasto, const QString& digitato)
{
    if (codiceTasto >= 'A' && codiceTasto <= 'Z' && digitato.size() == 1
        && digitato.at(0).toUpper() == QChar(codiceTasto))
        return digitato;
    if (codiceTasto >= 96 && codiceTasto <= 105)
        return QString(QChar(u'0' + (codiceTasto - 96)));
    switch (codiceTasto) {
    case 107:
    case 187:
        return QStringLiteral("+");
    case 109:
    case 189:
        return QStringLiteral("-");
    case 110:
    case 190:
        return QStringLiteral(".");
    case tastoF3:
        return QString();
    default:
        return QString(QChar(char16_t(codiceTasto)));
    }
}

// --- painting ---

namespace {

// A printed sheet draws the objects whose box reaches into it and no others: a line next to
// the sheet's edge, drawn and clipped away, would still be text of this sheet in a PDF, found
// and copied twice. An object of no height counts as one line.
bool raggiungeArea(const veskOBJ* oggetto, const QRect& area)
{
    if (area.isNull())
        return true;
    const Rettangolo& r = oggetto->rettangolo();
    return r.Top < area.top() + area.height() && std::max(r.Bottom, r.Top + 1) > area.top();
}

} // namespace

void VeskPanel::Paint(Canvas& canvas, const QRect& area)
{
    TPannelloEsterno* pagina = owner();
    const bool stampa = pagina && pagina->stampaInCorso();
    aggiungiModifiche(inDisegno);
    primaDiPaint(canvas);
    if (!stampa && canvas.painter())
        canvas.painter()->fillRect(QRect(0, 0, Width(), Height()), colore());
    for (Componente* c : figli()) {
        auto* o = comeOggetto(c);
        if (o && raggiungeArea(o, area)) {
            o->disegna(canvas);
            o->togliModifiche(daRidisegnare);
        }
    }
    dopoPaint(canvas);
    if (!stampa && pagina && pagina->oggettoPuntato() == this)
        canvas.rettangolo(0, 0, Width(), Height());
    togliModifiche(inDisegno | daRidisegnare);
}

// --- fields and helpers ---

insiemeCalcolato* VeskPanel::gruppo() const
{
    return qobject_cast<insiemeCalcolato*>(m_gruppo.data());
}

VeskPanel* VeskPanel::gruppoPannello() const
{
    return m_gruppo.data();
}

void VeskPanel::setGruppo(insiemeCalcolato* g)
{
    m_gruppo = g;
    if (g)
        g->aggiungiMembro(this);
}

void VeskPanel::setDescrizione(const QString& d)
{
    if (d == m_descrizione)
        return;
    m_descrizione = d;
    insiemeCalcolato::pannelloCambiato(this);
}

void VeskPanel::setNome(veskOBJ* n)
{
    if (n == m_nome.data())
        return;
    IndiceSimboli::simboloDelPannello(this, m_nome.data(), n);
    m_nome = n;
    insiemeCalcolato::pannelloCambiato(this);
}

void VeskPanel::impostaGruppoGrezzo(insiemeCalcolato* g)
{
    m_gruppo = g;
}

void VeskPanel::aggiungiPrecedente(VeskPanel* p)
{
    m_precedenti.append(p);
}

void VeskPanel::aggiungiDipendente(VeskPanel* p)
{
    m_dipendenti.append(p);
}

void VeskPanel::registraLettura(VeskPanel* letto)
{
    if (!m_precedenti.contains(letto))
        m_precedenti.append(letto);
    if (!letto->m_dipendenti.contains(this))
        letto->m_dipendenti.append(this);
    // Read as it is, letto brings all its parameters, whatever other readings set.
    if (!m_lettureLegate.isEmpty()) {
        m_lettureLegate.removeIf([letto](const LetturaLegata& l) { return l.letto.data() == letto; });
    }
}

void VeskPanel::registraLetturaLegata(VeskPanel* letto, veskOBJ* lettore)
{
    if (LetturaLegata* legata = letturaLegataDi(letto)) {
        if (!legata->lettori.contains(lettore))
            legata->lettori.append(lettore);
        return;
    }
    // Already read as it is: nothing it brings is left out.
    if (m_precedenti.contains(letto))
        return;
    registraLettura(letto);
    m_lettureLegate.append(LetturaLegata { letto, { lettore } });
}

VeskPanel::LetturaLegata* VeskPanel::letturaLegataDi(const VeskPanel* letto)
{
    for (LetturaLegata& l : m_lettureLegate) {
        if (l.letto.data() == letto)
            return &l;
    }
    return nullptr;
}

void VeskPanel::svuotaRelazioni()
{
    m_precedenti.clear();
    m_dipendenti.clear();
    m_lettureLegate.clear();
    m_parametri->svuota();
    EpocaCalcolo::avanza();
}

void VeskPanel::valorePerIntervallo(double& x, listaParametri* parametri, Valore& risultato, int k,
                                    double inferiore, double superiore)
{
    risultato = Valore::null();
    if (!haParametri())
        return;
    // Only a table that has a row of abscissae for parameter k can answer.
    if (m_cache.isArray() && m_cache.dimensioni() == 2 && m_cache.limiteInferiore(1) <= 0
        && m_cache.limiteSuperiore(1) >= k + 1) {
        for (int i = qMax(0, m_cache.limiteInferiore(2)); i <= m_cache.limiteSuperiore(2); ++i) {
            const Valore ascissa = m_cache.elemento(k + 1, i);
            if (!ascissa.isNumero())
                continue;
            x = ascissa.comeReale();
            if (inferiore <= x && x < superiore) {
                risultato = m_cache.elemento(0, i);
                return;
            }
        }
    }
    x = (inferiore + superiore) / 2;
    if (!parametri || k < 0 || k >= parametri->numero())
        return;
    parametri->impostaAscissa(k, x);
    valore(parametri, risultato);
}

veskOBJ* VeskPanel::oggettoInPunto(QPoint punto) const
{
    for (Componente* c : figli()) {
        if (auto* o = qobject_cast<veskOBJ*>(c)) {
            if (veskOBJ* colpito = o->oggettoInPunto(punto))
                return colpito;
        }
    }
    return nullptr;
}

veskOBJ* VeskPanel::sostituisciConNomeClasse(veskOBJ* vecchio, const QString& classe)
{
    return sostituisciConClasse(vecchio, RegistroClassi::metaOggetto(classe));
}

veskOBJ* VeskPanel::sostituisciConClasse(veskOBJ* vecchio, const QMetaObject* classe)
{
    auto* nuovo = qobject_cast<veskOBJ*>(RegistroClassi::crea(classe, owner()));
    if (!nuovo)
        return nullptr;
    nuovo->assegnaNomeAutomatico();
    nuovo->creaFigli();
    if (!profonditaConsentita(owner(), livelloNellAlbero(vecchio) + livelliDelSottoalbero(nuovo) - 1)) {
        delete nuovo;
        return nullptr;
    }
    if (oggettoMat() == vecchio)
        setOggettoMat(nuovo);
    if (TPannelloEsterno* pagina = owner()) {
        pagina->impostaOggettoAttivo(nullptr);
        pagina->impostaOggettoPuntato(nullptr);
    }
    sostituisci(vecchio, nuovo);
    aggiornaTutteLeParentesi();
    // The old object may have been a variable's name: the panel's relations, parameters and
    // value are rebuilt, as after a cut.
    segnaModifica(nuovo, tutteLeModifiche);
    return nuovo;
}

bool VeskPanel::eOperandoDaAvvolgere(const veskOBJ* oggetto)
{
    // An interval is the real variable's notation, not an operand.
    return oggetto->eOperando() && oggetto->siLasciaAvvolgere();
}

veskOBJ* VeskPanel::avvolgiConClasse(veskOBJ* operando, const QMetaObject* classe, int tipo)
{
    auto* nuovo = qobject_cast<veskOBJ*>(RegistroClassi::crea(classe, owner()));
    if (!nuovo)
        return nullptr;
    nuovo->assegnaNomeAutomatico();
    nuovo->creaFigli();
    if (tipo != 0)
        nuovo->setProperty("tipo", QVariant(tipo));
    // The operand goes one level down, under the new object.
    const int livello = livelloNellAlbero(operando);
    if (!profonditaConsentita(owner(), std::max(livello + livelliDelSottoalbero(operando), livello + livelliDelSottoalbero(nuovo) - 1))) {
        delete nuovo;
        return nullptr;
    }
    // The operation's first fresh number makes way for the operand.
    veskOBJ* segnaposto = primoNumeroDa(nuovo, 0);
    if (!segnaposto) {
        delete nuovo;
        return sostituisciConClasse(operando, classe);
    }
    if (TPannelloEsterno* pagina = owner()) {
        pagina->impostaOggettoAttivo(nullptr);
        pagina->impostaOggettoPuntato(nullptr);
    }
    if (oggettoMat() == operando)
        setOggettoMat(nuovo);
    Componente* vecchioPadre = operando->padre();
    const int indice = indiceInPadre(operando);
    const int posto = indiceInPadre(segnaposto);
    operando->SetPadre(nuovo);
    spostaInPosizione(posto, operando);
    delete segnaposto;
    nuovo->SetPadre(vecchioPadre);
    spostaInPosizione(indice, nuovo);
    aggiornaTutteLeParentesi();
    segnaModifica(nuovo, tutteLeModifiche);
    return nuovo;
}

void VeskPanel::selezionaDopoComando(veskOBJ* nuovo, veskOBJ* operando)
{
    // The next operand to fill in is the first fresh number after the one just taken (of a
    // new operation with no operand taken, its first one); an operand taken that is itself
    // a fresh number still waits for its digits (√ or sin of an empty operand); with none,
    // the new object itself.
    veskOBJ* prossimo = primoNumeroDa(nuovo, operando ? indiceInPadre(operando) + 1 : 0);
    if (!prossimo && operando && eNumeroFresco(operando))
        prossimo = operando;
    selezionaOggetto(prossimo ? prossimo : nuovo);
}

void VeskPanel::selezionaOggetto(veskOBJ* oggetto)
{
    TPannelloEsterno* pagina = owner();
    if (!pagina)
        return;
    pagina->impostaOggettoAttivo(oggetto);
    pagina->barraOggetti().svuotaBarra();
    if (oggetto) {
        oggetto->inserisciComandi();
        inserisciComandiSuOggetto(oggetto);
        pagina->menuContestuale().bersaglio = oggetto;
        pagina->menuContestuale().pannello = this;
    }
}

namespace {
void parentesiInProfondita(veskOBJ* o)
{
    o->aggiornaParentesi();
    const auto figli = o->figli();
    for (Componente* c : figli) {
        if (auto* figlio = qobject_cast<veskOBJ*>(c))
            parentesiInProfondita(figlio);
    }
}
} // namespace

void VeskPanel::aggiornaTutteLeParentesi()
{
    const auto radici = figli();
    for (Componente* c : radici) {
        if (auto* o = qobject_cast<veskOBJ*>(c))
            parentesiInProfondita(o);
    }
}
