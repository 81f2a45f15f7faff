/*
 * Tests formulas in a calculated set through the FoglioDiLavoro fixture. The tests build formulas
 * with its helpers, then change them by commands, references, drags and direct text edits, and run
 * ciclo() before reading what a formula shows. Results and parameter lists are read only after a
 * cycle, so ciclo() sits between an edit and any check on them. The cases cover a new formula's
 * layout, changes of kind, the parameters gathered from reached real variables, interval bounds,
 * drops of references, the spread of edits to readers, and save-and-load round trips.
 */
#include "FoglioDiLavoro.h"
#include "TestiDelleFoglie.h"

#include "model/SegnaModifica.h"
#include "operators/operazioneBase.h"
#include "stream/ScrittoreDocumento.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Joins the gtest base with FoglioDiLavoro, so the page, the set and the helpers are members of
// the test and are rebuilt for each test.
struct Formule : ::testing::Test, FoglioDiLavoro {};

TEST_F(Formule, ANewFormulaShowsXEqualsZeroWithoutResult)
{
    formula* f = nuovaFormula(QStringLiteral("x"));
    // A new formula has five children with the name at index 0. The separator and the expression
    // are reached through OBJUguale() and oggettoMat(), not by index.
    ASSERT_EQ(f->numeroFigli(), 5);
    EXPECT_EQ(f->figlio(0), f->nome());
    EXPECT_EQ(f->OBJUguale()->s(), QStringLiteral(" = "));
    EXPECT_EQ(qobject_cast<numero*>(f->oggettoMat())->s(), QStringLiteral("0.0"));
    EXPECT_EQ(f->tipo(), formula::tf_equazione);
    EXPECT_EQ(f->indiceStile(), 24);
    // A new formula's description is a single space, not an empty string.
    EXPECT_EQ(f->descrizione(), QStringLiteral(" "));
    ciclo();
    // After a cycle, an equation whose expression is the bare number 0.0 shows no result text.
    EXPECT_EQ(risultato(f), QString());
}

TEST_F(Formule, KindChanges)
{
    formula* f = nuovaFormula(QStringLiteral("t"));
    // The command puts an interval (dominio) in place of the expression, at child 3, and changes
    // the separator to " = R ".
    f->eseguiComando(formula::comandoVariabileReale, f);
    EXPECT_EQ(f->tipo(), formula::tf_variabileReale);
    EXPECT_TRUE(qobject_cast<dominio*>(f->oggettoMat()));
    EXPECT_EQ(f->figlio(3), f->oggettoMat());
    EXPECT_EQ(f->OBJUguale()->s(), QStringLiteral(" = R "));

    // A function keeps " = R " but loses the interval.
    f->setTipo(formula::tf_funzione);
    // Setting tf_funzione gives the expression back as a number but leaves the " = R " separator.
    EXPECT_EQ(qobject_cast<numero*>(f->oggettoMat())->s(), QStringLiteral("0.0"));
    EXPECT_EQ(f->OBJUguale()->s(), QStringLiteral(" = R "));

    f->setTipo(formula::tf_variabileReale);
    f->eseguiComando(formula::comandoEquazione, f);
    EXPECT_EQ(qobject_cast<numero*>(f->oggettoMat())->s(), QStringLiteral("0.0"));
    EXPECT_EQ(f->OBJUguale()->s(), QStringLiteral(" = "));

    // Every mark on every component is cleared first, so the next two checks see only what setTipo
    // marks. Setting the kind the formula already has must mark neither the formula nor its set.
    for (Componente* c : pagina.componenti())
        c->togliModifiche(tutteLeModifiche);
    f->setTipo(formula::tf_equazione);
    EXPECT_EQ(f->modifiche(), 0u);
    EXPECT_EQ(insieme->modifiche(), 0u);

    // A controlled equation shows neither a separator nor a number text.
    f->setTipo(formula::tf_EquazioneControllata);
    EXPECT_EQ(f->OBJUguale()->s(), QString());
    EXPECT_EQ(qobject_cast<numero*>(f->oggettoMat())->s(), QString());
}

