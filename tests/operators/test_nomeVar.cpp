/*
 * Tests nomeVar, a name placed in one panel's expression that stands for another member of the
 * same insiemeCalcolato. The fixture builds the set with two PannelloConNome members: definente,
 * named x with index 1 and expression 5, and lettore, named y with expression 0.0. nomeAlPostoDi
 * replaces an object of lettore with a nomeVar and binds it to definente. Tests run
 * pagina.cicloPagina on a small canvas to lay out, update relations and recompute, then check the
 * name's texts, styles and layout, the relations and change marks it sets, its value with and
 * without a parameter list, and what is left after definente is destroyed or the name is pasted.
 */
#include "EspressioniDiProva.h"

#include "model/SegnaModifica.h"
#include "model/TNome.h"
#include "model/insiemeCalcolato.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"

#include <QImage>

namespace {

// A member of a computed set with a symbol and an expression, as a formula line has: its
// expression registers the relations; it counts its calculations.
class PannelloConNome : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
    // Counts calls of funzioneDiCalcolo, so a test can tell a value computed by this panel from
    // one answered elsewhere.
    int calcoli = 0;
    // Relations come only from the objects inside oggettoMat; a panel without an expression
    // registers none.
    void aggiornaRelazioni() override
    {
        if (veskOBJ* espressione = oggettoMat())
            espressione->aggiornaRelazioni();
    }
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override
    {
        // Counted before delegating; the base calculation still produces the result.
        ++calcoli;
        VeskPanel::funzioneDiCalcolo(parametri, risultato);
    }
};

struct NomiVariabili : ::testing::Test {
    TPannelloEsterno pagina;
    HostSenzaFinestra host;
    insiemeCalcolato* insieme;
    PannelloConNome* definente;
    TNome* simbolo;
    PannelloConNome* lettore;
    QImage foglio { 10, 10, QImage::Format_RGB32 };
    // A small sheet is enough: the canvas only serves cicloPagina for measuring and layout.
    Canvas canvas { &foglio };

    NomiVariabili()
    {
        // Set before any panel is created.
        pagina.impostaHost(&host);
        insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
        // definente: symbol x, index "1", expression "5", so a bound name reads 5 and shows x with
        // subscript 1.
        definente = membro(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("5"));
        // Null if the name is not a TNome; the rename tests go through simbolo.
        simbolo = qobject_cast<TNome*>(definente->nome());
        // lettore's own "0.0" number is what nomeAlPostoDi replaces in most tests.
        lettore = membro(QStringLiteral("y"), QString(), QStringLiteral("0.0"));
    }
    // host is declared after pagina and so destroyed before it; clearing the link first keeps
    // pagina from referring to a destroyed host.
    ~NomiVariabili() override { pagina.impostaHost(nullptr); }

    PannelloConNome* membro(const QString& nome, const QString& indice, const QString& espressione)
    {
        auto* p = VeskPanel::creaFiglio<PannelloConNome>(&pagina, &pagina, insieme);
        p->setNome(TNome::crea(&pagina, p, nome, indice));
        // Each member gets a numero as its expression, holding the given text.
        numero* n = numero::creaNumero(&pagina, p);
        n->setS(espressione);
        p->setOggettoMat(n);
        return p;
    }

    // What a drop of the defining panel on bersaglio does.
    nomeVar* nomeAlPostoDi(veskOBJ* bersaglio)
    {
        // Null if the replacement made is not a nomeVar.
        auto* nome = qobject_cast<nomeVar*>(lettore->sostituisciConNomeClasse(bersaglio, QStringLiteral("nomeVar")));
        // Binding after the replacement is what attaches the name to definente's symbol and texts.
        nome->collega(nullptr, definente);
        return nome;
    }

    // Null when child i is not a Testo.
    Testo* testo(veskOBJ* o, int i) { return qobject_cast<Testo*>(o->figlio(i)); }
};

TEST_F(NomiVariabili, NewNameShowsPlaceholders)
{
    auto* nome = veskOBJ::creaFiglio<nomeVar>(&pagina, lettore);
    // Unbound, the name uses style 10, and its two placeholder texts already use the styles 9 and
    // 23 they keep once bound.
    EXPECT_EQ(nome->indiceStile(), 10);
    ASSERT_EQ(nome->numeroFigli(), 2);
    EXPECT_EQ(testo(nome, 0)->s(), QStringLiteral("_"));
    EXPECT_EQ(testo(nome, 0)->indiceStile(), 9);
    EXPECT_EQ(testo(nome, 1)->indiceStile(), 23);
    EXPECT_EQ(nome->PTFormula(), nullptr);
}

