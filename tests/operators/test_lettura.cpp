/*
 * Tests that expressions rebuilt the way a document is read come back with the right brackets,
 * texts, operands and values. Each component is created through leggi, which only constructs it
 * and queues its SetPadre call. concludi then runs the queued references in order, calls Loaded on
 * every component in creation order, clears the page's loading flag and refreshes every bracket on
 * the panel. Checks on conParentesi, leaf texts, component counts and values are made only after
 * concludi.
 */
#include "EspressioniDiProva.h"

#include "operators/Pxy.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/funzioneUnaria.h"
#include "operators/operazioneBase.h"

#include <functional>

namespace {

// Builds objects the way the document reader does: plain constructors and direct properties
// first, in stream order; references (padre among them) only once everything exists, in the
// order they were read; then Loaded on every component in creation order.
struct Lettura : PaginaConEspressione {
    // Every component made by leggi, in creation order; concludi calls Loaded on each in this
    // order, so a padre, created before its children, is loaded before them.
    QList<Componente*> letti;
    // Deferred reference steps, run in list order by concludi; tests remove or insert entries here
    // to drop a padre or to change when operands are bound.
    QList<std::function<void()>> riferimenti;

    // The flag stays on until concludi, so every constructor and property set runs while the page
    // counts as loading.
    Lettura() { pagina.impostaCaricamentoInCorso(true); }

