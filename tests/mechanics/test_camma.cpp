#include "FoglioDiLavoro.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "graphics/Disegno2D.h"
#include "mechanics/TCamma.h"
#include "model/CodiciComando.h"
#include "model/simbolo.h"
#include "operators/Pxy.h"
#include "stream/ScrittoreDocumento.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <cmath>
#include <optional>

namespace {

// A motion law and a cam made by the set's commands. The law has one segment from 10 to 120
// degrees, the lever swinging from 30 to 40 degrees; at cam angle 0 the lever rests at 30.
struct FoglioConCamma : FoglioDiLavoro {
    TleggeMoto* legge = crea<TleggeMoto>(Comando::NuovaLeggeMoto);
    TCamma* camma = crea<TCamma>(Comando::NuovaCamma);

    template <class T>
    T* crea(int comando)
    {
        insieme->eseguiComando(comando, insieme);
        return qobject_cast<T*>(pagina.controlli().last());
    }

    FoglioConCamma()
    {
        TTabInput* t = legge->tabellaSegmenti();
        t->aggiungiRiga();
        const QStringList celle = { "10", "120", "30", "40" };
        for (int c = 1; c <= 4; ++c)
            qobject_cast<numero*>(t->cella(1, c))->setS(celle.at(c - 1));
        scrivi(legge, 1, QStringLiteral("0"));
        scrivi(legge, 2, QStringLiteral("60"));
        punto(1, QStringLiteral("0"), QStringLiteral("0"));
        punto(2, QStringLiteral("100"), QStringLiteral("0"));
        scrivi(camma, 3, QStringLiteral("80"));
        scrivi(camma, 4, QStringLiteral("10"));
        scrivi(camma, 5, QStringLiteral("2"));
        scrivi(camma, 6, QStringLiteral("10"));
    }

    // Types testo into the number of input n.
    static void scrivi(EquazioneComposta* c, int n, const QString& testo)
    {
        auto* numeroInput = qobject_cast<numero*>(c->input(n)->espressione());
        ASSERT_NE(numeroInput, nullptr) << "input " << n;
        numeroInput->setS(testo);
    }
    // Makes input n of the cam the point (x, y) with the pair command.
    void punto(int n, const QString& x, const QString& y)
    {
        // The pair command keeps the selected operand as its first member: a point already
        // there only takes the new coordinates.
        if (!qobject_cast<Pxy*>(camma->input(n)->espressione()))
            camma->eseguiComando(Comando::CoppiaXY, camma->input(n)->espressione());
        auto* p = qobject_cast<Pxy*>(camma->input(n)->espressione());
        ASSERT_NE(p, nullptr);
        qobject_cast<numero*>(p->op1())->setS(x);
        qobject_cast<numero*>(p->op2())->setS(y);
    }

    // The cam's six values as numbers, nullopt for Null: Rc, θc, Rp, θp, pressure angle,
    // curvature, pressure, force.
    std::array<std::optional<double>, 8> uscite()
    {
        ciclo();
        Valore v;
        camma->valore(nullptr, v);
        EXPECT_TRUE(v.isArray());
        std::array<std::optional<double>, 8> e;
        const Valore piatti[] = { v.elemento(0).elemento(0), v.elemento(0).elemento(1), v.elemento(1).elemento(0),
                                  v.elemento(1).elemento(1), v.elemento(2), v.elemento(3), v.elemento(4), v.elemento(5) };
        for (int i = 0; i < 8; ++i) {
            if (!piatti[i].isNull())
                e[std::size_t(i)] = piatti[i].comeReale();
        }
        return e;
    }
    void scriviCella(int colonna, const QString& testo)
    {
        qobject_cast<numero*>(legge->tabellaSegmenti()->cella(1, colonna))->setS(testo);
    }

    void collega()
    {
        ciclo();
        ASSERT_TRUE(camma->trascinaSopra(legge, QPoint(1, 1)));
        camma->rilascia(legge, QPoint(1, 1));
    }
    bool tuttiNulli()
    {
        for (const auto& x : uscite()) {
            if (x)
                return false;
        }
        return true;
    }
};

} // namespace

