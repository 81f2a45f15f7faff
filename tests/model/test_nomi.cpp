/*
 * Tests symbol names (TNome) on panels that belong to a computed set. It checks how the set keeps
 * every name and index pair unique by appending digits to the index, and when names are instead
 * taken as given. It also checks when a name counts as shown on a target object and how the set
 * builds its list of description lines. FoglioConInsieme builds a page with one insiemeCalcolato
 * and appends named members to it, and righe turns the description lines into comparable strings.
 * Two table-driven tests apply one change to a fresh page per case. They check that the
 * incremental rebuild equals a full renumbering and that the pair index forgets pairs no longer
 * shown.
 */
#include "TestiDelleFoglie.h"

#include "formulas/formula.h"
#include "model/RegistroClassi.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A page with a computed set, and members made as the tests need them.
struct FoglioConInsieme {
    TPannelloEsterno pagina;
    // Declared after pagina, so the set is created on a page that already exists.
    insiemeCalcolato* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);

    // The panel gets the set as its group at creation; its description and name object are then
    // set, and it is appended to the set's members. The returned TNome shows the index the set
    // actually assigned, which may differ from the one asked for.
    TNome* membro(const QString& nome, const QString& indice, const QString& descrizione = QString())
    {
        auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
        p->setDescrizione(descrizione);
        auto* n = TNome::crea(&pagina, p, nome, indice);
        p->setNome(n);
        // Inserting at numeroMembri appends, keeping members in creation order; the index-based
        // checks in the tests rely on that order.
        insieme->inserisciMembro(insieme->numeroMembri(), p);
        return n;
    }
};

// The gtest base and the fixture are separate, so the table-driven tests can also build a plain
// FoglioConInsieme, one per case.
struct Insieme : ::testing::Test, FoglioConInsieme {};

TEST_F(Insieme, PairsAreMadeUniqueByGrowingTheIndex)
{
    // Rows are created in order on the same set. A second x with an empty index gets 0 and a third
    // gets 1. X differs from x, so it keeps the empty index. A repeated y with index 1 gets 10,
    // then 11, because the digit is appended to the index already given.
    struct Caso {
        const char* nome;
        const char* indice;
        const char* atteso;
    } casi[] = {
        { "x", "", "" }, { "x", "", "0" }, { "x", "", "1" }, { "X", "", "" },   // case-sensitive
        { "y", "1", "1" }, { "y", "1", "10" }, { "y", "1", "11" },               // the digit is appended
    };
    for (const Caso& c : casi) {
        TNome* n = membro(QString::fromLatin1(c.nome), QString::fromLatin1(c.indice));
        EXPECT_EQ(n->indice(), QString::fromLatin1(c.atteso)) << c.nome << "_" << c.indice;
    }
}

TEST_F(Insieme, NamesOutsideASetAndWhileLoadingAreTakenAsTheyAre)
{
    auto* libero = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    // Neither panel belongs to a set, so the second x keeps its empty index beside the first.
    TNome* a = TNome::crea(&pagina, libero, QStringLiteral("x"), QString());
    TNome* b = TNome::crea(&pagina, libero, QStringLiteral("x"), QString());
    EXPECT_EQ(b->indice(), QString());
    EXPECT_EQ(testiDelleFoglie(a), QStringList { QStringLiteral("x") });

    // While loading, impostaNome stores the new name q, but the shown texts keep the old x.
    pagina.impostaCaricamentoInCorso(true);
    a->impostaNome(QStringLiteral("q"), QStringLiteral("2"));
    pagina.impostaCaricamentoInCorso(false);
    EXPECT_EQ(a->nome(), QStringLiteral("q"));
    EXPECT_EQ(testiDelleFoglie(a), QStringList { QStringLiteral("x") });  // not rendered again while loading
}

TEST_F(Insieme, NameShownOnlyWhenEveryChildMatches)
{
    TNome* n = membro(QStringLiteral("v"), QStringLiteral("2"));
    auto* bersaglio = veskOBJ::creaFiglio<veskOBJ>(&pagina, n->contenitore());
    // mostraNome fills the target and sets its style to 1.
    n->mostraNome(bersaglio);
    EXPECT_EQ(bersaglio->indiceStile(), 1);
    EXPECT_TRUE(n->nomeMostrato(bersaglio));
    // nomeMostrato holds only while the children are exactly the name and index texts; one extra
    // text already makes it false.
    Testo::creaTesto(&pagina, QStringLiteral("extra"), bersaglio);
    EXPECT_FALSE(n->nomeMostrato(bersaglio));
    // The higher index is deleted first so the lower one keeps its place, leaving only the name
    // text.
    delete bersaglio->figlio(2);
    delete bersaglio->figlio(1);
    EXPECT_FALSE(n->nomeMostrato(bersaglio));  // the index is missing
}

