#include "model/IncollaPannello.h"

#include "model/ErroreStream.h"
#include "model/FormatoAppunti.h"
#include "model/Modifiche.h"
#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "platform/Appunti.h"

#include <QPointer>

namespace {

// The panel on the page that holds pannello: itself, or the panel it stands in.
VeskPanel* pannelloSullaPagina(VeskPanel* pannello)
{
    while (pannello) {
        auto* sopra = qobject_cast<VeskPanel*>(pannello->genitoreVisivo());
        if (!sopra)
            return pannello;
        pannello = sopra;
    }
    return nullptr;
}

void raccogliPannelli(Componente* radice, QList<VeskPanel*>& pannelli)
{
    if (auto* p = qobject_cast<VeskPanel*>(radice))
        pannelli.append(p);
    for (Componente* figlio : radice->figli())
        raccogliPannelli(figlio, pannelli);
}

// Where the copy goes: its set, its index among the set's members, and the panel of the
// page it follows (none: the end of the page).
struct Posto {
    insiemeCalcolato* insieme = nullptr;
    int indiceMembro = 0;
    VeskPanel* dopo = nullptr;
};

Posto postoAccanto(VeskPanel* accanto, insiemeCalcolato* insiemeDiOrigine)
{
    Posto posto;
    if (auto* insieme = qobject_cast<insiemeCalcolato*>(accanto)) {
        posto.insieme = insieme;
        posto.indiceMembro = insieme->numeroMembri();
        posto.dopo = insieme;
        // After the set's last member on the page, so that the set reads on in order.
        for (int i = 0; i < insieme->numeroMembri(); ++i) {
            VeskPanel* membro = pannelloSullaPagina(insieme->membro(i));
            if (membro && membro->indiceControllo() > posto.dopo->indiceControllo())
                posto.dopo = membro;
        }
        return posto;
    }
    if (VeskPanel* sullaPagina = pannelloSullaPagina(accanto)) {
        posto.dopo = sullaPagina;
        posto.insieme = sullaPagina->gruppo() ? sullaPagina->gruppo() : accanto->gruppo();
        if (posto.insieme) {
            // Right after the panel and the members standing inside it (a law's formulas).
            QList<VeskPanel*> interni;
            raccogliPannelli(sullaPagina, interni);
            posto.indiceMembro = -1;
            for (VeskPanel* p : std::as_const(interni))
                posto.indiceMembro = qMax(posto.indiceMembro, posto.insieme->indiceMembro(p));
            posto.indiceMembro = posto.indiceMembro < 0 ? posto.insieme->numeroMembri() : posto.indiceMembro + 1;
        }
        return posto;
    }
    posto.insieme = insiemeDiOrigine;
    posto.indiceMembro = insiemeDiOrigine ? insiemeDiOrigine->numeroMembri() : 0;
    return posto;
}

// A copy of x₁ is x₂ (or the next index free in the set), a copy of x is x₁: the set's own
// rule for a symbol in use would append a digit, x₁₀.
void daiIndiceLibero(insiemeCalcolato* insieme, VeskPanel* copia)
{
    auto* simbolo = qobject_cast<TNome*>(copia->nome());
    if (!simbolo || simbolo->vuoto() || !insieme->nomeInUso(simbolo->nome(), simbolo->indice(), copia))
        return;
    bool numerico = simbolo->indice().isEmpty();
    qlonglong indice = numerico ? 0 : simbolo->indice().toLongLong(&numerico);
    if (!numerico || indice < 0)
        return;
    QString candidato;
    do
        candidato = QString::number(++indice);
    while (insieme->nomeInUso(simbolo->nome(), candidato, copia));
    simbolo->impostaNome(simbolo->nome(), candidato);
}

} // namespace

bool copiaPannello(VeskPanel* pannello)
{
    const QByteArray frammento = pannello ? FormatoAppunti::scrivi(pannello) : QByteArray();
    if (frammento.isEmpty())
        return false;
    Appunti::metti(frammento);
    return true;
}

VeskPanel* incollaPannello(TPannelloEsterno* pagina, VeskPanel* accanto)
{
    if (!pagina)
        return nullptr;
    const QByteArray frammento = Appunti::prendi();
    if (frammento.isEmpty())
        return nullptr;
    QPointer<VeskPanel> vicino(accanto);
    Componente* letto = nullptr;
    {
        // Read as a document is: the sets named in the copy list it without renaming
        // anything or redoing their lines, until the copy has its own place.
        const bool caricamento = pagina->caricamentoInCorso();
        pagina->impostaCaricamentoInCorso(true);
        try {
            letto = FormatoAppunti::leggi(frammento, pagina, pagina, VeskPanel::staticMetaObject);
        } catch (const ErroreStream& errore) {
            pagina->impostaCaricamentoInCorso(caricamento);
            pagina->segnalaLetturaRifiutata(QStringLiteral("Cannot paste: %1").arg(errore.messaggio()));
            return nullptr;
        }
        pagina->impostaCaricamentoInCorso(caricamento);
    }
    // The reader admits a panel only, and no deeper a tree than a page holds.
    auto* nuovo = qobject_cast<VeskPanel*>(letto);
    if (!nuovo) {
        delete letto;
        return nullptr;
    }

    // The copy read joins the sets named in it; it is given its own place instead, as a
    // new panel made there would be.
    QList<VeskPanel*> pannelli;
    raccogliPannelli(nuovo, pannelli);
    QList<VeskPanel*> membri;
    insiemeCalcolato* insiemeDiOrigine = nuovo->gruppo();
    for (VeskPanel* p : std::as_const(pannelli)) {
        insiemeCalcolato* insieme = p->gruppo();
        if (!insieme)
            continue;
        membri.append(p);
        insieme->dimenticaMembro(p);
        p->impostaGruppoGrezzo(nullptr);
    }
    if (!membri.contains(nuovo))
        membri.prepend(nuovo);

    const Posto posto = postoAccanto(vicino.data(), insiemeDiOrigine);
    nuovo->SetPadre(pagina);
    nuovo->spostaControllo(posto.dopo ? posto.dopo->indiceControllo() + 1 : int(pagina->controlli().size()) - 1);
    if (posto.insieme) {
        // Each member joins with a symbol the set does not use yet.
        int indice = posto.indiceMembro;
        for (VeskPanel* p : std::as_const(membri)) {
            daiIndiceLibero(posto.insieme, p);
            posto.insieme->inserisciMembro(indice++, p);
        }
    }
    if (auto* insieme = qobject_cast<insiemeCalcolato*>(nuovo))
        insieme->ricostruisciDescrizioni();
    segnaModifica(nuovo, tutteLeModifiche);
    pagina->impostaOggettoAttivo(nuovo);
    return nuovo;
}