TEST_F(Formule, ParametersAreTheRealVariablesReachedInFirstReachedOrder)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    formula* u = variabile(QStringLiteral("u"), QStringLiteral("2"), QStringLiteral("5"));
    formula* a = nuovaFormula(QStringLiteral("a"));
    formula* b = nuovaFormula(QStringLiteral("b"));
    formula* c = nuovaFormula(QStringLiteral("c"));
    formula* k = nuovaFormula(QStringLiteral("k"));
    ciclo();
    // a = t ; b = a ; c = u + t ; k = accessory (not offered)
    riferisci(a, a->oggettoMat(), t);
    riferisci(b, b->oggettoMat(), a);
    // Command 109 makes the expression the operand of a sum. Its operands are children 0 and 2 of
    // the operation, filled one at a time below.
    c->eseguiComando(109, c->oggettoMat());
    ciclo();
    auto* somma = qobject_cast<operazioneBase*>(c->oggettoMat());
    ASSERT_TRUE(somma);
    // u goes into the sum before t, so c's parameters must come out as (u, t) and not in the order
    // the variables were made.
    riferisci(c, qobject_cast<veskOBJ*>(somma->figlio(0)), u);
    ciclo();
    riferisci(c, qobject_cast<veskOBJ*>(somma->figlio(2)), t);
    k->eseguiComando(formula::comandoVariabileReale, k);
    k->setTipo(formula::tf_variabileRealeAccessoria);
    formula* d = nuovaFormula(QStringLiteral("d"));
    ciclo();
    riferisci(d, d->oggettoMat(), k);
    ciclo();

    // b reaches t only through a, and still lists (t): parameters pass through references to other
    // formulas.
    EXPECT_EQ(testiDelleFoglie(a->seguito()), (QStringList { "(", "t", ")" }));
    EXPECT_EQ(testiDelleFoglie(b->seguito()), (QStringList { "(", "t", ")" }));
    EXPECT_EQ(testiDelleFoglie(c->seguito()), (QStringList { "(", "u", ",", "t", ")" }));
    EXPECT_TRUE(testiDelleFoglie(d->seguito()).isEmpty());
    // Parameter 0 of c is u, so its bounds are u's interval [2, 5].
    EXPECT_EQ(c->parametri().minimo(0), 2.0);
    EXPECT_EQ(c->parametri().massimo(0), 5.0);
    EXPECT_EQ(risultato(c), QString());  // a function shows no single value

    // The same value twice, for a given parameter list.
    listaParametri lista;
    // The list is copied from c's own parameters, so index 0 is u and index 1 is t. Setting u = 3
    // and t = 0.5 makes valore() compute u + t = 3.5.
    c->parametri().copiaIn(lista);
    lista.impostaValoreParametro(0, Valore(3.0));
    lista.impostaValoreParametro(1, Valore(0.5));
    Valore v;
    c->valore(&lista, v);
    EXPECT_DOUBLE_EQ(v.comeReale(), 3.5);
}

TEST_F(Formule, IntervalWithNullBoundsIsNotAnInterval)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("1"), QStringLiteral("4"));
    Valore minimo, massimo;
    // The bounds come from t's interval [1, 4].
    EXPECT_TRUE(t->estremiDominio(minimo, massimo));
    EXPECT_EQ(minimo.comeReale(), 1.0);
    EXPECT_EQ(massimo.comeReale(), 4.0);

    auto* intervallo = qobject_cast<dominio*>(t->oggettoMat());
    // Command 115 on the lower bound leaves it with no value. estremiDominio then returns false
    // and sets both outputs to 0.0.
    t->eseguiComando(115, intervallo->estremoInferiore());  // 0.0 / 0.0: no value
    EXPECT_FALSE(t->estremiDominio(minimo, massimo));
    EXPECT_EQ(minimo.comeReale(), 0.0);
    EXPECT_EQ(massimo.comeReale(), 0.0);

    formula* x = nuovaFormula(QStringLiteral("x"));
    // A plain equation has no interval, so there are no bounds.
    EXPECT_FALSE(x->estremiDominio(minimo, massimo));
}

