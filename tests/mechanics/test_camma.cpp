#include "CammaDiProva.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "graphics/Disegno2D.h"
#include "mechanics/TCamma.h"
#include "model/CodiciComando.h"
#include "model/simbolo.h"
#include "model/testoListBox.h"
#include "operators/Pxy.h"
#include "stream/ScrittoreDocumento.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QtMath>

#include <cmath>
#include <optional>

namespace {

// A motion law and a cam made by the set's commands. The law has one segment from 10 to 120
// degrees, the lever swinging from 30 to 40 degrees; at cam angle 0 the lever rests at 30.
struct FoglioConCamma : FoglioLeggeECamma {
    FoglioConCamma()
    {
        TTabInput* t = legge->tabellaSegmenti();
        t->aggiungiRiga();
        const QStringList celle = { "10", "120", "30", "40" };
        for (int c = 1; c <= 4; ++c)
            qobject_cast<numero*>(t->cella(1, c))->setS(celle.at(c - 1));
        meccanismo(QStringLiteral("2"));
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
    ASSERT_EQ(c->numeroInput(), 9);
    const QStringList etichette = { "centro di rotazione della camma = ", "fulcro della leva = ",
                                    "lunghezza della leva = ", "raggio del rullo = ",
                                    "inerzia totale ridotta all'asse leva = ", "larghezza del rullo = ",
                                    "precarico della molla = ", "rigidezza della molla = ",
                                    "coppia esterna sulla leva = " };
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(c->input(n)->etichetta()->s(), etichette.at(n - 1));
    ASSERT_EQ(c->numeroOutput(), 10);
    const QStringList nomi = { "Cr", "P", "Ap", "Rc", "Pc", "F", "Apmax", "Rcmin", "Pcmax", "Fmin" };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(qobject_cast<TNome*>(c->output(i)->nome())->nome(), nomi.at(i));
    EXPECT_EQ(c->output(4)->descrizione(), QStringLiteral("Pressione di Contatto rullo - camma"));
    EXPECT_TRUE(c->output(0)->descrizione().contains(QStringLiteral("polari")));
    EXPECT_TRUE(c->output(1)->descrizione().contains(QStringLiteral("angolo in gradi")));
    EXPECT_EQ(c->output(9)->descrizione(), QStringLiteral("minima forza nel contatto"));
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
    EXPECT_NEAR(*e[5], -40.434, 5e-4);
    EXPECT_EQ(*e[6], 0);
    EXPECT_EQ(*e[7], 0);
    // Each output line shows its element.
    Valore curvatura;
    foglio.camma->output(3)->valore(nullptr, curvatura);
    EXPECT_NEAR(curvatura.comeReale(), -40.434, 5e-4);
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
        // Without inertia the roller never leaves the cam: no warning of it to tell apart.
        FoglioConCamma::scrivi(foglio.camma, 5, QStringLiteral("0"));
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
    EXPECT_EQ(letta->numeroInput(), 9);
    EXPECT_EQ(letta->numeroOutput(), 10);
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

namespace {

// The rise of the fixture's law moved to 100–200 degrees as a modified trapezoid, J = 1.
void trapezioModificato(FoglioConCamma& f)
{
    f.scriviCella(1, QStringLiteral("100"));
    f.scriviCella(2, QStringLiteral("200"));
    TTabInput* t = f.legge->tabellaSegmenti();
    auto* cellaLegge = qobject_cast<testoListBox*>(t->cella(1, 5));
    cellaLegge->setS(QStringLiteral("trapezia modificata"));
    t->testoModificato(cellaLegge, cellaLegge->s());
    FoglioConCamma::scrivi(f.camma, 5, QStringLiteral("1"));
}

QString messaggioDelCiclo(FoglioConCamma& f)
{
    QString messaggio;
    const auto connessione
        = QObject::connect(&f.pagina, &TPannelloEsterno::erroreCalcolo, [&](const QString& m) { messaggio = m; });
    f.ciclo();
    QObject::disconnect(connessione);
    return messaggio;
}

} // namespace

TEST(Camma, ForceGrowsWithTheSquareOfTheSpeed)
{
    // Figures of an independent computation of this mechanism at 110 degrees.
    struct Caso {
        const char* giri;
        double forza;
    };
    for (const Caso caso : { Caso { "60", 0.13339 }, Caso { "120", 0.53358 } }) {
        SCOPED_TRACE(caso.giri);
        FoglioConCamma foglio;
        trapezioModificato(foglio);
        FoglioConCamma::scrivi(foglio.legge, 1, QStringLiteral("110"));
        FoglioConCamma::scrivi(foglio.legge, 2, QString::fromLatin1(caso.giri));
        foglio.collega();
        const auto e = foglio.uscite();
        ASSERT_TRUE(e[5] && e[6] && e[7]);
        EXPECT_NEAR(*e[7], caso.forza, 5e-5);
        EXPECT_NEAR(*e[5], -75.614, 5e-4);
        if (caso.forza < 0.2)
            EXPECT_NEAR(*e[6], 7.448, 5e-4);
    }
}

TEST(Camma, InputsNoCamCanHaveSayWhich)
{
    struct Caso {
        int ingresso;
        const char* testo;
        const char* parola;
    };
    const Caso casi[] = {
        { 3, "0", "lunghezza della leva" },   { 3, "-80", "lunghezza della leva" },
        { 4, "0", "raggio del rullo" },        { 4, "-10", "raggio del rullo" },
        { 4, "60", "raggio del rullo" },       // larger than the roller centre's 50.4 from the cam centre
        { 5, "-1", "inerzia" },                { 6, "0", "larghezza del rullo" },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.ingresso << " = " << caso.testo);
        FoglioConCamma foglio;
        foglio.collega();
        foglio.ciclo();
        FoglioConCamma::scrivi(foglio.camma, caso.ingresso, QString::fromLatin1(caso.testo));
        EXPECT_TRUE(messaggioDelCiclo(foglio).startsWith(QString::fromLatin1(caso.parola)));
        for (int i = 0; i < foglio.camma->numeroOutput(); ++i)
            EXPECT_TRUE(FoglioDiLavoro::risultato(foglio.camma->output(i)).endsWith(QStringLiteral(" err"))) << "output " << i;
    }
}

TEST(Camma, TheWholeTurnWhileTheLawSweepsAVariable)
{
    FoglioConCamma foglio;
    trapezioModificato(foglio);
    formula* t = foglio.variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("360"));
    auto* rif = qobject_cast<nomeVar*>(
        foglio.legge->sostituisciConNomeClasse(foglio.legge->input(1)->espressione(), QStringLiteral("nomeVar")));
    rif->collega(foglio.legge, t);
    foglio.collega();
    foglio.ciclo();
    // The angle's outputs are functions of t; the turn's show numbers.
    EXPECT_FALSE(FoglioDiLavoro::risultato(foglio.camma->output(5)).contains(QStringLiteral("err")));
    for (int i = 6; i < 10; ++i) {
        Valore v;
        foglio.camma->output(i)->valore(nullptr, v);
        ASSERT_TRUE(v.isArray()) << i;
        EXPECT_TRUE(v.elemento(0).isNumero() && v.elemento(1).isNumero()) << i;
    }
    // They do not depend on the law's angle: no parameter, and their lines show the numbers.
    for (int i = 6; i < 10; ++i) {
        EXPECT_EQ(foglio.camma->output(i)->parametri().numero(), 0) << i;
        const QString testo = FoglioDiLavoro::risultato(foglio.camma->output(i));
        EXPECT_FALSE(testo.contains(QStringLiteral("(t)"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("[0-9]")))) << testo.toStdString();
    }
    EXPECT_EQ(foglio.camma->output(5)->parametri().numero(), 1);
    Valore fMin;
    foglio.camma->output(9)->valore(nullptr, fMin);
    // The force is least while the rise decelerates hardest, past its middle.
    EXPECT_GT(fMin.elemento(1).comeReale(), 150);
    EXPECT_LT(fMin.elemento(1).comeReale(), 200);

