/*
 * Tests a parameter list keyed by panel. The fixture page holds two named variable panels: t with
 * no index and u with index 1. The tests register them in listaParametri objects to check entry
 * reuse, copying, bound reading and how the list fills a display object with texts. The helper
 * testi flattens a display's tree into one string per direct child, so assertions compare what is
 * shown without depending on how it is nested.
 */
#include "model/listaParametri.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

namespace {

struct Variabili : ::testing::Test {
    TPannelloEsterno pagina;
    // Member initializers run in declaration order, so pagina already exists when variabile builds
    // panels on it; t and u must stay declared after pagina.
    VeskPanel* t = variabile(QStringLiteral("t"), QString());
    VeskPanel* u = variabile(QStringLiteral("u"), QStringLiteral("1"));

    // Builds a top-level panel with the page as both owner and parent and no set, then gives it a
    // name object made from nome and indice.
    VeskPanel* variabile(const QString& nome, const QString& indice)
    {
        auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
        p->setNome(TNome::crea(&pagina, p, nome, indice));
        return p;
    }

    // Only direct children make entries. A Testo gives its own string, while any other child gives
    // its whole subtree's texts joined with no separator. For example, a name made of the texts u
    // and 1 becomes the single entry u1.
    static QStringList testi(const veskOBJ* o)
    {
        QStringList r;
        for (Componente* c : o->figli()) {
            if (auto* t = qobject_cast<Testo*>(c))
                r << t->s();
            else
                r << testi(qobject_cast<veskOBJ*>(c)).join(QString());
        }
        return r;
    }
};

TEST_F(Variabili, SettingAParameterTwiceKeepsOneEntryWithTheLastValue)
{
    listaParametri lista;
    EXPECT_EQ(lista.indiceDi(t), -1);
    // impostaParametro answers the entry's index. A panel already in the list keeps its old index
    // and only its value is replaced, so t stays at 0 with value 3 and the list holds two entries.
    EXPECT_EQ(lista.impostaParametro(t, Valore(1.0)), 0);
    EXPECT_EQ(lista.impostaParametro(u, Valore(2.0)), 1);
    EXPECT_EQ(lista.impostaParametro(t, Valore(3.0)), 0);
    EXPECT_EQ(lista.numero(), 2);
    EXPECT_EQ(lista.valoreParametro(0).reale(), 3.0);
    // An entry whose minimum was never set reads 0.
    EXPECT_EQ(lista.minimo(1), 0.0);
}

TEST_F(Variabili, CopiesAreIndependent)
{
    listaParametri sorgente;
    sorgente.impostaParametro(t, Valore(1.0));
    sorgente.impostaMinimo(0, -2);
    listaParametri copia;
    copia.impostaParametro(u, Valore(9.0));
    // copiaIn replaces what the destination held, so u's entry is gone and only t's entry with its
    // bound remains.
    sorgente.copiaIn(copia);
    ASSERT_EQ(copia.numero(), 1);
    EXPECT_EQ(copia.voce(0).formula, t);
    EXPECT_EQ(copia.minimo(0), -2.0);
    // Changing the copy's value must leave the source at 1, so the two lists share no value
    // storage.
    copia.impostaValoreParametro(0, Valore(5.0));
    EXPECT_EQ(sorgente.valoreParametro(0).reale(), 1.0);
}

TEST_F(Variabili, DisplayIsBuiltOnceAndRebuiltAfterARename)
{
    listaParametri lista;
    lista.impostaParametro(t, Valore());
    lista.impostaParametro(u, Valore());
    auto* display = veskOBJ::creaFiglio<veskOBJ>(&pagina, t);
    lista.mostraParametri(display);
    EXPECT_EQ(testi(display), (QStringList { QStringLiteral("("), QStringLiteral("t"), QStringLiteral(","),
                                             QStringLiteral("u1"), QStringLiteral(")") }));

    // Keeps the child pointers so the next call can be shown to reuse the existing objects when
    // the texts already match.
    const QList<Componente*> prima = display->figli();
    lista.mostraParametri(display);
    EXPECT_EQ(display->figli(), prima);  // already matching: the same objects stay

    // Renaming t makes the shown texts stale, so the following mostraParametri must rebuild and
    // the second text follows the new name.
    qobject_cast<TNome*>(t->nome())->impostaNome(QStringLiteral("w"), QString());
    lista.mostraParametri(display);
    EXPECT_EQ(testi(display).at(1), QStringLiteral("w"));

    listaParametri vuota;
    // An empty list clears the display completely, without even the brackets.
    vuota.mostraParametri(display);
    EXPECT_EQ(display->numeroFigli(), 0);

    // A display that never showed parameters takes the row style too.
    auto* nuovo = veskOBJ::creaFiglio<veskOBJ>(&pagina, t);
    ASSERT_EQ(nuovo->indiceStile(), 0);
    vuota.mostraParametri(nuovo);
    // Even with nothing to show, mostraParametri moves a fresh display from style 0 to style 1.
    EXPECT_EQ(nuovo->indiceStile(), 1);
    EXPECT_EQ(nuovo->numeroFigli(), 0);
}

TEST_F(Variabili, BoundsOfPanelsWithoutAnIntervalReadZero)
{
    listaParametri lista;
    lista.impostaParametro(t, Valore());
    lista.impostaMinimo(0, 4);
    lista.impostaMassimo(0, 8);
    // aggiornaEstremi resets the bounds of a panel without an interval, so the 4 and 8 just set
    // read 0 afterwards.
    lista.aggiornaEstremi();
    EXPECT_EQ(lista.minimo(0), 0.0);
    EXPECT_EQ(lista.massimo(0), 0.0);
}

} // namespace