TEST_F(NomiVariabili, BoundNameShowsTheSubscriptOnTheBottomLine)
{
    nomeVar* nome = nomeAlPostoDi(lettore->oggettoMat());
    pagina.cicloPagina(canvas);

    // Bound, the name's own style changes to 1 while the letter and subscript keep 9 and 23.
    EXPECT_EQ(nome->indiceStile(), 1);
    ASSERT_EQ(nome->numeroFigli(), 2);
    Testo* lettera = testo(nome, 0);
    Testo* pedice = testo(nome, 1);
    EXPECT_EQ(lettera->s(), QStringLiteral("x"));
    EXPECT_EQ(lettera->indiceStile(), 9);
    EXPECT_EQ(pedice->s(), QStringLiteral("1"));
    EXPECT_EQ(pedice->indiceStile(), 23);

    EXPECT_GT(pedice->altezza(), 0);
    EXPECT_LT(pedice->altezza(), lettera->altezza());
    // The subscript starts where the letter ends, both sit on the name's bottom line, and the
    // subscript is shorter, so its top lies lower.
    EXPECT_EQ(pedice->rettangolo().Left, lettera->rettangolo().Right);
    EXPECT_EQ(pedice->rettangolo().Bottom, nome->rettangolo().Bottom);
    EXPECT_EQ(lettera->rettangolo().Bottom, nome->rettangolo().Bottom);
    EXPECT_GT(pedice->rettangolo().Top, lettera->rettangolo().Top);
}

TEST_F(NomiVariabili, NameWithoutIndexHasOneTextAndFollowsARename)
{
    simbolo->impostaNome(QStringLiteral("v"), QString());
    nomeVar* nome = nomeAlPostoDi(lettore->oggettoMat());
    // Without an index the name holds a single text.
    ASSERT_EQ(nome->numeroFigli(), 1);
    EXPECT_EQ(testo(nome, 0)->s(), QStringLiteral("v"));

    simbolo->impostaNome(QStringLiteral("w"), QStringLiteral("2"));
    // A rename is not pushed to the name; it shows only after the reader's aggiornaNomi, which
    // also adds the subscript text for the new index.
    EXPECT_EQ(testo(nome, 0)->s(), QStringLiteral("v"));
    lettore->aggiornaNomi();
    ASSERT_EQ(nome->numeroFigli(), 2);
    EXPECT_EQ(testo(nome, 0)->s(), QStringLiteral("w"));
    EXPECT_EQ(testo(nome, 1)->s(), QStringLiteral("2"));
}