    // A sweep of the cam over t computes the turn once, not at every sample.
    const int prima = foglio.camma->calcoliDelGiro();
    listaParametri parametri;
    for (int gradi = 0; gradi < 360; gradi += 5) {
        parametri.impostaParametro(t, Valore(double(gradi)));
        Valore v;
        foglio.camma->valore(&parametri, v);
        ASSERT_TRUE(v.elemento(5).isNumero()) << gradi;
    }
    EXPECT_EQ(foglio.camma->calcoliDelGiro(), prima);
    // An edit computes it again.
    FoglioConCamma::scrivi(foglio.camma, 4, QStringLiteral("12"));
    foglio.ciclo();
    Valore dopo;
    foglio.camma->output(9)->valore(nullptr, dopo);
    EXPECT_GT(foglio.camma->calcoliDelGiro(), prima);
}

TEST(Camma, TheWholeTurnKeepsAVariableThatReachesItOtherwise)
{
    FoglioConCamma foglio;
    trapezioModificato(foglio);
    formula* t = foglio.variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("360"));
    formula* u = foglio.variabile(QStringLiteral("u"), QStringLiteral("70"), QStringLiteral("90"));
    auto lega = [&](EquazioneComposta* pannello, int riga, formula* variabile) {
        auto* rif = qobject_cast<nomeVar*>(
            pannello->sostituisciConNomeClasse(pannello->input(riga)->espressione(), QStringLiteral("nomeVar")));
        rif->collega(pannello, variabile);
    };
    lega(foglio.legge, 1, t);
    foglio.collega();
    // The lever's length is a variable of its own: the turn is a function of it, not of t.
    lega(foglio.camma, 3, u);
    foglio.ciclo();
    const listaParametri& p = foglio.camma->output(6)->parametri();
    ASSERT_EQ(p.numero(), 1);
    EXPECT_EQ(p.voce(0).formula.data(), u);
    EXPECT_EQ(foglio.camma->output(2)->parametri().numero(), 2);
}