TEST(Camma, StandardChildrenInOrder)
{
    FoglioConCamma foglio;
    TCamma* c = foglio.camma;
    EXPECT_EQ(c->titolo(), QStringLiteral(" = camma a bilancere con rotella"));
    ASSERT_EQ(c->numeroInput(), 6);
    const QStringList etichette = { "centro di rotazione della camma = ", "fulcro della leva = ",
                                    "lunghezza della leva = ", "raggio del rullo = ",
                                    "inerzia totale ridotta all'asse leva = ", "larghezza del rullo = " };
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(c->input(n)->etichetta()->s(), etichette.at(n - 1));
    ASSERT_EQ(c->numeroOutput(), 6);
    const QStringList nomi = { "Cr", "P", "Ap", "Rc", "Pc", "F" };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(qobject_cast<TNome*>(c->output(i)->nome())->nome(), nomi.at(i));
    EXPECT_EQ(c->output(4)->descrizione(), QStringLiteral("Pressione di Contatto rullo - camma"));
}

TEST(Camma, WithoutALawEverythingIsNull)
{
    FoglioConCamma foglio;
    EXPECT_TRUE(foglio.tuttiNulli());
    EXPECT_EQ(foglio.camma->leggeDiMoto(), nullptr);
}

TEST(Camma, DroppingTheLawLinksItAndGivesTheFigures)
{
    FoglioConCamma foglio;
    foglio.collega();
    EXPECT_EQ(foglio.camma->leggeDiMoto(), foglio.legge);
    EXPECT_TRUE(foglio.camma->precedenti().contains(foglio.legge));
    const auto e = foglio.uscite();
    ASSERT_TRUE(e[0] && e[1] && e[2] && e[3] && e[4] && e[5] && e[6] && e[7]);
    EXPECT_NEAR(*e[0], 50.434, 5e-4);
    EXPECT_NEAR(*e[1], 52.478, 5e-4);
    EXPECT_NEAR(*e[2], 40.434, 5e-4);
    EXPECT_NEAR(*e[3], 52.478, 5e-4);
    EXPECT_NEAR(*e[4], 7.522, 5e-4);
    EXPECT_NEAR(*e[5], -60.434, 5e-4);
    EXPECT_EQ(*e[6], 0);
    EXPECT_EQ(*e[7], 0);
    // Each output line shows its element.
    Valore curvatura;
    foglio.camma->output(3)->valore(nullptr, curvatura);
    EXPECT_NEAR(curvatura.comeReale(), -60.434, 5e-4);
}

TEST(Camma, TheCamFollowsEditsOfItsLawAfterTheSetRebuildsItsRelations)
{
    FoglioConCamma foglio;
    foglio.collega();
    ASSERT_TRUE(foglio.uscite()[0]);
    // A new member makes the set rebuild every relation; the law's must survive it.
    foglio.costante(QStringLiteral("k"), QStringLiteral("1"));
    foglio.ciclo();
    EXPECT_TRUE(foglio.camma->precedenti().contains(foglio.legge));
    FoglioConCamma::scrivi(foglio.legge, 2, QStringLiteral("0"));
    EXPECT_TRUE(foglio.tuttiNulli()) << "a law that stands still has no speed to divide by";
}

TEST(Camma, InputsWithoutAGeometryGiveNulls)
{
    struct Caso {
        const char* nome;
        void (*cambia)(FoglioConCamma&);
    };
    const Caso casi[] = {
        { "cam centre on the pivot", [](FoglioConCamma& f) { f.punto(2, QStringLiteral("0"), QStringLiteral("0")); } },
        { "no lever", [](FoglioConCamma& f) { FoglioConCamma::scrivi(f.camma, 3, QStringLiteral("0")); } },
        { "no roller", [](FoglioConCamma& f) { FoglioConCamma::scrivi(f.camma, 4, QStringLiteral("0")); } },
        { "a length where a point belongs",
          [](FoglioConCamma& f) {
              f.camma->cancella(f.camma->input(1)->espressione());
              FoglioConCamma::scrivi(f.camma, 1, QStringLiteral("5"));
          } },
        // cot 0 divides by zero: no result, and no error leaves the calculation.
        { "lever at zero swing", [](FoglioConCamma& f) { f.scriviCella(3, QStringLiteral("0")); } },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        FoglioConCamma foglio;
        foglio.collega();
        QString errore;
        QObject::connect(&foglio.pagina, &TPannelloEsterno::erroreCalcolo, [&](const QString& m) { errore = m; });
        caso.cambia(foglio);
        EXPECT_TRUE(foglio.tuttiNulli());
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    }
}