TEST_F(Insieme, DescriptionLinesListTheNamedMembers)
{
    membro(QStringLiteral("a"), QString(), QStringLiteral("lato"));
    membro(QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("somma"));
    // A member without a name gets no line. The set's children are the heading text followed by
    // one TDescrizione per named member.
    auto* senzaNome = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    (void)senzaNome;
    insieme->ricostruisciDescrizioni();

    ASSERT_EQ(insieme->numeroFigli(), 3);
    EXPECT_EQ(qobject_cast<Testo*>(insieme->figlio(0))->s(), QStringLiteral("    elenco dei simboli utilizzati"));
    EXPECT_EQ(testiDelleFoglie(insieme->figlio(1)), (QStringList { "a", " : ", "lato" }));
    EXPECT_EQ(testiDelleFoglie(insieme->figlio(2)), (QStringList { "b", "1", " : ", "somma" }));
    EXPECT_EQ(insieme->figlio(2)->indiceStile(), 19);
    // IndiceOggetto is 1 for b, the second member of the set.
    EXPECT_EQ(qobject_cast<TDescrizione*>(insieme->figlio(2))->IndiceOggetto(), 1);
}

TEST_F(Insieme, DropAcceptanceAndNewMembersFromCommands)
{
    auto* altro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    // trascinaSopra refuses a plain panel and the set itself, and later a formula that is already
    // a member.
    EXPECT_FALSE(insieme->trascinaSopra(altro, {}));  // only formulas and compound equations
    EXPECT_FALSE(insieme->trascinaSopra(insieme, {}));
    // The command appends a new formula member whose padre is the set's padre.
    EXPECT_EQ(insieme->eseguiComando(131, insieme), true);
    VeskPanel* nuovo = insieme->membro(insieme->numeroMembri() - 1);
    ASSERT_NE(nuovo, nullptr);
    EXPECT_TRUE(qobject_cast<formula*>(nuovo));
    EXPECT_EQ(nuovo->padre(), insieme->padre());
    EXPECT_FALSE(insieme->trascinaSopra(nuovo, {}));  // already a member

    // A formula made through the class registry and initialized with no set is accepted; rilascia
    // then makes the set its group.
    auto* libera = qobject_cast<VeskPanel*>(RegistroClassi::crea(QStringLiteral("formula"), &pagina));
    libera->inizializza(&pagina, nullptr);
    EXPECT_TRUE(insieme->trascinaSopra(libera, {}));
    insieme->rilascia(libera, {});
    EXPECT_EQ(libera->gruppo(), insieme);
}

// What the list of symbols shows: per line, the member it names, its style and its texts.
QStringList righe(const insiemeCalcolato* insieme)
{
    QStringList viste;
    // Starts at 1 to skip the heading text. A child that is not a TDescrizione shows as ?: so a
    // stray object also makes two lists differ.
    for (int k = 1; k < insieme->numeroFigli(); ++k) {
        auto* riga = qobject_cast<TDescrizione*>(insieme->figlio(k));
        viste << (riga ? QStringLiteral("%1/%2: ").arg(riga->IndiceOggetto()).arg(riga->indiceStile()) : QStringLiteral("?: "))
                + testiDelleFoglie(insieme->figlio(k)).join(u'|');
    }
    return viste;
}

