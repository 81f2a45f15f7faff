#include "TestiDelleFoglie.h"

#include "formulas/formula.h"
#include "model/RegistroClassi.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

namespace {

struct Insieme : ::testing::Test {
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);

    TNome* membro(const QString& nome, const QString& indice, const QString& descrizione = QString())
    {
        auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
        p->setDescrizione(descrizione);
        auto* n = TNome::crea(&pagina, p, nome, indice);
        p->setNome(n);
        insieme->inserisciMembro(insieme->numeroMembri(), p);
        return n;
    }
};

TEST_F(Insieme, PairsAreMadeUniqueByGrowingTheIndex)
{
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
    TNome* a = TNome::crea(&pagina, libero, QStringLiteral("x"), QString());
    TNome* b = TNome::crea(&pagina, libero, QStringLiteral("x"), QString());
    EXPECT_EQ(b->indice(), QString());
    EXPECT_EQ(testiDelleFoglie(a), QStringList { QStringLiteral("x") });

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
    n->mostraNome(bersaglio);
    EXPECT_EQ(bersaglio->indiceStile(), 1);
    EXPECT_TRUE(n->nomeMostrato(bersaglio));
    Testo::creaTesto(&pagina, QStringLiteral("extra"), bersaglio);
    EXPECT_FALSE(n->nomeMostrato(bersaglio));
    delete bersaglio->figlio(2);
    delete bersaglio->figlio(1);
    EXPECT_FALSE(n->nomeMostrato(bersaglio));  // the index is missing
}

TEST_F(Insieme, DescriptionLinesListTheNamedMembers)
{
    membro(QStringLiteral("a"), QString(), QStringLiteral("lato"));
    membro(QStringLiteral("b"), QStringLiteral("1"), QStringLiteral("somma"));
    auto* senzaNome = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    (void)senzaNome;
    insieme->ricostruisciDescrizioni();

    ASSERT_EQ(insieme->numeroFigli(), 3);
    EXPECT_EQ(qobject_cast<Testo*>(insieme->figlio(0))->s(), QStringLiteral("    elenco dei simboli utilizzati"));
    EXPECT_EQ(testiDelleFoglie(insieme->figlio(1)), (QStringList { "a", " : ", "lato" }));
    EXPECT_EQ(testiDelleFoglie(insieme->figlio(2)), (QStringList { "b", "1", " : ", "somma" }));
    EXPECT_EQ(insieme->figlio(2)->indiceStile(), 19);
    EXPECT_EQ(qobject_cast<TDescrizione*>(insieme->figlio(2))->IndiceOggetto(), 1);
}

TEST_F(Insieme, DropAcceptanceAndNewMembersFromCommands)
{
    auto* altro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    EXPECT_FALSE(insieme->trascinaSopra(altro, {}));  // only formulas and compound equations
    EXPECT_FALSE(insieme->trascinaSopra(insieme, {}));
    EXPECT_EQ(insieme->eseguiComando(131, insieme), true);
    VeskPanel* nuovo = insieme->membro(insieme->numeroMembri() - 1);
    ASSERT_NE(nuovo, nullptr);
    EXPECT_TRUE(qobject_cast<formula*>(nuovo));
    EXPECT_EQ(nuovo->padre(), insieme->padre());
    EXPECT_FALSE(insieme->trascinaSopra(nuovo, {}));  // already a member

    auto* libera = qobject_cast<VeskPanel*>(RegistroClassi::crea(QStringLiteral("formula"), &pagina));
    libera->inizializza(&pagina, nullptr);
    EXPECT_TRUE(insieme->trascinaSopra(libera, {}));
    insieme->rilascia(libera, {});
    EXPECT_EQ(libera->gruppo(), insieme);
}

} // namespace