TEST_F(Formule, ReferencesAreDroppedOnlyWithinTheSameSet)
{
    formula* a = costante(QStringLiteral("a"), QStringLiteral("2"));
    formula* b = nuovaFormula(QStringLiteral("b"));
    ciclo();
    const QPoint centro = b->oggettoMat()->rettangolo().comeQRect().center();
    // A drag is refused onto the formula itself and onto the set. It is accepted only onto another
    // member of the same set.
    EXPECT_FALSE(b->trascinaSopra(b, centro));
    EXPECT_FALSE(b->trascinaSopra(insieme, centro));
    EXPECT_TRUE(b->trascinaSopra(a, centro));
    EXPECT_EQ(pagina.oggettoPuntato(), b->oggettoMat());  // the drop target is outlined

    // fuori is made on the page with no set (null third argument). A drag from a member of the set
    // is refused, and a drop made anyway leaves fuori's number where it was.
    auto* fuori = VeskPanel::creaFiglio<formula>(&pagina, &pagina, nullptr);
    ciclo();
    EXPECT_FALSE(fuori->trascinaSopra(a, fuori->oggettoMat()->rettangolo().comeQRect().center()));
    fuori->rilascia(a, fuori->oggettoMat()->rettangolo().comeQRect().center());
    EXPECT_TRUE(qobject_cast<numero*>(fuori->oggettoMat()));

    // The accepted drop puts a nomeVar pointing at a in place of b's expression. After a cycle, b
    // shows a's value.
    b->rilascia(a, centro);
    auto* nome = qobject_cast<nomeVar*>(b->oggettoMat());
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->PTFormula(), a);
    ciclo();
    EXPECT_EQ(risultato(b), QStringLiteral(" = 2"));
}

TEST_F(Formule, AnEditReachesEveryReader)
{
    formula* a = costante(QStringLiteral("a"), QStringLiteral("2"));
    formula* b = nuovaFormula(QStringLiteral("b"));
    ciclo();
    // Command 114 turns the expression into an operation with operands at children 0 and 2. With a
    // = 2 and 3, the result 6 is their product.
    b->eseguiComando(114, b->oggettoMat());
    ciclo();
    auto* prodotto = qobject_cast<operazioneBase*>(b->oggettoMat());
    riferisci(b, qobject_cast<veskOBJ*>(prodotto->figlio(0)), a);
    qobject_cast<numero*>(prodotto->figlio(2))->setS(QStringLiteral("3"));
    ciclo();
    EXPECT_EQ(risultato(b), QStringLiteral(" = 6"));
    // Changing only a's number gives 5 · 3 = 15 in b at the next cycle, with no action taken on b.
    qobject_cast<numero*>(a->oggettoMat())->setS(QStringLiteral("5"));
    ciclo();
    EXPECT_EQ(risultato(b), QStringLiteral(" = 15"));
}