// A set redoes only the lines from the first member that changed: after every kind of change
// its lines must be what checking every line again gives.
TEST_F(Insieme, LinesAfterAChangeAreThoseOfAFullRenumbering)
{
    // Each case acts on its own fresh page with members a, b1, c and d already described, so a
    // single change is measured against one known list.
    struct Caso {
        const char* nome;
        std::function<void(FoglioConInsieme&)> cambia;
    } casi[] = {
        { "new member in the middle", [](FoglioConInsieme& f) {
              // membro appends the new member at the end, and the second inserisciMembro then
              // moves that existing member to position 1.
              TNome* n = f.membro(QStringLiteral("n"), QString(), QStringLiteral("nuovo"));
              f.insieme->inserisciMembro(1, n->contenitore());
          } },
        { "member moved to the front", [](FoglioConInsieme& f) { f.insieme->inserisciMembro(0, f.insieme->membro(3)); } },
        { "member placed back by the history", [](FoglioConInsieme& f) { f.insieme->collocaMembro(0, f.insieme->membro(2)); } },
        { "member deleted", [](FoglioConInsieme& f) { delete f.insieme->membro(1); } },
        { "member renamed", [](FoglioConInsieme& f) { qobject_cast<TNome*>(f.insieme->membro(1)->nome())->impostaNome(QStringLiteral("r"), QStringLiteral("2")); } },
        { "member left without a name", [](FoglioConInsieme& f) { qobject_cast<TNome*>(f.insieme->membro(0)->nome())->impostaNome(QString(), QString()); } },
        { "description changed", [](FoglioConInsieme& f) { f.insieme->membro(2)->setDescrizione(QStringLiteral("altra")); } },
        { "symbol object replaced", [](FoglioConInsieme& f) {
              VeskPanel* p = f.insieme->membro(1);
              // Replacing the symbol object, not renaming it, must still mark the member's line as
              // changed.
              p->setNome(TNome::crea(&f.pagina, p, QStringLiteral("s"), QString()));
          } },
        { "symbol object deleted", [](FoglioConInsieme& f) { delete f.insieme->membro(2)->nome(); } },
    };
    for (const Caso& c : casi) {
        FoglioConInsieme f;
        f.membro(QStringLiteral("a"), QString(), QStringLiteral("lato"));
        f.membro(QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("somma"));
        f.membro(QStringLiteral("c"), QString(), QStringLiteral("terzo"));
        f.membro(QStringLiteral("d"), QString(), QStringLiteral("quarto"));
        f.insieme->ricostruisciDescrizioni();
        const QStringList prima = righe(f.insieme);
        c.cambia(f);
        // The incremental rebuild redoes lines only from the first changed member.
        f.insieme->ricostruisciDescrizioni();
        const QStringList incrementali = righe(f.insieme);
        // rinumeraRighe checks every line again, so its result is the reference the incremental
        // lines must equal.
        f.insieme->rinumeraRighe();
        EXPECT_EQ(incrementali, righe(f.insieme)) << c.nome;
        // The lines must also differ from the starting ones, so a case whose change went unnoticed
        // cannot pass by matching itself.
        EXPECT_NE(incrementali, prima) << c.nome;
    }
}

// The pair check answers from an index of symbols: what the members show now must count,
// nothing they showed before.
TEST_F(Insieme, PairsFreedOrTakenByChangesAreSeenAtOnce)
{
    // indiceDelNuovoA is the index a new member named a must receive after the change. It is 0
    // while some member still shows a, and empty once none does.
    struct Caso {
        const char* nome;
        std::function<void(FoglioConInsieme&)> cambia;
        const char* indiceDelNuovoA;
    } casi[] = {
        { "nothing changed", [](FoglioConInsieme&) {}, "0" },
        { "a renamed", [](FoglioConInsieme& f) { qobject_cast<TNome*>(f.insieme->membro(0)->nome())->setNome(QStringLiteral("z")); }, "" },
        { "b renamed to a", [](FoglioConInsieme& f) {
              // a is renamed to z and then b takes a, so the pair is taken again and the new a
              // still gets 0.
              qobject_cast<TNome*>(f.insieme->membro(0)->nome())->setNome(QStringLiteral("z"));
              qobject_cast<TNome*>(f.insieme->membro(1)->nome())->impostaNome(QStringLiteral("a"), QString());
          }, "0" },
        { "a deleted", [](FoglioConInsieme& f) { delete f.insieme->membro(0); }, "" },
        { "a left the set", [](FoglioConInsieme& f) { f.insieme->dimenticaMembro(f.insieme->membro(0)); }, "" },
        { "a's symbol object replaced", [](FoglioConInsieme& f) {
              VeskPanel* p = f.insieme->membro(0);
              p->setNome(TNome::crea(&f.pagina, p, QStringLiteral("q"), QString()));
          }, "" },
        { "a's symbol object deleted", [](FoglioConInsieme& f) { delete f.insieme->membro(0)->nome(); }, "" },
        { "the set's list put back without a", [](FoglioConInsieme& f) { f.insieme->ripristinaMembri({ f.insieme->membro(1) }); }, "" },
    };
    for (const Caso& c : casi) {
        FoglioConInsieme f;
        f.membro(QStringLiteral("a"), QString());
        f.membro(QStringLiteral("b"), QString());
        c.cambia(f);
        // The new a is appended to the same set after the change, so its index depends only on
        // what the members show at that moment.
        EXPECT_EQ(f.membro(QStringLiteral("a"), QString())->indice(), QString::fromLatin1(c.indiceDelNuovoA)) << c.nome;
    }
    // A symbol outside every set never takes a pair.
    auto* libero = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    libero->setNome(TNome::crea(&pagina, libero, QStringLiteral("w"), QString()));
    // The set's pair check ignores the free panel named w, so a member w gets an empty index.
    EXPECT_EQ(membro(QStringLiteral("w"), QString())->indice(), QString());
}

} // namespace
