// How often panels compute: a recalculation computes each formula once, a function reached
// along many paths is computed once per request, and a shared value never outlives an edit.
#include "FoglioDiLavoro.h"

#include "operators/operazioneBase.h"

#include <gtest/gtest.h>

namespace {

// Builds chains of linked formulas with the commands and drops a user makes, then reads each
// formula's compute counter to see how often recalculation touches it.
struct Catene : FoglioDiLavoro {
    // Turns f's expression into "a + b" and answers it.
    operazioneBase* somma(formula* f)
    {
        // The command replaces f's expression, so the new operation is read back from oggettoMat
        // afterwards.
        f->eseguiComando(109, f->oggettoMat());
        return qobject_cast<operazioneBase*>(f->oggettoMat());
    }
    // o must be a numero placeholder; only its text is set, and the change is seen at the next
    // cycle or value request.
    static void numeroIn(veskOBJ* o, const QString& testo) { qobject_cast<numero*>(o)->setS(testo); }
    void riferimentoIn(formula* f, veskOBJ* segnaposto, formula* sorgente)
    {
        ciclo();  // the drop finds its target by position
        riferisci(f, segnaposto, sorgente);
    }

    // x0 = 1, xk = x(k-1) + 1
    QList<formula*> catena(int n)
    {
        // x0 is a constant; each later link gets symbol x with index k, so the last of a 60-long
        // chain reads 1 + 59 = 60.
        QList<formula*> f { costante(QStringLiteral("x"), QStringLiteral("1")) };
        for (int i = 1; i < n; ++i) {
            formula* nuova = nuovaFormula(QStringLiteral("x"), QString::number(i));
            operazioneBase* s = somma(nuova);
            numeroIn(s->operandoDestro(), QStringLiteral("1"));
            // The left operand refers to the previous link, so an edit at x0 travels through every
            // link.
            riferimentoIn(nuova, s->operandoSinistro(), f.last());
            f << nuova;
        }
        ciclo();
        return f;
    }

    // t = R [0 , 1], f0 = t, f1 = t + c, fk = f(k-1) + f(k-2)
    QList<formula*> diamante(int k, const QString& c = QStringLiteral("0.5"))
    {
        // Kept in the member so that valoreIn can find t's slot among a formula's parameters.
        t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
        formula* f0 = nuovaFormula(QStringLiteral("f"), QStringLiteral("0"));
        riferimentoIn(f0, f0->oggettoMat(), t);
        formula* f1 = nuovaFormula(QStringLiteral("f"), QStringLiteral("1"));
        operazioneBase* s1 = somma(f1);
        numeroIn(s1->operandoDestro(), c);
        riferimentoIn(f1, s1->operandoSinistro(), t);
        QList<formula*> f { f0, f1 };
        for (int i = 2; i <= k; ++i) {
            formula* nuova = nuovaFormula(QStringLiteral("f"), QString::number(i));
            operazioneBase* s = somma(nuova);
            veskOBJ* destro = s->operandoDestro();
            riferimentoIn(nuova, s->operandoSinistro(), f.at(i - 1));
            riferimentoIn(nuova, destro, f.at(i - 2));
            f << nuova;
        }
        ciclo();
        return f;
    }

    Valore valoreIn(formula* f, double x)
    {
        listaParametri parametri;
        f->parametri().copiaIn(parametri);
        // indiceDi(t) needs the member t set and among f's parameters; diamante and the loop test
        // set it first.
        parametri.impostaValoreParametro(parametri.indiceDi(t), Valore(x));
        Valore v;
        f->valore(&parametri, v);
        return v;
    }

    // a and b hold f(i-2) and f(i-1); exchange moves b into a while the old a is added. For k = 6,
    // t = c = 0.5, b runs 1.5, 2.5, 4, 6.5, 10.5. k = 0 gives t, k = 1 gives t + c.
    static double atteso(int k, double t, double c)
    {
        double a = t, b = t + c;
        for (int i = 2; i <= k; ++i)
            b = std::exchange(a, b) + b;
        return k == 0 ? t : b;
    }

    // A snapshot of every formula's counter in list order; tests subtract two snapshots.
    static QList<quint64> calcoli(const QList<formula*>& f)
    {
        QList<quint64> n;
        for (const formula* p : f)
            n << p->numeroCalcoli();
        return n;
    }

