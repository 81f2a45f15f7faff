/*
 * Runs one test over a graph and a drawing, each with an empty name that waits for a drop. The
 * empty name must paint a light hint in place of its "_" leaves, the hint must never be written to
 * the document, and a reloaded document must paint the hint again. After a function is dropped,
 * the name must show "f", and the hint must appear segnapostiDopoIlRilascio times, both live and
 * after reloading. The helpers paint a panel into a recording, then count or find its drawn texts.
 */
#include "DisegnoRegistrato.h"
#include "GraficoDiProva.h"
#include "TestiDelleFoglie.h"

#include "graphics/Disegno2D.h"
#include "stream/ScrittoreDocumento.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A panel that asks for something to be dropped on one of its names, until it is.
struct PannelloDaRiempire {
    // Gives the test its name suffix through the INSTANTIATE lambda, and is what PrintTo prints.
    const char* nome;
    const char* segnaposto;
    // Builds the panel on the fixture's page.
    std::function<VeskPanel*(GraficoDiProva&)> crea;
    // Returns the name that waits for the drop; each lambda casts to the type its own crea built.
    std::function<nomeVar*(VeskPanel*)> nomeVuoto;
    // A drawing offers a new empty name after each drop; a graph takes one function.
    int segnapostiDopoIlRilascio;
};

const PannelloDaRiempire pannelli[] = {
    { "grafico", "trascina qui una funzione",
      [](GraficoDiProva& f) -> VeskPanel* { return f.nuovoGrafico(); },
      [](VeskPanel* p) { return qobject_cast<grafico*>(p)->nomeFunzione(); }, 0 },
    { "disegno", "trascina qui un pannello",
      [](GraficoDiProva& f) -> VeskPanel* { return VeskPanel::creaFiglio<Disegno2D>(&f.pagina, &f.pagina, nullptr); },
      [](VeskPanel* p) { return qobject_cast<Disegno2D*>(p)->segnaposto(); }, 1 },
};

// gtest uses this to print a case by its name rather than by its bytes.
void PrintTo(const PannelloDaRiempire& p, std::ostream* os)
{
    *os << p.nome;
}

TracceDisegno dipinto(VeskPanel* p)
{
    DisegnoRegistrato registro;
    {
        // The painter lives in an inner scope so that painting has ended before the recorded
        // traces are returned.
        QPainter painter(&registro);
        Canvas canvas(&painter);
        p->Paint(canvas);
    }
    return registro.tracce;
}

// Counts only the drawn texts that match exactly.
int volteDipinto(const TracceDisegno& tracce, const QString& testo)
{
    return int(tracce.soloTesti().count(testo));
}

// Returns the first match, or null. The pointer points into tracce and is valid only while tracce
// lives.
const TracceDisegno::TestoDisegnato* testoDipinto(const TracceDisegno& tracce, const QString& testo)
{
    for (const auto& t : tracce.testi) {
        if (t.testo == testo)
            return &t;
    }
    return nullptr;
}

void cicloDi(TPannelloEsterno& pagina)
{
    // A 1×1 image is enough as the device for the page cycle on the reloaded page.
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina.cicloPagina(canvas);
}

struct Segnaposto : ::testing::TestWithParam<PannelloDaRiempire>, GraficoDiProva {};

TEST_P(Segnaposto, AskForADropInALightStyleAndAreNeverStored)
{
    const PannelloDaRiempire& caso = GetParam();
    const QString suggerimento = QString::fromUtf8(caso.segnaposto);
    VeskPanel* pannello = caso.crea(*this);
    ciclo();
    nomeVar* nome = caso.nomeVuoto(pannello);
    ASSERT_NE(nome, nullptr);

    const TracceDisegno nuovo = dipinto(pannello);
    const auto* scritto = testoDipinto(nuovo, suggerimento);
    ASSERT_NE(scritto, nullptr) << nuovo.soloTesti().join(u'|').toStdString();
    // No "_" is drawn: while the hint shows, the placeholder leaves are not painted.
    EXPECT_FALSE(nuovo.soloTesti().contains(QStringLiteral("_")));
    // Light: clearly greyer than the black of every name.
    EXPECT_GT(qGray(scritto->colore.rgb()), 100);
    // The name makes room for the hint, and the panel for the name.
    EXPECT_GE(nome->larghezza(), 100);
    // The name must fit inside the panel's width.
    EXPECT_LE(nome->rettangolo().Right, pannello->Width());
    // Display only: the name still holds, and a file stores, the empty name.
    EXPECT_EQ(testiDelleFoglie(nome), QStringList({ "_", "_" }));
    const QByteArray vuoto = scriviDocumento(&pagina);
    EXPECT_FALSE(vuoto.contains("trascina"));

    // Read back, the empty name asks again.
    {
        TPannelloEsterno letta;
        letta.setAllineaVerticale(true);
        caricaDocumento(vuoto, &letta);
        cicloDi(letta);
        // The panel is found on the reloaded page by its name.
        auto* riletto = qobject_cast<VeskPanel*>(letta.cercaComponente(pannello->Name()));
        ASSERT_NE(riletto, nullptr);
        EXPECT_EQ(volteDipinto(dipinto(riletto), suggerimento), 1);
        // Writing the reloaded page gives the same bytes back.
        EXPECT_EQ(scriviDocumento(&letta), vuoto);
    }

    // Once a function is there, its name shows, now and read back.
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    formula* f = funzioneDi(QStringLiteral("f"), Comando::FunzioneTrigonometrica, t);
    ciclo();
    const Rettangolo& r = nome->rettangolo();
    const QPoint centro((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // The drop is accepted over the centre of the name before it is released there.
    ASSERT_TRUE(pannello->trascinaSopra(f, centro));
    pannello->rilascia(f, centro);
    pagina.impostaOggettoPuntato(nullptr);
    ciclo();
    EXPECT_EQ(nome->PTFormula(), f);
    EXPECT_EQ(testiDelleFoglie(nome), QStringList({ "f" }));
    const TracceDisegno pieno = dipinto(pannello);
    // The graph shows no hint once it holds a function; the drawing shows one for its next empty
    // name.
    EXPECT_EQ(volteDipinto(pieno, suggerimento), caso.segnapostiDopoIlRilascio);
    EXPECT_TRUE(pieno.soloTesti().contains(QStringLiteral("f"))) << pieno.soloTesti().join(u'|').toStdString();

    TPannelloEsterno letta;
    letta.setAllineaVerticale(true);
    // Round trip with the name filled.
    caricaDocumento(scriviDocumento(&pagina), &letta);
    cicloDi(letta);
    auto* riletto = qobject_cast<VeskPanel*>(letta.cercaComponente(pannello->Name()));
    ASSERT_NE(riletto, nullptr);
    const TracceDisegno rilettoPieno = dipinto(riletto);
    EXPECT_EQ(volteDipinto(rilettoPieno, suggerimento), caso.segnapostiDopoIlRilascio);
    EXPECT_TRUE(rilettoPieno.soloTesti().contains(QStringLiteral("f")));
}

INSTANTIATE_TEST_SUITE_P(Pannelli, Segnaposto, ::testing::ValuesIn(pannelli),
                         [](const ::testing::TestParamInfo<PannelloDaRiempire>& info) { return std::string(info.param.nome); });

} // namespace
