/*
 * Turns text in the linear notation into a formula's expression, and reads a set's formulas back
 * as text. analizzaLineare parses the text into a tree. verifica resolves each name to a panel and
 * fills a list of panels in tree order. Only then does costruisci build the tree, taking panels
 * from that list in the same order. A whole expression that is an interval is checked and built
 * bound by bound, with the lower bound's panels first and the split point found by nomiIn.
 * importaFormule runs this path in phases: it checks every line, then creates and names every
 * formula, then builds them all.
 */
#include "formulas/FormulaDaTesto.h"

#include "formulas/RiferimentoPerTrascinamento.h"
#include "formulas/formula.h"
#include "model/CodiciComando.h"
#include "model/IndiceSimboli.h"
#include "model/TNome.h"
#include "model/insiemeCalcolato.h"
#include "operators/CostruzioneLineare.h"
#include "operators/ScritturaLineare.h"
#include "operators/dominio.h"

#include <QHash>

namespace {

using Genere = NodoLineare::Genere;

// The resolver for f gives a panel with the name and index that accettaRiferimento allows f to
// reference, so only another formula of f's computed set. It gives null when no panel passes.
RisolviNome risolutoreDi(formula* f)
{
    return [f](const QString& nome, const QString& indice) -> VeskPanel* {
        VeskPanel* trovato = nullptr;
        IndiceSimboli::qualchePannelloCon(nome, indice, [f, &trovato](VeskPanel* p) {
            if (!accettaRiferimento(f, p))
                return false;
            trovato = p;
            return true;
        });
        return trovato;
    };
}

// Checks the tree for f, with posto the object it will replace (none: the whole expression).
std::optional<ErroreLineare> verifica(const NodoLineare& radice, const RisolviNome& risolvi, veskOBJ* posto,
                                      bool espressioneIntera, std::vector<VeskPanel*>& pannelli)
{
    // Only an interval that is the whole expression is split; an interval nested inside, or any
    // other root, is checked as one tree.
    if (radice.genere != Genere::Intervallo || !espressioneIntera)
        return verificaLineare(radice, risolvi, posto, pannelli);
    // The upper bound's panels are gathered apart and appended after the lower bound's, which is
    // the order costruisci splits them in.
    std::vector<VeskPanel*> superiori;
    if (auto errore = verificaLineare(*radice.operandi.at(0), risolvi, posto, pannelli))
        return errore;
    if (auto errore = verificaLineare(*radice.operandi.at(1), risolvi, posto, superiori))
        return errore;
    pannelli.insert(pannelli.end(), superiori.begin(), superiori.end());
    return std::nullopt;
}

// How many panels the check hands back for the tree: one per name, per call and per argument.
std::size_t nomiIn(const NodoLineare& n)
{
    // This count must equal the number of panels verificaLineare hands back for the subtree, since
    // costruisci cuts the list at it.
    std::size_t k = n.genere == Genere::Nome || n.genere == Genere::Chiamata || n.genere == Genere::Argomento ? 1 : 0;
    for (const auto& o : n.operandi)
        k += nomiIn(*o);
    return k;
}

// Builds a checked tree into f; posto none for the whole expression.
void costruisci(formula* f, veskOBJ* posto, const NodoLineare& radice, const std::vector<VeskPanel*>& pannelli)
{
    if (posto) {
        costruisciLineare(f, posto, radice, pannelli);
        return;
    }
    if (radice.genere != Genere::Intervallo) {
        // A whole expression that is not an interval makes f an equation, and the type is set only
        // when it differs.
        if (f->tipo() != formula::tf_equazione)
            f->setTipo(formula::tf_equazione);
        costruisciLineare(f, f->oggettoMat(), radice, pannelli);
        return;
    }
    f->setTipo(formula::tf_variabileReale);
    auto* intervallo = qobject_cast<dominio*>(f->oggettoMat());
    // If the expression object is not a dominio, neither bound is built.
    if (!intervallo)
        return;
    // For "R[a, b + c]" the lower bound holds one name, so a list of three panels splits into one
    // for a and two for b and c.
    const std::size_t primi = nomiIn(*radice.operandi.at(0));
    const std::vector<VeskPanel*> inferiori(pannelli.begin(), pannelli.begin() + qsizetype(primi));
    const std::vector<VeskPanel*> superiori(pannelli.begin() + qsizetype(primi), pannelli.end());
    veskOBJ* superiore = intervallo->estremoSuperiore();
    costruisciLineare(f, intervallo->estremoInferiore(), *radice.operandi.at(0), inferiori);
    costruisciLineare(f, superiore, *radice.operandi.at(1), superiori);
}

// One parsed import line: its 1-based line number, its name split into name and index, the text
// after '#', the offset where the expression starts within the line, and the parsed tree.
struct Riga {
    int numero = 0;
    NomeLineare nome;
    QString descrizione;
    int inizioEspressione = 0;
    std::unique_ptr<NodoLineare> espressione;
};

QString erroreDiRiga(int riga, const QString& motivo)
{
    return QStringLiteral("riga %1: %2").arg(riga).arg(motivo);
}

} // namespace