TEST(Camma, TheStatusLineWarnsOfUndercutAndSeparation)
{
    FoglioConCamma foglio;
    trapezioModificato(foglio);
    foglio.collega();
    // Without a spring the lever's inertia lifts the roller off while the rise decelerates.
    EXPECT_TRUE(messaggioDelCiclo(foglio).startsWith(QStringLiteral("distacco del rullo a θ = 1")));
    // A preloaded spring holds it on at 60 rpm, but not at ten times the speed.
    FoglioConCamma::scrivi(foglio.camma, 7, QStringLiteral("50"));
    EXPECT_TRUE(messaggioDelCiclo(foglio).isEmpty());
    FoglioConCamma::scrivi(foglio.legge, 2, QStringLiteral("600"));
    EXPECT_TRUE(messaggioDelCiclo(foglio).startsWith(QStringLiteral("distacco del rullo a θ = 1")));
    FoglioConCamma::scrivi(foglio.camma, 7, QStringLiteral("2000"));
    EXPECT_TRUE(messaggioDelCiclo(foglio).isEmpty());
    // A rise of ten degrees of swing in five of cam.
    foglio.scriviCella(2, QStringLiteral("105"));
    EXPECT_TRUE(messaggioDelCiclo(foglio).startsWith(QStringLiteral("sottosquadro a θ = 10")));
}

TEST(Camma, AStoredCamWithoutTheNewLinesGainsThem)
{
    FoglioConCamma foglio;
    foglio.collega();
    const auto prima = foglio.uscite();
    // As a cam was stored before the spring and the whole turn: six inputs, six outputs.
    for (int n = 9; n >= 7; --n)
        delete foglio.camma->input(n);
    for (int i = 9; i >= 6; --i)
        delete foglio.camma->output(i);
    foglio.camma->output(0)->setDescrizione(QStringLiteral(" coordinate Centro Rullo"));
    const QByteArray dati = scriviDocumento(&foglio.pagina);

    TPannelloEsterno pagina;
    caricaDocumento(dati, &pagina);
    auto* letta = qobject_cast<TCamma*>(pagina.cercaComponente(foglio.camma->Name()));
    ASSERT_NE(letta, nullptr);
    ASSERT_EQ(letta->numeroInput(), 9);
    ASSERT_EQ(letta->numeroOutput(), 10);
    EXPECT_EQ(letta->input(7)->etichetta()->s(), QStringLiteral("precarico della molla = "));
    EXPECT_EQ(qobject_cast<numero*>(letta->input(9)->espressione())->s(), QStringLiteral("0"));
    EXPECT_TRUE(letta->output(0)->descrizione().contains(QStringLiteral("polari")));
    // A line added while the document is read looks like one that was read: no " = 0.0".
    for (int k = 2; k <= 3; ++k) {
        const auto* letto = qobject_cast<Testo*>(letta->output(0)->figlio(k));
        const auto* aggiunto = qobject_cast<Testo*>(letta->output(6)->figlio(k));
        ASSERT_TRUE(letto && aggiunto) << k;
        EXPECT_EQ(aggiunto->s(), letto->s()) << k;
    }
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina.cicloPagina(canvas);
    Valore v;
    letta->valore(nullptr, v);
    EXPECT_NEAR(v.elemento(5).comeReale(), *prima[7], 1e-12);
    EXPECT_NEAR(v.elemento(3).comeReale(), *prima[5], 1e-12);
    EXPECT_TRUE(v.elemento(9).elemento(0).isNumero());
    Valore fMin;
    letta->output(9)->valore(nullptr, fMin);
    EXPECT_TRUE(fMin.isArray());
}