TEST_F(NomiVariabili, BindingMarksTheReaderAndItsSet)
{
    // A first cycle clears the marks left by the fixture, so the asserts start from none set.
    pagina.cicloPagina(canvas);
    ASSERT_FALSE(lettore->haModifica(relazioniDaAggiornare));
    ASSERT_FALSE(insieme->haModifica(valoreDaRicalcolare));
    auto* nome = veskOBJ::creaFiglio<nomeVar>(&pagina, lettore);
    pagina.cicloPagina(canvas);

    // Only the binding sets the marks, on the reader and on its set alike.
    nome->collega(nullptr, definente);
    EXPECT_TRUE(lettore->haModifica(relazioniDaAggiornare));
    EXPECT_TRUE(lettore->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(insieme->haModifica(relazioniDaAggiornare));
    EXPECT_TRUE(insieme->haModifica(valoreDaRicalcolare));
}

TEST_F(NomiVariabili, TwoNamesOfOnePanelRegisterTheRelationOnce)
{
    auto* somma = qobject_cast<operazioneBase*>(lettore->sostituisciConNomeClasse(lettore->oggettoMat(), QStringLiteral("operazioneBase")));
    somma->setTipo(109);
    nomeAlPostoDi(somma->operandoSinistro());
    nomeAlPostoDi(somma->operandoDestro());
    for (int giro = 0; giro < 2; ++giro) {
        // Both passes force relations to be rebuilt, so a duplicate would show on the second.
        segnaModifica(lettore, valoreDaRicalcolare | relazioniDaAggiornare);
        pagina.cicloPagina(canvas);
        // Two names of the same panel give a single precedent and a single dependent.
        ASSERT_EQ(lettore->precedenti().size(), 1);
        EXPECT_EQ(lettore->precedenti().first(), definente);
        ASSERT_EQ(definente->dipendenti().size(), 1);
        EXPECT_EQ(definente->dipendenti().first(), lettore);
    }
    Valore v;
    lettore->valore(nullptr, v);
    // Each name reads definente's 5, so the sum gives 10.
    EXPECT_TRUE(stessoValore(Valore(10.0), v));
}

TEST_F(NomiVariabili, ParameterEntryAnswersWithoutAskingThePanel)
{
    nomeVar* nome = nomeAlPostoDi(lettore->oggettoMat());
    listaParametri parametri;
    // An entry keyed by definente answers 7 directly, and calcoli stays 0.
    parametri.aggiungi(parametroAttuale { definente, Valore(7.0), Valore(), Valore() });
    Valore v;
    nome->valore(&parametri, v);
    EXPECT_TRUE(stessoValore(Valore(7.0), v));
    EXPECT_EQ(definente->calcoli, 0);

    listaParametri altri;
    // An entry for another panel does not match, so the value comes from definente's own
    // calculation: 5, with calcoli now 1.
    altri.aggiungi(parametroAttuale { lettore, Valore(7.0), Valore(), Valore() });
    nome->valore(&altri, v);
    EXPECT_TRUE(stessoValore(Valore(5.0), v));
    EXPECT_EQ(definente->calcoli, 1);
}

TEST_F(NomiVariabili, DestroyedPanelGivesNullAndTheLastNameStays)
{
    nomeVar* nome = nomeAlPostoDi(lettore->oggettoMat());
    pagina.cicloPagina(canvas);
    listaParametri parametri;
    parametri.aggiungi(parametroAttuale { definente, Valore(99.0), Valore(), Valore() });

    delete definente;
    // Once the panel is destroyed the name points to none, and its value becomes null.
    EXPECT_EQ(nome->PTFormula(), nullptr);
    Valore v(1.0);
    nome->valore(nullptr, v);
    EXPECT_TRUE(v.isNull());
    // The entry of the destroyed panel now names none, like the name itself: no match.
    v = Valore(1.0);
    nome->valore(&parametri, v);
    EXPECT_TRUE(v.isNull());

    // Refreshing names and relations leaves the last shown texts x and 1, and the reader has no
    // precedent left.
    lettore->aggiornaNomi();
    segnaModifica(lettore, valoreDaRicalcolare | relazioniDaAggiornare);
    pagina.cicloPagina(canvas);
    ASSERT_EQ(nome->numeroFigli(), 2);
    EXPECT_EQ(testo(nome, 0)->s(), QStringLiteral("x"));
    EXPECT_EQ(testo(nome, 1)->s(), QStringLiteral("1"));
    EXPECT_TRUE(lettore->precedenti().isEmpty());
}

TEST_F(NomiVariabili, APastedNameShowsTheNameOnce)
{
    nomeVar* nome = nomeAlPostoDi(lettore->oggettoMat());
    // Copies the bound name from lettore, then pastes it in place of altro's number.
    lettore->copia(nome);
    PannelloConNome* altro = membro(QStringLiteral("z"), QString(), QStringLiteral("0.0"));
    const int componenti = pagina.numeroComponenti();
    altro->incolla(altro->oggettoMat());

    auto* incollato = qobject_cast<nomeVar*>(altro->oggettoMat());
    ASSERT_TRUE(incollato);
    // The pasted name is bound to the same panel and gets its texts only once.
    EXPECT_EQ(incollato->PTFormula(), definente);
    ASSERT_EQ(incollato->numeroFigli(), 2);
    EXPECT_EQ(testo(incollato, 0)->s(), QStringLiteral("x"));
    EXPECT_EQ(testo(incollato, 1)->s(), QStringLiteral("1"));
    // The name and its two texts took the place of the number: nothing else stays behind.
    EXPECT_EQ(pagina.numeroComponenti(), componenti + 2);
    pagina.cicloPagina(canvas);
    Valore v;
    altro->valore(nullptr, v);
    // After a cycle the pasted name gives definente's 5.
    EXPECT_EQ(v.comeReale(), 5.0);
}

} // namespace
