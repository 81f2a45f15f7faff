#include "GraficoDiProva.h"
#include "TestiDelleFoglie.h"
#include "calcolo/CalcoloLeggeMoto.h"
#include "calcolo/SinusoideModificata.h"
#include "calcolo/trapeziaGeneralizzata.h"
#include "calcolo/trapeziaModificata.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/listaOBJInput.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/testoListBox.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "values/FunzioniValore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A motion law made by the computed set's command, its rows typed the way a user types them.
struct FoglioConLegge : GraficoDiProva {
    TleggeMoto* legge = nullptr;

    FoglioConLegge()
    {
        insieme->eseguiComando(Comando::NuovaLeggeMoto, insieme);
        // Its output lines join the set after it.
        for (int i = 0; i < insieme->numeroMembri() && !legge; ++i)
            legge = qobject_cast<TleggeMoto*>(insieme->membro(i));
    }

    TTabInput* tabella() const { return legge->tabellaSegmenti(); }

    void scriviCella(int riga, int colonna, const QString& testo)
    {
        qobject_cast<numero*>(tabella()->cella(riga, colonna))->setS(testo);
    }

    // Chooses a law in the row's drop-down, as closing the drop-down reports it.
    void scegliLegge(int riga, const QString& nome)
    {
        auto* cella = qobject_cast<testoListBox*>(tabella()->cella(riga, ColonnaSegmenti::tipoLegge));
        cella->setS(nome);
        tabella()->testoModificato(cella, nome);
    }

    int aggiungiSegmento(const QString& gi, const QString& gf, const QString& hi, const QString& hf,
        const QString& nome = QStringLiteral("trapezia modificata"))
    {
        tabella()->aggiungiRiga();
        const int riga = tabella()->numeroRighe() - 1;
        scriviCella(riga, 1, gi);
        scriviCella(riga, 2, gf);
        scriviCella(riga, 3, hi);
        scriviCella(riga, 4, hf);
        scegliLegge(riga, nome);
        return riga;
    }

    listaOBJInput* parametri(int riga) const
    {
        return qobject_cast<listaOBJInput*>(tabella()->cella(riga, ColonnaSegmenti::parametri));
    }

    void impostaFrazioni(int riga, const QStringList& c)
    {
        for (int i = 0; i < c.size(); ++i)
            qobject_cast<numero*>(parametri(riga)->input(i + 1)->espressione())->setS(c.at(i));
    }