namespace {

std::optional<ErroreLineare> scriviOVerifica(formula* f, veskOBJ* posto, const QString& testo, bool costruisce)
{
    AnalisiLineare analisi = analizzaLineare(testo);
    if (analisi.errore)
        return analisi.errore;
    const bool intera = !posto || posto == f->oggettoMat();
    std::vector<VeskPanel*> pannelli;
    // The check runs in full before anything is built, so an error leaves f unchanged.
    if (auto errore = verifica(*analisi.radice, risolutoreDi(f), posto ? posto : f->oggettoMat(), intera, pannelli))
        return errore;
    if (costruisce)
        costruisci(f, intera ? nullptr : posto, *analisi.radice, pannelli);
    return std::nullopt;
}

} // namespace

std::optional<ErroreLineare> scriviInFormula(formula* f, veskOBJ* posto, const QString& testo)
{
    return scriviOVerifica(f, posto, testo, true);
}

std::optional<ErroreLineare> verificaInFormula(formula* f, veskOBJ* posto, const QString& testo)
{
    return scriviOVerifica(f, posto, testo, false);
}

std::optional<QString> importaFormule(insiemeCalcolato* insieme, const QString& testo)
{
    if (!insieme)
        return QStringLiteral("nessun insieme in cui importare");
    std::vector<Riga> righe;
    QHash<QString, int> definite;
    const QStringList linee = testo.split(u'\n');
    for (int i = 0; i < linee.size(); ++i) {
        QString linea = linee.at(i);
        // A trailing '\r' is dropped, so CRLF line ends read the same as '\n' alone.
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        // Skipped lines still advance i, so the line numbers in messages match the text.
        if (linea.trimmed().isEmpty() || linea.trimmed().startsWith(u'#'))
            continue;
        Riga riga;
        riga.numero = i + 1;
        // The first '#' starts the description wherever it stands, so an expression can never
        // contain one.
        if (const qsizetype commento = linea.indexOf(u'#'); commento >= 0) {
            riga.descrizione = linea.mid(commento + 1).trimmed();
            linea.truncate(commento);
        }
        // The first '=' ends the name, and any later '=' belongs to the expression.
        const qsizetype uguale = linea.indexOf(u'=');
        if (uguale < 0)
            return erroreDiRiga(riga.numero, QStringLiteral("atteso 'nome = espressione'"));
        const QString nome = linea.left(uguale).trimmed();
        const std::optional<NomeLineare> diviso = dividiNome(nome);
        if (!diviso)
            return erroreDiRiga(riga.numero, QStringLiteral("nome non valido '%1'").arg(nome));
        const QString chiave = diviso->nome + u'\x1f' + diviso->indice;
        // value gives 0 for a missing key and line numbers start at 1, so a positive value is the
        // line of an earlier definition.
        if (const int prima = definite.value(chiave); prima > 0)
            return erroreDiRiga(riga.numero, QStringLiteral("%1 è già definito alla riga %2").arg(nome).arg(prima));
        if (insieme->nomeInUso(diviso->nome, diviso->indice, nullptr))
            return erroreDiRiga(riga.numero, QStringLiteral("%1 è già un simbolo dell'insieme").arg(nome));
        definite.insert(chiave, riga.numero);
        riga.nome = *diviso;
        // Parser positions count from the expression's start, and adding this offset makes them
        // count from the line's start: with '=' at 2, a character 4 into the expression is
        // reported at 7.
        riga.inizioEspressione = int(uguale) + 1;
        AnalisiLineare analisi = analizzaLineare(QStringView(linea).mid(uguale + 1));
        if (analisi.errore) {
            ErroreLineare e = *analisi.errore;
            e.carattere += riga.inizioEspressione;
            return erroreDiRiga(riga.numero, e.messaggio());
        }
        riga.espressione = std::move(analisi.radice);
        righe.push_back(std::move(riga));
    }

    // Every name checked against the text's own symbols and the set's before the first formula
    // is made. The set stands in for the panel: only whether there is one counts here.
    for (const Riga& riga : righe) {
        const RisolviNome noti = [&](const QString& nome, const QString& indice) -> VeskPanel* {
            // A line's own name resolves to nothing and is taken as unknown, so a line cannot use
            // itself.
            if (nome == riga.nome.nome && indice == riga.nome.indice)
                return nullptr;
            if (definite.contains(nome + u'\x1f' + indice) || insieme->nomeInUso(nome, indice, nullptr))
                return insieme;
            return nullptr;
        };
        std::vector<VeskPanel*> pannelli;
        if (auto errore = verifica(*riga.espressione, noti, nullptr, true, pannelli)) {
            errore->carattere += riga.inizioEspressione;
            return erroreDiRiga(riga.numero, errore->messaggio());
        }
    }

    std::vector<formula*> nuove;
    nuove.reserve(righe.size());
    for (const Riga& riga : righe) {
        insieme->eseguiComando(Comando::NuovaFormula, insieme);
        auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
        if (!f)
            return erroreDiRiga(riga.numero, QStringLiteral("la formula non si può creare"));
        // Every formula exists and carries its name before any is built, so a reference to a later
        // line finds its panel.
        if (auto* simbolo = qobject_cast<TNome*>(f->nome()))
            simbolo->impostaNome(riga.nome.nome, riga.nome.indice);
        if (!riga.descrizione.isEmpty())
            f->setDescrizione(riga.descrizione);
        nuove.push_back(f);
    }
    for (std::size_t k = 0; k < righe.size(); ++k) {
        std::vector<VeskPanel*> pannelli;
        // The check runs again with the real resolver, because the first pass only proved that the
        // names exist and costruisci needs the actual panels.
        if (auto errore = verifica(*righe[k].espressione, risolutoreDi(nuove[k]), nuove[k]->oggettoMat(), true, pannelli))
            return erroreDiRiga(righe[k].numero, errore->messaggio());
        costruisci(nuove[k], nullptr, *righe[k].espressione, pannelli);
    }
    insieme->ricostruisciDescrizioni();
    return std::nullopt;
}

QStringList righeFormule(const insiemeCalcolato* insieme)
{
    QStringList righe;
    if (!insieme)
        return righe;
    for (int i = 0; i < insieme->numeroMembri(); ++i) {
        auto* f = qobject_cast<formula*>(insieme->membro(i));
        // Only members whose class is exactly formula are written; instances of subclasses are
        // skipped.
        if (!f || f->metaObject() != &formula::staticMetaObject)
            continue;
        auto* simbolo = qobject_cast<TNome*>(f->nome());
        // A formula without a TNome symbol is written with "?" as its name.
        QString riga = (simbolo ? scriviNome(simbolo->nome(), simbolo->indice()) : QStringLiteral("?"))
            + QStringLiteral(" = ") + scriviLineare(f->oggettoMat());
        if (const QString descrizione = f->descrizione().trimmed(); !descrizione.isEmpty())
            riga += QStringLiteral("  # ") + descrizione;
        righe.append(riga);
    }
    return righe;
}
