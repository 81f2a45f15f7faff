#include "operators/CostruzioneLineare.h"

#include "model/CatalogoOperatori.h"
#include "model/CodiciComando.h"
#include "model/ProfonditaAlbero.h"
#include "model/VeskPanel.h"
#include "model/numero.h"
#include "operators/Pxy.h"
#include "operators/argomentoChiamata.h"
#include "operators/chiamata.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"

namespace {

using Genere = NodoLineare::Genere;

std::optional<ErroreLineare> verificaNodo(const NodoLineare& n, const RisolviNome& risolvi,
                                          std::vector<VeskPanel*>& pannelli)
{
    if (n.genere == Genere::Intervallo)
        return ErroreLineare { n.carattere, QStringLiteral("un intervallo R[a, b] sta solo, come valore di una variabile reale") };
    if (n.genere == Genere::Nome || n.genere == Genere::Chiamata || n.genere == Genere::Argomento) {
        // An argument without a name sets the function's only variable: its panel is none.
        VeskPanel* trovato = n.nome.isEmpty() ? nullptr : risolvi(n.nome, n.indice);
        if (const QString greco = nomeGrecoAlternativo(n.nome); !trovato && !greco.isEmpty())
            trovato = risolvi(greco, n.indice);
        if (!trovato && n.genere == Genere::Chiamata)
            return ErroreLineare { n.carattere, QStringLiteral("funzione sconosciuta '%1'").arg(n.testo) };
        if (!trovato && !n.nome.isEmpty())
            return ErroreLineare { n.carattere, QStringLiteral("nome sconosciuto '%1'").arg(n.testo) };
        pannelli.push_back(trovato);
    }
    for (const auto& o : n.operandi) {
        if (auto errore = verificaNodo(*o, risolvi, pannelli))
            return errore;
    }
    return std::nullopt;
}

class Costruttore {
public:
    Costruttore(VeskPanel* pannello, const std::vector<VeskPanel*>& pannelli)
        : m_pannello(pannello)
        , m_pannelli(pannelli)
    {
    }

    // posto is a fresh number, or any operand at the root.
    veskOBJ* costruisci(veskOBJ* posto, const NodoLineare& n)
    {
        switch (n.genere) {
        case Genere::Numero:
            return numeroCon(posto, n.testo);
        case Genere::Nome:
            return nome(posto);
        case Genere::PiGreco:
            return m_pannello->sostituisciConClasse(posto, classeDi(Comando::PiGreco));
        case Genere::Operazione:
        case Genere::Punto:
            return binaria(posto, n);
        case Genere::Funzione:
            return funzione(posto, n);
        case Genere::Chiamata:
            return chiamataDi(posto, n);
        case Genere::Intervallo:
        case Genere::Argomento:
            break;
        }
        return nullptr;
    }

private:
    static const QMetaObject* classeDi(int comando)
    {
        const ComandoOperatore* c = CatalogoOperatori::perComando(comando);
        return c ? c->classe : nullptr;
    }

    // The operator of comando wrapped around posto, as the bar's command on a selected posto makes it.
    veskOBJ* avvolgi(veskOBJ* posto, int comando)
    {
        const ComandoOperatore* c = CatalogoOperatori::perComando(comando);
        return c ? m_pannello->avvolgiConClasse(posto, c->classe, c->conTipo ? comando : 0) : nullptr;
    }

    veskOBJ* numeroCon(veskOBJ* posto, const QString& testo)
    {
        auto* n = qobject_cast<numero*>(posto);
        if (!n)
            n = qobject_cast<numero*>(m_pannello->sostituisciConClasse(posto, &numero::staticMetaObject));
        if (n)
            n->setS(testo);
        return n;
    }

    veskOBJ* nome(veskOBJ* posto)
    {
        VeskPanel* sorgente = m_pannelli.at(m_prossimoPannello++);
        veskOBJ* nuovo = m_pannello->sostituisciConClasse(posto, &nomeVar::staticMetaObject);
        if (nuovo)
            nuovo->collega(m_pannello, sorgente);
        return nuovo;
    }

    // The operator takes the number standing at posto as its first operand, as a command on a
    // selected number does, and brings a fresh number for the second.
    veskOBJ* binaria(veskOBJ* posto, const NodoLineare& n)
    {
        veskOBJ* nuovo = avvolgi(posto, n.genere == Genere::Punto ? Comando::CoppiaXY : n.comando);
        if (!nuovo)
            return nullptr;
        veskOBJ* secondo = nullptr;
        if (auto* o = qobject_cast<operazioneBase*>(nuovo))
            secondo = o->operandoDestro();
        else if (auto* p = qobject_cast<Pxy*>(nuovo))
            secondo = p->op2();
        if (!secondo || !costruisci(posto, *n.operandi.at(0)) || !costruisci(secondo, *n.operandi.at(1)))
            return nullptr;
        return nuovo;
    }

    veskOBJ* funzione(veskOBJ* posto, const NodoLineare& n)
    {
        const bool trigonometrica = n.comando >= Comando::Seno && n.comando <= Comando::Arcotangente;
        veskOBJ* nuovo = avvolgi(posto, trigonometrica ? Comando::FunzioneTrigonometrica : n.comando);
        if (!nuovo)
            return nullptr;
        // A new trigonometric function is a sine; the bar's function commands switch it.
        if (trigonometrica && n.comando != Comando::Seno)
            nuovo->eseguiComando(n.comando);
        return costruisci(posto, *n.operandi.at(0)) ? nuovo : nullptr;
    }

    // The panels come as the check met them: the function, then each argument's variable
    // followed by the names of its value.
    veskOBJ* chiamataDi(veskOBJ* posto, const NodoLineare& n)
    {
        VeskPanel* funzione = m_pannelli.at(m_prossimoPannello++);
        auto* nuova = qobject_cast<chiamata*>(m_pannello->sostituisciConClasse(posto, &chiamata::staticMetaObject));
        if (!nuova)
            return nullptr;
        nuova->setFunzione(funzione);
        for (const auto& argomento : n.operandi) {
            VeskPanel* variabile = m_pannelli.at(m_prossimoPannello++);
            veskOBJ* valore = nuova->aggiungiArgomento(variabile)->espressione();
            if (!valore || !costruisci(valore, *argomento->operandi.at(0)))
                return nullptr;
        }
        return nuova;
    }

    VeskPanel* m_pannello;
    const std::vector<VeskPanel*>& m_pannelli;
    std::size_t m_prossimoPannello = 0;
};

} // namespace

std::optional<ErroreLineare> verificaLineare(const NodoLineare& radice, const RisolviNome& risolvi, veskOBJ* posto,
                                             std::vector<VeskPanel*>& pannelli)
{
    pannelli.clear();
    if (auto errore = verificaNodo(radice, risolvi, pannelli))
        return errore;
    // A name or π brings one level of texts under its leaf.
    if (posto && !livelloAmmesso(livelloNellAlbero(posto) + radice.livelli))
        return ErroreLineare { radice.carattere, messaggioAlberoTroppoProfondo() };
    return std::nullopt;
}

veskOBJ* costruisciLineare(VeskPanel* pannello, veskOBJ* posto, const NodoLineare& radice,
                           const std::vector<VeskPanel*>& pannelli)
{
    if (!pannello || !posto)
        return nullptr;
    // The bar builds on a number; whatever stood here makes way for one first.
    if (!qobject_cast<numero*>(posto))
        posto = pannello->sostituisciConClasse(posto, &numero::staticMetaObject);
    if (!posto)
        return nullptr;
    return Costruttore(pannello, pannelli).costruisci(posto, radice);
}