    // t = R [0 , 360] dropped on the angle input, as a user drags it there; none when the
    // law refuses the drop.
    formula* angoloVariabile()
    {
        formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("360"));
        ciclo();
        const auto r = legge->input(1)->espressione()->rettangolo();
        const QPoint centro((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        if (!legge->trascinaSopra(t, centro))
            return nullptr;
        legge->rilascia(t, centro);
        return t;
    }

    // Drops a formula on a table cell, as a user drags a name onto it.
    void riferisciCella(int riga, int colonna, formula* f)
    {
        ciclo();
        const auto r = qobject_cast<veskOBJ*>(tabella()->cella(riga, colonna))->rettangolo();
        const QPoint centro((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        ASSERT_TRUE(tabella()->trascinaSopra(f, centro));
        tabella()->rilascia(f, centro);
    }

    void impostaInput(int n, const QString& testo)
    {
        qobject_cast<numero*>(legge->input(n)->espressione())->setS(testo);
    }

    // The three outputs' values, as the computed set asks them.
    QList<Valore> uscite(listaParametri* parametri = nullptr)
    {
        ciclo();
        QList<Valore> valori;
        for (int i = 0; i < legge->numeroOutput(); ++i) {
            Valore v;
            legge->output(i)->valore(parametri, v);
            valori.append(v);
        }
        return valori;
    }
};

void attesi(const QList<Valore>& valori, std::initializer_list<double> attesi)
{
    ASSERT_EQ(valori.size(), 5);
    int i = 0;
    for (double x : attesi) {
        ASSERT_TRUE(valori.at(i).isNumero()) << "output " << i << ": " << valori.at(i).descrizione().toStdString();
        EXPECT_NEAR(valori.at(i).comeReale(), x, 1e-9) << "output " << i;
        ++i;
    }
}

bool tuttiNull(const QList<Valore>& valori)
{
    return valori.size() == 5 && std::all_of(valori.begin(), valori.end(), [](const Valore& v) { return v.isNull(); });
}

TEST(LeggeMoto, IlComandoCreaTabellaIngressiEUscite)
{
    FoglioConLegge foglio;
    ASSERT_NE(foglio.legge, nullptr);
    EXPECT_EQ(foglio.legge->padre(), foglio.insieme->padre());
    TTabInput* t = foglio.tabella();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->numeroRighe(), 1);
    QStringList titoli;
    for (int c = 1; c <= t->numeroColonne(); ++c)
        titoli << t->colonnaN(c)->titolo();
    EXPECT_EQ(titoli, (QStringList{" gradi i ", " gradi f ", " alzata i ", " alzata f ", " tipo legge ", " parametri "}));
    EXPECT_EQ(t->tipoColonna(5), colonna::tb_txListBox);
    EXPECT_EQ(t->tipoColonna(6), colonna::tb_oggettoTabella);
    EXPECT_EQ(*t->colonnaN(5)->elenco(),
        (QStringList{"trapezia modificata", "sinusoide modificata", "trapezia generalizzata", "legge per valvola",
            "cicloidale", "armonica", "polinomiale 3-4-5", "polinomiale 4-5-6-7"}));

    ASSERT_EQ(foglio.legge->numeroInput(), 2);
    EXPECT_EQ(testiDelleFoglie(foglio.legge->input(1)), (QStringList{"angolo = ", "0.0"}));
    EXPECT_EQ(testiDelleFoglie(foglio.legge->input(2)), (QStringList{"velocità angolare = ", "0.0"}));
    ASSERT_EQ(foglio.legge->numeroOutput(), 5);
    QStringList nomi, descrizioni;
    for (int i = 0; i < 5; ++i) {
        nomi << testiDelleFoglie(foglio.legge->output(i)->nome()).join(QString());
        descrizioni << foglio.legge->output(i)->descrizione();
    }
    EXPECT_EQ(nomi, (QStringList{"x", "v", "a", "j", "C"}));
    EXPECT_EQ(descrizioni, (QStringList{"spostamento", "velocità", "accelerazione", "strappo", "continuità"}));

    // A new row offers the first law and an empty parameter cell.
    foglio.tabella()->aggiungiRiga();
    EXPECT_EQ(qobject_cast<testoListBox*>(t->cella(1, 5))->s(), "trapezia modificata");
    EXPECT_EQ(foglio.parametri(1)->numeroInput(), 0);
}

TEST(LeggeMoto, SenzaFigliStandardNonHaValore)
{
    // The context menu's plain creation: no table, no inputs, no outputs.
    FoglioDiLavoro foglio;
    TleggeMoto legge(&foglio.pagina);
    legge.Loaded();
    Valore v;
    legge.valore(nullptr, v);
    // Displacement, velocity, acceleration and jerk, none of them known.
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.numeroElementi(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(v.elemento(i).isNull());
}

TEST(LeggeMoto, LaLeggeSceltaDecideGliIngressiDeiParametri)
{
    FoglioConLegge foglio;
    const int riga = foglio.aggiungiSegmento("0", "120", "0", "10");
    foglio.scegliLegge(riga, QStringLiteral("Trapezia Generalizzata"));
    listaOBJInput* lista = foglio.parametri(riga);
    ASSERT_EQ(lista->numeroInput(), 7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(lista->input(i)->etichetta()->s(), QStringLiteral("  C%1 = ").arg(i));

    // Choosing it again keeps the lines and what was typed in them.
    foglio.impostaFrazioni(riga, {"0.125"});
    OBJInput* primo = lista->input(1);
    foglio.scegliLegge(riga, QStringLiteral("trapezia generalizzata"));
    EXPECT_EQ(lista->input(1), primo);
    EXPECT_EQ(testiDelleFoglie(primo).last(), "0.125");

    foglio.scegliLegge(riga, QStringLiteral("legge per valvola"));
    EXPECT_EQ(lista->numeroInput(), 7);
    foglio.scegliLegge(riga, QStringLiteral("sinusoide modificata"));
    EXPECT_EQ(lista->numeroInput(), 0);
}

TEST(LeggeMoto, UnaRigaPrimaDentroEDopo)
{
    FoglioConLegge foglio;
    foglio.aggiungiSegmento("0", "120", "0", "10");
    foglio.impostaInput(2, "60");
    const struct {
        const char* angolo;
        double x, v, a;
    } casi[] = {{"60", 5, 60, 0}, {"130", 10, 0, 0}, {"-5", 0, 0, 0}};
    for (const auto& caso : casi) {
        foglio.impostaInput(1, QString::fromUtf8(caso.angolo));
        SCOPED_TRACE(caso.angolo);
        attesi(foglio.uscite(), {caso.x, caso.v, caso.a});
    }
    EXPECT_EQ(FoglioDiLavoro::risultato(foglio.legge->output(0)), " = 0");

    foglio.impostaInput(2, "0");
    EXPECT_TRUE(tuttiNull(foglio.uscite()));
    EXPECT_EQ(FoglioDiLavoro::risultato(foglio.legge->output(0)), " = err");
}

TEST(LeggeMoto, BuchiRigheNonValideEFrazioni)
{
    FoglioConLegge foglio;
    foglio.aggiungiSegmento("0", "90", "0", "10");
    foglio.aggiungiSegmento("100", "100", "10", "20"); // no range: covers no angle
    const int generalizzata = foglio.aggiungiSegmento("180", "270", "10", "0", "trapezia generalizzata");
    foglio.impostaFrazioni(generalizzata, {"0.125", "0.25", "0.125", "0", "0.125", "0.25", "0.124999"});
    foglio.aggiungiSegmento("300", "360", "0", "4");
    foglio.impostaInput(2, "60");

    foglio.impostaInput(1, "135"); // in the gap after the first row
    attesi(foglio.uscite(), {10, 0, 0});
    foglio.impostaInput(1, "225"); // fractions summing to 0.999999: no value over the row
    EXPECT_TRUE(tuttiNull(foglio.uscite()));
    EXPECT_EQ(FoglioDiLavoro::risultato(foglio.legge->output(0)), " = err");

    foglio.impostaFrazioni(generalizzata, {"0.125", "0.25", "0.125", "0", "0.125", "0.25", "0.125"});
    attesi(foglio.uscite(), {5, -2.0 * 10 * 360 / 90, 0});
    foglio.impostaInput(1, "280");
    attesi(foglio.uscite(), {0, 0, 0});

    // A fraction without a value rejects the row; nothing escapes the calculation, and the
    // status line names the first row that says nothing (the one without a range).
    foglio.impostaFrazioni(generalizzata, {"0.125", ""});
    foglio.impostaInput(1, "225");
    QSignalSpy errori(&foglio.pagina, &TPannelloEsterno::erroreCalcolo);
    EXPECT_TRUE(tuttiNull(foglio.uscite()));
    ASSERT_EQ(errori.count(), 1);
    EXPECT_EQ(errori.at(0).at(0).toString(), "riga 2: gradi f non supera gradi i");
}

// The first three outputs at the law's current inputs; nullopt for Null.
std::array<std::optional<double>, 3> primeTre(FoglioConLegge& foglio)
{
    const QList<Valore> valori = foglio.uscite();
    std::array<std::optional<double>, 3> e;
    for (int i = 0; i < 3 && i < valori.size(); ++i) {
        if (valori.at(i).isNumero())
            e[i] = valori.at(i).comeReale();
    }
    return e;
}

// Rows that vanished or misled without a word: rows listed out of angle order, decimal
// fractions that make 1 only on paper, a generalised law without its first fraction, and a
// name that is no law.
TEST(LeggeMoto, RigheCheNonSvanisconoPiu)
{
    FoglioConLegge foglio;
    foglio.impostaInput(2, "60");
    foglio.aggiungiSegmento("180", "270", "10", "0");
    foglio.aggiungiSegmento("0", "90", "0", "10");
    foglio.impostaInput(1, "45");
    auto e = primeTre(foglio);
    ASSERT_TRUE(e[0].has_value());
    EXPECT_NEAR(*e[0], 5, 1e-12);

    FoglioConLegge decimali;
    decimali.impostaInput(2, "60");
    const int riga = decimali.aggiungiSegmento("0", "120", "0", "10", "trapezia generalizzata");
    decimali.impostaFrazioni(riga, {"0.1", "0.3", "0.1", "0", "0.1", "0.3", "0.1"});
    decimali.impostaInput(1, "60");
    e = primeTre(decimali);
    ASSERT_TRUE(e[0].has_value());
    EXPECT_NEAR(*e[0], 5, 1e-12);

    // C1 = 0: at the start s = 0, v = 0 and a = A+ of these fractions, scaled.
    decimali.impostaFrazioni(riga, {"0", "0.25", "0.25", "0", "0.25", "0.25", "0"});
    decimali.impostaInput(1, "0");
    e = primeTre(decimali);
    ASSERT_TRUE(e[0] && e[1] && e[2]);
    EXPECT_EQ(*e[0], 0);
    EXPECT_EQ(*e[1], 0);
    trapeziaGeneralizzata riferimento;
    for (int i = 1; i <= 7; ++i)
        riferimento.setFrazione(i, std::array{0.0, 0.25, 0.25, 0.0, 0.25, 0.25, 0.0}[i - 1]);
    riferimento.calcolaCoefficienti();
    EXPECT_NEAR(*e[2], 10 * riferimento.aPiu() * 3 * 3, 1e-9); // (360 / 120 degrees per second)^2

    FoglioConLegge sconosciuta;
    sconosciuta.impostaInput(2, "60");
    sconosciuta.aggiungiSegmento("0", "90", "0", "10", "sinusoide modificata");
    const int seconda = sconosciuta.aggiungiSegmento("90", "180", "10", "0");
    sconosciuta.scegliLegge(seconda, QStringLiteral("nessuna legge"));
    sconosciuta.impostaInput(1, "135");
    e = primeTre(sconosciuta);
    EXPECT_FALSE(e[0] || e[1] || e[2]);
}

// Jerk and the continuity at the joins on the panel: two harmonic rows join through velocity
// only, and the status line names the first join where the acceleration jumps.
TEST(LeggeMoto, StrappoEContinuitaAiGiunti)
{
    FoglioConLegge foglio;
    foglio.impostaInput(2, "60");
    foglio.aggiungiSegmento("0", "90", "0", "10", "armonica");
    foglio.aggiungiSegmento("90", "180", "10", "0", "armonica");
    foglio.ciclo(); // what choosing the laws said
    foglio.impostaInput(1, "45");
    QSignalSpy stato(&foglio.pagina, &TPannelloEsterno::erroreCalcolo);
    const QList<Valore> valori = foglio.uscite();
    ASSERT_EQ(valori.size(), 5);
    // Half way through the harmonic rise the jerk is -h (pi^3 / 2) (360 / 90)^3.
    EXPECT_NEAR(valori.at(3).comeReale(), -10 * std::pow(M_PI, 3) / 2 * 64, 1e-9);
    EXPECT_EQ(valori.at(4).comeReale(), 1);
    // The law's own value carries the jerk after x, v and a, for whoever reads the whole law.
    Valore legge;
    foglio.legge->valore(nullptr, legge);
    ASSERT_EQ(legge.numeroElementi(), 4);
    EXPECT_NEAR(legge.elemento(3).comeReale(), valori.at(3).comeReale(), 1e-9);
    ASSERT_EQ(stato.count(), 1);
    EXPECT_TRUE(stato.at(0).at(0).toString().startsWith(QStringLiteral("giunto a 0\u00B0: salto di accelerazione ")));

    foglio.scegliLegge(1, QStringLiteral("trapezia modificata"));
    foglio.scegliLegge(2, QStringLiteral("sinusoide modificata"));
    EXPECT_EQ(foglio.uscite().at(4).comeReale(), 2);
}

// A row that refers to the law's own jerk closes a circle: no value, and no endless recursion.
TEST(LeggeMoto, RigaCheRiferisceIlProprioStrappo)
{
    FoglioConLegge foglio;
    foglio.impostaInput(1, "45");
    foglio.impostaInput(2, "60");
    const int riga = foglio.aggiungiSegmento("0", "90", "0", "10", "cicloidale");
    foglio.riferisciCella(riga, ColonnaSegmenti::alzataF, foglio.legge->output(3));
    const QList<Valore> valori = foglio.uscite();
    ASSERT_EQ(valori.size(), 5);
    EXPECT_TRUE(valori.at(3).isNull());
    EXPECT_TRUE(valori.at(4).isNull());
}

// Choosing a law shows its peak coefficients for a unit rise over a unit interval.
TEST(LeggeMoto, LaLeggeSceltaMostraICoefficienti)
{
    FoglioConLegge foglio;
    const int riga = foglio.aggiungiSegmento("0", "90", "0", "10");
    foglio.ciclo();
    QSignalSpy stato(&foglio.pagina, &TPannelloEsterno::erroreCalcolo);
    foglio.scegliLegge(riga, QStringLiteral("cicloidale"));
    foglio.ciclo();
    ASSERT_EQ(stato.count(), 1);
    EXPECT_EQ(stato.at(0).at(0).toString(), "cicloidale: Cv 2, Ca 6.283, Cj 39.48");

    // The law cell's tooltip says the same, and for a generalised row those of its fractions.
    Componente* cella = foglio.tabella()->cella(riga, ColonnaSegmenti::tipoLegge);
    EXPECT_EQ(foglio.tabella()->suggerimento(cella), "Cv 2, Ca 6.283, Cj 39.48");
    EXPECT_EQ(foglio.legge->suggerimento(foglio.tabella()->cella(riga, ColonnaSegmenti::gradiI)), QString());
    foglio.scegliLegge(riga, QStringLiteral("trapezia generalizzata"));
    foglio.impostaFrazioni(riga, {"0.125", "0.25", "0.125", "0", "0.125", "0.25", "0.125"});
    EXPECT_EQ(foglio.tabella()->suggerimento(cella), "Cv 2, Ca 4.888, Cj 61.43");
}

// A law with each of the new names is written and read back byte for byte; a law stored
// with the three outputs of old gains jerk and continuity and computes as before.
TEST(LeggeMoto, DocumentiConLeLeggiNuoveEDocumentiDiPrima)
{
    FoglioConLegge foglio;
    foglio.impostaInput(1, "200");
    foglio.impostaInput(2, "90");
    foglio.aggiungiSegmento("0", "90", "0", "10", "cicloidale");
    foglio.aggiungiSegmento("90", "180", "10", "4", "armonica");
    foglio.aggiungiSegmento("180", "270", "4", "8", "polinomiale 3-4-5");
    foglio.aggiungiSegmento("270", "360", "8", "0", "polinomiale 4-5-6-7");
    const QList<Valore> prima = foglio.uscite();
    const QByteArray dati = scriviDocumento(&foglio.pagina);
    FoglioDiLavoro riletto;
    caricaDocumento(dati, &riletto.pagina);
    riletto.ciclo();
    EXPECT_EQ(scriviDocumento(&riletto.pagina), dati);
    auto* legge = qobject_cast<TleggeMoto*>(riletto.pagina.cercaComponente(foglio.legge->Name()));
    ASSERT_NE(legge, nullptr);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(qobject_cast<testoListBox*>(legge->tabellaSegmenti()->cella(r, ColonnaSegmenti::tipoLegge))->s(),
            qobject_cast<testoListBox*>(foglio.tabella()->cella(r, ColonnaSegmenti::tipoLegge))->s());
    }
    for (int i = 0; i < 5; ++i) {
        Valore v;
        legge->output(i)->valore(nullptr, v);
        EXPECT_TRUE(variantiUguali(v, prima[i])) << i;
    }

    // The same law as stored before it had jerk and continuity: three outputs.
    delete foglio.legge->output(4);
    delete foglio.legge->output(3);
    ASSERT_EQ(foglio.legge->numeroOutput(), 3);
    const QByteArray diPrima = scriviDocumento(&foglio.pagina);
    FoglioDiLavoro vecchio;
    caricaDocumento(diPrima, &vecchio.pagina);
    vecchio.ciclo();
    auto* letta = qobject_cast<TleggeMoto*>(vecchio.pagina.cercaComponente(foglio.legge->Name()));
    ASSERT_NE(letta, nullptr);
    ASSERT_EQ(letta->numeroOutput(), 5);
    EXPECT_EQ(letta->output(3)->descrizione(), "strappo");
    EXPECT_EQ(letta->output(4)->descrizione(), "continuità");
    for (int i = 0; i < 5; ++i) {
        Valore v;
        letta->output(i)->valore(nullptr, v);
        EXPECT_TRUE(variantiUguali(v, prima[i])) << i;
    }
    EXPECT_EQ(FoglioDiLavoro::risultato(letta->output(0)), FoglioDiLavoro::risultato(legge->output(0)));
}

// One row from 0 to 120 degrees rising to 10, at 60 turns a minute, driven by the real
// variable t.
struct LeggeConAngolo : ::testing::Test {
    void SetUp() override
    {
        foglio.aggiungiSegmento("0", "120", "0", "10");
        foglio.impostaInput(2, "60");
        t = foglio.angoloVariabile();
        ASSERT_NE(t, nullptr);
    }

    FoglioConLegge foglio;
    formula* t = nullptr;
};

TEST_F(LeggeConAngolo, LeUsciteSonoFunzioniEIlGraficoDiXELAlzata)
{
    foglio.ciclo();
    ASSERT_TRUE(foglio.legge->haParametri());
    EXPECT_EQ(foglio.legge->tipo(), EquazioneComposta::tipoFunzione);

    // The lift curve: the outputs follow t, resting before and after the row.
    trapeziaModificata riferimento;
    riferimento.setGradiF(120);
    riferimento.setAlzataF(10);
    riferimento.setPeriodo(1);
    riferimento.calcolaCoefficienti();
    auto alzata = [&](double angolo) {
        riferimento.setAngolo(std::clamp(angolo, 0.0, 120.0));
        return riferimento.spostamento();
    };
    listaParametri parametri;
    for (double angolo : {-10.0, 0.0, 30.0, 60.0, 90.0, 120.0, 200.0}) {
        SCOPED_TRACE(angolo);
        parametri.impostaParametro(t, Valore(angolo));
        const bool fuori = angolo < 0 || angolo > 120;
        const double s = alzata(angolo);
        attesi(foglio.uscite(&parametri), {s, fuori ? 0 : riferimento.velocita(),
                                               fuori ? 0 : riferimento.accelerazione()});
    }

    // A graph of x draws that curve over t's interval.
    grafico* g = foglio.nuovoGrafico();
    foglio.trascinaSulNome(g, foglio.legge->output(0));
    ASSERT_EQ(g->diagramma()->rifFunzione(), foglio.legge->output(0));
    const QList<CampioneGrafico> campioni = g->diagramma()->campioni();
    ASSERT_GE(campioni.size(), 11);
    EXPECT_DOUBLE_EQ(campioni.first().x, 0);
    EXPECT_DOUBLE_EQ(campioni.last().x, 360);
    for (const CampioneGrafico& c : campioni) {
        EXPECT_TRUE(c.disegnato) << c.x;
        EXPECT_NEAR(c.y, alzata(c.x), 1e-9) << c.x;
    }
}

// A new graph of v, no button pressed, shows the true peak: 2 h / T for a modified
// trapezoid (its textbook velocity coefficient is 2), 10 over 120 degrees at 60 rpm taking
// 1/3 s, so 60. The row's end is a sample of its own, and the samples stay few.
TEST_F(LeggeConAngolo, IlGraficoDellaVelocitaMostraIlPiccoVero)
{
    grafico* g = foglio.nuovoGrafico();
    foglio.trascinaSulNome(g, foglio.legge->output(1));
    ASSERT_EQ(g->diagramma()->nMinPunti(), 11);
    const quint64 prima = foglio.legge->numeroCalcoli();
    const QList<CampioneGrafico> campioni = g->diagramma()->campioni();
    const quint64 calcoli = foglio.legge->numeroCalcoli() - prima;

    const double piccoVero = 2 * 10 / (120.0 / 360);
    double massimo = -INFINITY;
    for (const CampioneGrafico& c : campioni) {
        ASSERT_TRUE(c.disegnato) << c.x;
        massimo = std::max(massimo, c.y);
    }
    EXPECT_NEAR(massimo, piccoVero, piccoVero * 1e-3);
    EXPECT_LE(massimo, piccoVero * (1 + 1e-9));
    EXPECT_TRUE(std::any_of(campioni.begin(), campioni.end(), [](const CampioneGrafico& c) { return c.x == 120; }));
    EXPECT_LE(calcoli, 2000u);
}

// A sweep takes the rows as they stand at each value: rows typed, added or referring to
// other panels between two sweeps, and rows that follow the swept variable themselves.
TEST_F(LeggeConAngolo, LaSpazzataSegueLaTabellaCheCambia)
{
    listaParametri parametri;
    auto alzataA = [&](double angolo) {
        parametri.impostaParametro(t, Valore(angolo));
        const QList<Valore> valori = foglio.uscite(&parametri);
        return valori.at(0).isNumero() ? valori.at(0).comeReale() : -1.0;
    };
    EXPECT_DOUBLE_EQ(alzataA(120), 10);
    EXPECT_DOUBLE_EQ(alzataA(240), 10);

    const int seconda = foglio.aggiungiSegmento("120", "240", "10", "4");
    EXPECT_DOUBLE_EQ(alzataA(240), 4);
    foglio.scriviCella(seconda, ColonnaSegmenti::alzataF, QStringLiteral("3"));
    EXPECT_NEAR(alzataA(240), 3, 1e-12);
    foglio.scriviCella(seconda, ColonnaSegmenti::gradiF, QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(alzataA(220), 3);

    formula* c = foglio.costante(QStringLiteral("c"), QStringLiteral("7"));
    foglio.riferisciCella(seconda, ColonnaSegmenti::alzataF, c);
    EXPECT_DOUBLE_EQ(alzataA(220), 7);
    qobject_cast<numero*>(c->oggettoMat())->setS(QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(alzataA(220), 9);

    // A row that refers to the swept variable itself moves with it within one sweep.
    foglio.riferisciCella(seconda, ColonnaSegmenti::alzataF, t);
    EXPECT_DOUBLE_EQ(alzataA(210), 210);
    EXPECT_DOUBLE_EQ(alzataA(230), 230);
}

TEST(LeggeMoto, RilettaCalcolaGliStessiValori)
{
    FoglioConLegge foglio;
    foglio.aggiungiSegmento("0", "90", "0", "10", "sinusoide modificata");
    const int riga = foglio.aggiungiSegmento("120", "240", "10", "2", "trapezia generalizzata");
    foglio.impostaFrazioni(riga, {"0.05", "0.1", "0.15", "0.3", "0.2", "0.1", "0.1"});
    foglio.impostaInput(1, "150");
    foglio.impostaInput(2, "120");
    const QList<Valore> prima = foglio.uscite();
    ASSERT_TRUE(prima[0].isNumero() && prima[1].isNumero() && prima[2].isNumero());
    EXPECT_NE(prima[1].comeReale(), 0);

    const QByteArray dati = scriviDocumento(&foglio.pagina);
    FoglioDiLavoro riletto;
    caricaDocumento(dati, &riletto.pagina);
    riletto.ciclo();
    auto* legge = qobject_cast<TleggeMoto*>(riletto.pagina.cercaComponente(foglio.legge->Name()));
    ASSERT_NE(legge, nullptr);
    // The law list is no part of the file: the law column offers it again.
    EXPECT_EQ(*legge->tabellaSegmenti()->colonnaN(ColonnaSegmenti::tipoLegge)->elenco(), *legge->nomiLeggi());
    for (int i = 0; i < 3; ++i) {
        Valore v;
        legge->output(i)->valore(nullptr, v);
        EXPECT_TRUE(variantiUguali(v, prima[i])) << i << ": " << v.descrizione().toStdString();
        EXPECT_EQ(FoglioDiLavoro::risultato(legge->output(i)), FoglioDiLavoro::risultato(foglio.legge->output(i)));
    }
    EXPECT_EQ(scriviDocumento(&riletto.pagina), dati);

    // Choosing a law in the reread table still reaches the panel.
    auto* cella = qobject_cast<testoListBox*>(legge->tabellaSegmenti()->cella(1, ColonnaSegmenti::tipoLegge));
    cella->setS(QStringLiteral("trapezia generalizzata"));
    legge->tabellaSegmenti()->testoModificato(cella, cella->s());
    EXPECT_EQ(qobject_cast<listaOBJInput*>(legge->tabellaSegmenti()->cella(1, ColonnaSegmenti::parametri))->numeroInput(), 7);
}

} // namespace