    template <class T>
    T* leggi(Componente* padre)
    {
        T* c = new T(&pagina);
        c->assegnaNomeAutomatico();
        letti << c;
        // The child stays unattached until concludi runs this; c and padre are captured by pointer
        // value, so both must still exist then.
        riferimento([c, padre] { c->SetPadre(padre); });
        return c;
    }
    template <class T>
    T* leggiTesto(Componente* padre, const QString& s)
    {
        T* t = leggi<T>(padre);
        t->setS(s);
        return t;
    }
    void riferimento(std::function<void()> f) { riferimenti << std::move(f); }
    void concludi()
    {
        // All references come first, so every padre link and operand binding exists before any
        // Loaded call sees the tree.
        for (const auto& r : riferimenti)
            r();
        for (Componente* c : letti)
            c->Loaded();
        // Loading ends only after every Loaded call, and the bracket refresh follows on the
        // finished tree; the conParentesi checks depend on both.
        pagina.impostaCaricamentoInCorso(false);
        pannello->aggiornaTutteLeParentesi();
    }
};

TEST_F(Lettura, FiveChildrenOperationReadsBackBracketedWithOperandsAtOneAndThree)
{
    svuotaPannello();
    auto* quadrato = leggi<funzioneUnaria>(pannello);
    quadrato->setTipo(148);
    leggiTesto<Testo>(quadrato, QString());
    auto* prodotto = leggi<operazioneBase>(quadrato);
    prodotto->setTipo(114);
    leggiTesto<Testo>(prodotto, QStringLiteral("("));
    leggiTesto<numero>(prodotto, QStringLiteral("3"));
    leggiTesto<Testo>(prodotto, QStringLiteral(" "));
    leggiTesto<numero>(prodotto, QStringLiteral("4"));
    leggiTesto<Testo>(prodotto, QStringLiteral(")"));
    leggiTesto<Testo>(quadrato, QStringLiteral("\u00B2"));
    // Counted before concludi so the check below shows that reading neither adds nor drops texts:
    // the five stored children of prodotto stay as they were read.
    const int componenti = pagina.numeroComponenti();
    concludi();

    EXPECT_TRUE(prodotto->haModifica(conParentesi));
    EXPECT_FALSE(quadrato->haModifica(conParentesi));
    EXPECT_EQ(pagina.numeroComponenti(), componenti);
    // The blank an earlier version wrote for the product reads as the middle dot.
    EXPECT_EQ(testoDelleFoglie(quadrato), QStringLiteral("(3 \u00B7 4)\u00B2"));
    // (3 · 4)² = 12² = 144, so the value shows that the operands were found at positions one and
    // three of prodotto, not among its bracket texts.
    EXPECT_TRUE(stessoValore(Valore(144.0), valoreDi(quadrato)));
}

TEST_F(Lettura, ThreeChildrenOperationReadsBackWithoutBrackets)
{
    auto* somma = leggi<operazioneBase>(pannello);
    somma->setTipo(109);
    leggiTesto<numero>(somma, QStringLiteral("1"));
    leggiTesto<Testo>(somma, QStringLiteral(" + "));
    leggiTesto<numero>(somma, QStringLiteral("2"));
    concludi();

    // Three stored children hold no bracket texts, so the flag stays off and 1 + 2 gives 3.
    EXPECT_FALSE(somma->haModifica(conParentesi));
    EXPECT_TRUE(stessoValore(Valore(3.0), valoreDi(somma)));
}

TEST_F(Lettura, BracketedRootKeepsItsStoredTextsAndFindsItsOperand)
{
    auto* quadrato = leggi<funzioneUnaria>(pannello);
    quadrato->setTipo(148);
    leggiTesto<Testo>(quadrato, QString());
    auto* radice = leggi<funzioneUnaria>(quadrato);
    radice->setTipo(150);
    leggiTesto<Testo>(radice, QStringLiteral("("));
    leggiTesto<Testo>(radice, QStringLiteral("\u00D6"));
    leggiTesto<numero>(radice, QStringLiteral("16"));
    leggiTesto<Testo>(radice, QString());
    leggiTesto<Testo>(radice, QStringLiteral(")"));
    leggiTesto<Testo>(quadrato, QStringLiteral("\u00B2"));
    concludi();

    EXPECT_EQ(testoDelleFoglie(quadrato), QStringLiteral("(\u00D616)\u00B2"));
    // operando() must pick the numero out of five children, four of them Testo, including the
    // empty one after it.
    EXPECT_EQ(radice->operando()->property("s").toString(), QStringLiteral("16"));
    EXPECT_TRUE(stessoValore(Valore(16.0), valoreDi(quadrato)));
}

TEST_F(Lettura, TrigonometricKindIsStoredBeforeItsChildrenAndKeepsTheirText)
{
    auto* f = leggi<funzioneTrigonometrica>(pannello);
    f->setTipo(161);
    leggiTesto<Testo>(f, QStringLiteral("cos "));
    leggiTesto<numero>(f, QStringLiteral("0"));
    concludi();

    // The kind is set before any child exists, yet the stored "cos " text is kept rather than
    // rebuilt.
    EXPECT_EQ(testoDelleFoglie(f), QStringLiteral("cos 0"));
    EXPECT_TRUE(stessoValore(Valore(1.0), valoreDi(f)));
}

TEST_F(Lettura, PointRebindsItsOperandsWithoutDuplicatingOrLosingThem)
{
    enum class Ordine { riferimentiPrimaDeiFigli, riferimentiDopoIFigli };
    struct Caso {
        const char* nome;
        Ordine ordine;
        bool caricamento;    // the page's loading flag while the references resolve
        bool op1SenzaPadre;  // the first operand's padre reference was lost
    } casi[] = {
        { "reader order", Ordine::riferimentiPrimaDeiFigli, true, false },
        { "references after the children", Ordine::riferimentiDopoIFigli, true, false },
        { "reader order without the loading flag", Ordine::riferimentiPrimaDeiFigli, false, false },
        { "operand without padre is adopted", Ordine::riferimentiPrimaDeiFigli, true, true },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Cleared for each case so concludi neither reruns the previous case's references nor
        // calls Loaded on its components again.
        letti.clear();
        riferimenti.clear();
        svuotaPannello();
        // Only the third case runs the references with the flag off.
        pagina.impostaCaricamentoInCorso(c.caricamento);

        auto* p = leggi<Pxy>(pannello);
        leggiTesto<Testo>(p, QStringLiteral("("));
        auto* x = leggiTesto<numero>(p, QStringLiteral("1"));
        // Drops x's SetPadre, queued just before, so x has no padre when the references run.
        if (c.op1SenzaPadre)
            riferimenti.removeLast();
        leggiTesto<Testo>(p, QStringLiteral(" , "));
        auto* y = leggiTesto<numero>(p, QStringLiteral("2"));
        leggiTesto<Testo>(p, QStringLiteral(")"));
        const auto operandi = [p, x, y] {
            p->setOp1(x);
            p->setOp2(y);
        };
        if (c.ordine == Ordine::riferimentiPrimaDeiFigli)
            riferimenti.insert(1, operandi);
        else
            riferimento(operandi);
        const int componenti = pagina.numeroComponenti();
        concludi();

        EXPECT_EQ(pagina.numeroComponenti(), componenti);
        // Exactly five children: no operand was added twice or lost while being rebound.
        ASSERT_EQ(p->numeroFigli(), 5);
        EXPECT_EQ(p->op1(), x);
        EXPECT_EQ(p->op2(), y);
        EXPECT_EQ(testoDelleFoglie(p), QStringLiteral("(1 , 2)"));
        EXPECT_TRUE(stessoValore(reali({ 1, 2 }), valoreDi(p)));
    }
}

} // namespace