TEST(Camma, RollerWidthGivesTheContactPressure)
{
    FoglioConCamma foglio;
    // Early in the rise the lever accelerates: the roller presses on the cam.
    FoglioConCamma::scrivi(foglio.legge, 1, QStringLiteral("20"));
    foglio.collega();
    const auto conLarghezza = foglio.uscite();
    ASSERT_TRUE(conLarghezza[6] && conLarghezza[7]);
    EXPECT_GT(*conLarghezza[7], 0);
    EXPECT_GT(*conLarghezza[6], 0);

    // A cam stored before it had the width computes as before: no contact length, no pressure.
    delete foglio.camma->input(6);
    foglio.camma->svuotaCache();
    const auto senza = foglio.uscite();
    ASSERT_TRUE(senza[6] && senza[7]);
    EXPECT_EQ(*senza[6], 0);
    EXPECT_DOUBLE_EQ(*senza[7], *conLarghezza[7]);
    EXPECT_DOUBLE_EQ(*senza[5], *conLarghezza[5]);
}

TEST(Camma, SketchOfTheMechanismInADrawing)
{
    FoglioConCamma foglio;
    foglio.collega();
    auto* disegno = VeskPanel::creaFiglio<Disegno2D>(&foglio.pagina, &foglio.pagina, nullptr);
    foglio.ciclo();
    const Rettangolo r = disegno->segnaposto()->rettangolo();
    const QPoint sulNome((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    ASSERT_TRUE(disegno->trascinaSopra(foglio.camma, sulNome));
    disegno->rilascia(foglio.camma, sulNome);
    ASSERT_EQ(disegno->numeroSimboli(), 1);

    simbolo* s = disegno->simboloN(0);
    listaParametri nessuno;
    foglio.camma->caricaSchema(&nessuno, s);
    // The roller, the lever, the frame, then the cam's profile: one closed curve of a segment a
    // degree.
    ASSERT_EQ(s->numeroPrimitive(), 3 + 360);
    // The roller about its centre at 50.434 and 52.478°, a thousand times larger.
    const auto* rullo = dynamic_cast<const Cerchio*>(s->primitiva(0));
    ASSERT_NE(rullo, nullptr);
    EXPECT_NEAR(std::hypot(rullo->cx, rullo->cy), 50434, 1);
    EXPECT_NEAR(qRadiansToDegrees(std::atan2(rullo->cy, rullo->cx)), 52.478, 1e-3);
    EXPECT_DOUBLE_EQ(rullo->r, 10000);
    // The lever from the roller to the pivot, the frame from the pivot to the cam centre.
    const auto* leva = dynamic_cast<const Segmento*>(s->primitiva(1));
    const auto* telaio = dynamic_cast<const Segmento*>(s->primitiva(2));
    ASSERT_TRUE(leva && telaio);
    EXPECT_DOUBLE_EQ(leva->x1, rullo->cx);
    EXPECT_DOUBLE_EQ(leva->x2, 100000);
    EXPECT_NEAR(std::hypot(leva->x2 - leva->x1, leva->y2 - leva->y1), 80000, 1e-6);
    EXPECT_EQ(QPointF(telaio->x2, telaio->y2), QPointF(0, 0));

    // The profile is closed, and the roller touches it: the curve's point at the cam angle
    // lies on the roller. (This law jumps back at 360°, so elsewhere the curve may cross it.)
    auto verificaProfilo = [&](const char* quando) {
        SCOPED_TRACE(quando);
        const auto* r = dynamic_cast<const Cerchio*>(s->primitiva(0));
        ASSERT_NE(r, nullptr);
        int sulRullo = 0;
        for (int i = 3; i < s->numeroPrimitive(); ++i) {
            const auto* tratto = dynamic_cast<const Segmento*>(s->primitiva(i));
            ASSERT_NE(tratto, nullptr);
            const auto* seguente = dynamic_cast<const Segmento*>(s->primitiva(i + 1 < s->numeroPrimitive() ? i + 1 : 3));
            EXPECT_EQ(QPointF(tratto->x2, tratto->y2), QPointF(seguente->x1, seguente->y1));
            if (std::abs(std::hypot(tratto->x1 - r->cx, tratto->y1 - r->cy) - r->r) < 1e-6)
                ++sulRullo;
        }
        EXPECT_EQ(sulRullo, 1);
    };
    verificaProfilo("at cam angle 0");

    // At another cam angle, and with the pivot above the cam, the lever keeps its length in
    // the picture and ends on the pivot, and the turned profile still carries the roller.
    FoglioConCamma::scrivi(foglio.legge, 1, QStringLiteral("60"));
    foglio.punto(2, QStringLiteral("0"), QStringLiteral("100"));
    foglio.ciclo();
    foglio.camma->caricaSchema(&nessuno, s);
    ASSERT_EQ(s->numeroPrimitive(), 3 + 360);
    const auto* levaGirata = dynamic_cast<const Segmento*>(s->primitiva(1));
    ASSERT_NE(levaGirata, nullptr);
    EXPECT_EQ(QPointF(levaGirata->x2, levaGirata->y2), QPointF(0, 100000));
    EXPECT_NEAR(std::hypot(levaGirata->x2 - levaGirata->x1, levaGirata->y2 - levaGirata->y1), 80000, 1e-6);
    verificaProfilo("at cam angle 60, the pivot above the cam");

    // Without a law there is no profile: the base circle stands in for the cam.
    foglio.camma->setLeggeDiMoto(nullptr);
    foglio.ciclo();
    foglio.camma->caricaSchema(&nessuno, s);
    ASSERT_EQ(s->numeroPrimitive(), 4);
    EXPECT_NE(dynamic_cast<const Cerchio*>(s->primitiva(3)), nullptr);

    // Something that is no drawing symbol is left alone.
    Segmento altro(0, 0, 1, 1);
    EXPECT_NO_THROW(foglio.camma->caricaSchema(&nessuno, &altro));
}

TEST(Camma, SavedLinkedAndReadBackItComputesTheSame)
{
    FoglioConCamma foglio;
    TCamma* camma = foglio.camma;
    EXPECT_EQ(camma->gruppo(), foglio.insieme);
    foglio.collega();
    const auto prima = foglio.uscite();
    const QByteArray dati = scriviDocumento(&foglio.pagina);

    TPannelloEsterno pagina;
    caricaDocumento(dati, &pagina);
    auto* letta = qobject_cast<TCamma*>(pagina.cercaComponente(camma->Name()));
    ASSERT_NE(letta, nullptr);
    // The reader runs the constructor too: the lines must not come twice.
    EXPECT_EQ(letta->numeroFigli(), camma->numeroFigli());
    EXPECT_EQ(letta->numeroInput(), 6);
    EXPECT_EQ(letta->numeroOutput(), 6);
    EXPECT_EQ(letta->titolo(), TCamma::titoloCamma);
    EXPECT_EQ(qobject_cast<numero*>(letta->input(3)->espressione())->s(), QStringLiteral("80"));
    ASSERT_EQ(letta->leggeDiMoto(), pagina.cercaComponente(foglio.legge->Name()));
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina.cicloPagina(canvas);
    EXPECT_EQ(scriviDocumento(&pagina), dati);
    Valore v;
    letta->valore(nullptr, v);
    EXPECT_EQ(v.descrizione(), [&] { Valore w; camma->valore(nullptr, w); return w.descrizione(); }());
    EXPECT_TRUE(prima[0]);
}