// b = t + 1 with t a real variable: what b shows after an edit of its reference to t.
TEST_F(Formule, EditsOfAReferenceReachBothPanelsAtTheNextCycle)
{
    // Each case names itself for the trace and edits t, b, or the reference to t at child 0 of the
    // sum. parametri gives the leaf texts b must show after the edit. risultato is the expected
    // result, or null to skip that check.
    struct Caso {
        const char* nome;
        std::function<void(formula* t, formula* b, veskOBJ* riferimento)> modifica;
        QStringList parametri;
        const char* risultato;  // none: not looked at
    } casi[] = {
        { "the reference replaced by pi",
          [](formula*, formula* b, veskOBJ* riferimento) { b->eseguiComando(151, riferimento); }, {}, nullptr },
        { "the reference made the operand of a sum",
          [](formula*, formula* b, veskOBJ* riferimento) { b->eseguiComando(109, riferimento); }, { "(", "t", ")" },
          "" },
        { "the reference deleted", [](formula*, formula* b, veskOBJ* riferimento) { b->cancella(riferimento); }, {},
          " = 1" },
        { "the reference destroyed", [](formula*, formula*, veskOBJ* riferimento) { delete riferimento; }, {}, nullptr },
        { "the variable renamed",
          [](formula* t, formula*, veskOBJ*) { qobject_cast<TNome*>(t->nome())->setNome(QStringLiteral("u")); },
          { "(", "u", ")" }, "" },
        { "the variable's index changed",
          [](formula* t, formula*, veskOBJ*) { qobject_cast<TNome*>(t->nome())->setIndice(QStringLiteral("1")); },
          { "(", "t", "1", ")" }, "" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh document, so no case sees another's formulas. insieme is
        // read again because the document's first control is a new set.
        nuovoDocumento(&pagina);
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
        formula* b = nuovaFormula(QStringLiteral("b"));
        b->eseguiComando(109, b->oggettoMat());
        ciclo();
        auto* somma = qobject_cast<operazioneBase*>(b->oggettoMat());
        ASSERT_TRUE(somma);
        // The sum's second operand is set to 1, so b = t + 1.
        qobject_cast<numero*>(somma->figlio(2))->setS(QStringLiteral("1"));
        riferisci(b, qobject_cast<veskOBJ*>(somma->figlio(0)), t);
        ciclo();
        ASSERT_EQ(testiDelleFoglie(b->seguito()), (QStringList { "(", "t", ")" }));

        // The reference is read again from the sum after the cycle and passed to the edit.
        // Destroying it or deleting it must leave b with no parameters.
        c.modifica(t, b, qobject_cast<veskOBJ*>(somma->figlio(0)));
        ciclo();
        EXPECT_EQ(testiDelleFoglie(b->seguito()), c.parametri);
        // b keeps exactly one parameter while it shows a parameter list, and none once the list is
        // empty.
        EXPECT_EQ(b->parametri().numero(), c.parametri.isEmpty() ? 0 : 1);
        // An empty expected string is still checked: a function with a parameter shows no result.
        if (c.risultato) {
            EXPECT_EQ(risultato(b), QString::fromUtf8(c.risultato));
        }
    }
}

TEST_F(Formule, AFormulaDroppedOnTheSetShowsItsResultAtTheNextCycle)
{
    // What the context menu's "Equazione" makes: a formula beside the set, in no set.
    auto* f = VeskPanel::creaFiglio<formula>(&pagina, &pagina, nullptr);
    // f is made on the page beside the set with no set of its own. Its sum gets 1 in child 0, but
    // no set recalculates it, so there is no result yet.
    f->eseguiComando(109, f->oggettoMat());
    auto* somma = qobject_cast<operazioneBase*>(f->oggettoMat());
    ASSERT_TRUE(somma);
    qobject_cast<numero*>(somma->figlio(0))->setS(QStringLiteral("1"));
    ciclo();
    EXPECT_EQ(risultato(f), QString()) << "no set recalculates it";

    const QPoint punto(2, 2);
    // The drop at (2, 2) makes the set f's group. The next cycle then computes f's sum and shows
    // 1.
    ASSERT_TRUE(insieme->trascinaSopra(f, punto));
    insieme->rilascia(f, punto);
    ASSERT_EQ(f->gruppo(), insieme);
    ciclo();
    EXPECT_EQ(risultato(f), QStringLiteral(" = 1"));
}

TEST(FormuleDaFile, TheStoredWorksheetsReadAndRecalculate)
{
    // Both stored worksheets must hold one set with two members. a shows no result, b shows 3, and
    // b's name reads b with index 1.
    for (const char* nome : { "interop_simple.vsk", "interop_toolkit.vsk" }) {
        QFile file(QStringLiteral(VESK_FIXTURES_DIR "/") + QString::fromLatin1(nome));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << nome;
        FoglioDiLavoro foglio;
        caricaDocumento(file.readAll(), &foglio.pagina);
        foglio.ciclo();
        auto* insieme = qobject_cast<insiemeCalcolato*>(foglio.pagina.controlli().value(0));
        ASSERT_TRUE(insieme) << nome;
        ASSERT_EQ(insieme->numeroMembri(), 2) << nome;
        auto* a = qobject_cast<formula*>(insieme->membro(0));
        auto* b = qobject_cast<formula*>(insieme->membro(1));
        ASSERT_TRUE(a && b) << nome;
        EXPECT_EQ(FoglioDiLavoro::risultato(a), QString()) << nome;
        EXPECT_EQ(FoglioDiLavoro::risultato(b), QStringLiteral(" = 3")) << nome;
        EXPECT_EQ(testiDelleFoglie(qobject_cast<veskOBJ*>(b->nome())), (QStringList { "b", "1" }));
        EXPECT_EQ(testiDelleFoglie(qobject_cast<veskOBJ*>(insieme->figlio(2))), (QStringList { "b", "1", " : ", "somma" })) << qPrintable(testiDelleFoglie(qobject_cast<veskOBJ*>(insieme->figlio(2))).join(u"|"));

        // The reloaded formulas recalculate on an edit.
        qobject_cast<numero*>(a->oggettoMat())->setS(QStringLiteral("10"));
        foglio.ciclo();
        EXPECT_EQ(FoglioDiLavoro::risultato(b), QStringLiteral(" = 11")) << nome;
    }
}

TEST_F(Formule, EveryKindSurvivesSaveAndLoad)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("2"));
    formula* e = costante(QStringLiteral("e"), QStringLiteral("4"));
    formula* f = nuovaFormula(QStringLiteral("f"));
    formula* g = nuovaFormula(QStringLiteral("g"));
    formula* h = nuovaFormula(QStringLiteral("h"));
    ciclo();
    // f becomes e + 1 = 5, g refers to t and becomes a function, and h becomes a controlled
    // equation. Between them they give the other kinds the round trip must keep.
    f->eseguiComando(109, f->oggettoMat());
    ciclo();
    auto* somma = qobject_cast<operazioneBase*>(f->oggettoMat());
    riferisci(f, qobject_cast<veskOBJ*>(somma->figlio(0)), e);
    qobject_cast<numero*>(somma->figlio(2))->setS(QStringLiteral("1"));
    ciclo();
    riferisci(g, g->oggettoMat(), t);
    g->setTipo(formula::tf_funzione);
    h->setTipo(formula::tf_EquazioneControllata);
    ciclo();

    // Gives one line per formula: its name, its kind as a number, and the leaf texts of each child
    // joined by "|". For f that line contains " = |e| + |1| = 5".
    auto testi = [](TPannelloEsterno& p) {
        QStringList r;
        for (Componente* c : p.componenti())
            if (auto* fo = qobject_cast<formula*>(c)) {
                QStringList riga;
                for (Componente* figlio : fo->figli())
                    riga << testiDelleFoglie(qobject_cast<veskOBJ*>(figlio));
                r << QStringLiteral("%1 %2: %3").arg(fo->Name()).arg(int(fo->tipo())).arg(riga.join(u'|'));
            }
        return r;
    };
    const QStringList prima = testi(pagina);
    EXPECT_TRUE(prima.join(u'\n').contains(QStringLiteral(" = |e| + |1| = 5"))) << qPrintable(prima.join(u'\n'));

    // The document is written, loaded into a second sheet and recalculated. The lines must match,
    // and writing the loaded page again must give the same bytes.
    const QByteArray dati = scriviDocumento(&pagina);
    FoglioDiLavoro riletto;
    caricaDocumento(dati, &riletto.pagina);
    riletto.ciclo();
    EXPECT_EQ(testi(riletto.pagina), prima);
    EXPECT_EQ(scriviDocumento(&riletto.pagina), dati);

    // Formulas are found again by name in the loaded page. Setting e to 7 gives f = 8, so the
    // loaded reference from f to e still carries edits.
    auto* e2 = qobject_cast<formula*>(riletto.pagina.cercaComponente(e->Name()));
    auto* f2 = qobject_cast<formula*>(riletto.pagina.cercaComponente(f->Name()));
    qobject_cast<numero*>(e2->oggettoMat())->setS(QStringLiteral("7"));
    riletto.ciclo();
    EXPECT_EQ(FoglioDiLavoro::risultato(f2), QStringLiteral(" = 8"));
}

} // namespace