    formula* t = nullptr;
};

TEST(CalcoliContati, UnaModificaInTestaRicalcolaOgniFormulaDellaCatenaUnaVolta)
{
    Catene foglio;
    const QList<formula*> f = foglio.catena(60);
    EXPECT_EQ(Catene::risultato(f.last()), QStringLiteral(" = 60"));

    const QList<quint64> prima = Catene::calcoli(f);
    // Head from 1 to 5: the tail becomes 5 + 59 = 64, and each of the 60 formulas must compute
    // exactly once.
    Catene::numeroIn(f.first()->oggettoMat(), QStringLiteral("5"));
    foglio.ciclo();
    const QList<quint64> dopo = Catene::calcoli(f);
    for (int i = 0; i < f.size(); ++i)
        EXPECT_EQ(dopo.at(i) - prima.at(i), 1u) << "x" << i;
    EXPECT_EQ(Catene::risultato(f.last()), QStringLiteral(" = 64"));

    // A cycle without edits computes nothing.
    foglio.ciclo();
    EXPECT_EQ(Catene::calcoli(f), dopo);
}

TEST(CalcoliContati, UnaFunzioneRaggiuntaPerMoltiCamminiSiCalcolaUnaVoltaPerPunto)
{
    Catene foglio;
    const QList<formula*> f = foglio.diamante(25);
    for (formula* p : f)
        ASSERT_EQ(p->parametri().numero(), 1) << "every line is a function of t";

    // f25 reaches f0 and f1 along many paths, yet one request may compute each line at most once;
    // 0.5 comes back after 0.25 and is still checked against the recurrence.
    for (double x : { 0.5, 0.25, 0.5 }) {
        const QList<quint64> prima = Catene::calcoli(f);
        const Valore v = foglio.valoreIn(f.last(), x);
        ASSERT_TRUE(v.isNumero());
        EXPECT_DOUBLE_EQ(v.comeReale(), Catene::atteso(25, x, 0.5)) << "t = " << x;
        const QList<quint64> dopo = Catene::calcoli(f);
        for (int i = 0; i < f.size(); ++i)
            EXPECT_LE(dopo.at(i) - prima.at(i), 1u) << "f" << i << " at t = " << x;
    }
    // A new request for the same point computes again, each line once.
    const QList<quint64> prima = Catene::calcoli(f);
    foglio.valoreIn(f.last(), 0.5);
    const QList<quint64> dopo = Catene::calcoli(f);
    for (int i = 0; i < f.size(); ++i)
        EXPECT_EQ(dopo.at(i) - prima.at(i), 1u) << "f" << i;
}

TEST(CalcoliContati, UnValoreRicordatoNonSopravviveAUnaModifica)
{
    Catene foglio;
    const QList<formula*> f = foglio.diamante(6);
    // With c = 0.5, f6 = 13t + 8c = 10.5 at t = 0.5.
    EXPECT_DOUBLE_EQ(foglio.valoreIn(f.last(), 0.5).comeReale(), Catene::atteso(6, 0.5, 0.5));

    // f1 = t + 2 instead of t + 0.5: same point, new value, before and after the page cycle.
    auto* s1 = qobject_cast<operazioneBase*>(f.at(1)->oggettoMat());
    Catene::numeroIn(s1->operandoDestro(), QStringLiteral("2"));
    // Read before any cycle: the value remembered for t = 0.5 must already give way, 13·0.5 + 8·2
    // = 22.5.
    EXPECT_DOUBLE_EQ(foglio.valoreIn(f.last(), 0.5).comeReale(), Catene::atteso(6, 0.5, 2));
    foglio.ciclo();
    EXPECT_DOUBLE_EQ(foglio.valoreIn(f.last(), 0.5).comeReale(), Catene::atteso(6, 0.5, 2));
}

TEST(CalcoliContati, FormuleCheSiLegganoInCerchioRaccolgonoLeVariabiliComePrima)
{
    // a = b + t and b = a + 1: a loop through which t reaches both.
    Catene foglio;
    formula* t = foglio.variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    formula* a = foglio.nuovaFormula(QStringLiteral("a"));
    formula* b = foglio.nuovaFormula(QStringLiteral("b"));
    operazioneBase* sa = foglio.somma(a);
    veskOBJ* destroA = sa->operandoDestro();
    foglio.riferimentoIn(a, sa->operandoSinistro(), b);
    foglio.riferimentoIn(a, destroA, t);
    operazioneBase* sb = foglio.somma(b);
    Catene::numeroIn(sb->operandoDestro(), QStringLiteral("1"));
    foglio.riferimentoIn(b, sb->operandoSinistro(), a);
    foglio.ciclo();

    for (formula* f : { a, b }) {
        // Following the loop still ends with t as each formula's only parameter, with its
        // interval's upper end 1.
        ASSERT_EQ(f->parametri().numero(), 1);
        EXPECT_EQ(f->parametri().voce(0).formula.data(), t);
        EXPECT_DOUBLE_EQ(f->parametri().massimo(0), 1.0);
    }
    // valoreIn reads the member t, which otherwise only diamante sets.
    foglio.t = t;
    // a reads itself through b, so its value is null rather than a number.
    EXPECT_TRUE(foglio.valoreIn(a, 0.5).isNull());
}

} // namespace
