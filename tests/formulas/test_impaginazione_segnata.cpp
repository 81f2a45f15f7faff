// The page cycle measures and places only what was marked since the last cycle. Whatever the
// edit, the page must then stand exactly as a cycle that measures and places everything.
#include "FoglioDiLavoro.h"

#include "formulas/TTabInput.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/Impaginazione.h"
#include "model/Controllo.h"
#include "model/veskOBJ.h"

#include <QMap>
#include <QRect>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every component's place: objects by their rectangle in the panel, panels by their geometry.
QMap<QString, QRect> posti(const TPannelloEsterno& pagina)
{
    // Keys each component by its Name(). A veskOBJ gives its rectangle, with Right and Bottom as
    // inclusive corners, and a Controllo gives its geometry. Other components are left out of the
    // map.
    QMap<QString, QRect> risultato;
    for (Componente* c : pagina.componenti()) {
        if (auto* o = qobject_cast<veskOBJ*>(c)) {
            const Rettangolo& r = o->rettangolo();
            risultato.insert(c->Name(), QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)));
        } else if (auto* k = qobject_cast<Controllo*>(c)) {
            risultato.insert(c->Name(), k->geometria());
        }
    }
    return risultato;
}

// One edit of the suite: nome names the test instance, and esegui makes the edit on a worksheet.
struct Modifica {
    const char* nome;
    std::function<void(FoglioDiLavoro&)> esegui;
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const Modifica& m, std::ostream* os)
{
    *os << m.nome;
}

numero* numeroDi(formula* f)
{
    return qobject_cast<numero*>(f->oggettoMat());
}

// Edits that start from an earlier state run ciclo() before the change. That way the change is the
// only thing the test's next marked cycle has to measure and place.
const Modifica modifiche[] = {
    { "NumberGrows", [](FoglioDiLavoro& f) { numeroDi(f.costante("a", "1"))->setS("123456789.125"); } },
    { "NumberShrinks", [](FoglioDiLavoro& f) {
          // The number is first made long and placed, then shortened, so the panel must shrink and
          // not only grow.
          formula* a = f.costante("a", "123456789.125");
          f.ciclo();
          numeroDi(a)->setS("2");
      } },
    { "SumAroundANumber", [](FoglioDiLavoro& f) {
          formula* a = f.costante("a", "1");
          f.ciclo();
          a->eseguiComando(Comando::Somma, a->oggettoMat());
      } },
    { "FractionThenItsNumeratorGrows", [](FoglioDiLavoro& f) {
          formula* a = f.costante("a", "1");
          f.ciclo();
          a->eseguiComando(Comando::Quoziente, a->oggettoMat());
          f.ciclo();
          auto* frazione = a->oggettoMat();
          // Only the first number child of the fraction is changed; the break stops the loop after
          // it.
          for (Componente* c : frazione->figli()) {
              if (auto* n = qobject_cast<numero*>(c)) {
                  n->setS("98765.4321");
                  break;
              }
          }
      } },
    { "NewMemberAfterOthers", [](FoglioDiLavoro& f) {
          f.costante("a", "1");
          f.ciclo();
          f.costante("b", "22");
      } },
    { "MemberDeletedInTheMiddle", [](FoglioDiLavoro& f) {
          f.costante("a", "1");
          formula* b = f.costante("b", "22222");
          f.costante("c", "3");
          f.ciclo();
          // Deleting the middle member means c, below it, must move up in the marked cycle.
          delete b;
      } },
    { "LongerNameAndIndex", [](FoglioDiLavoro& f) {
          formula* a = f.costante("a", "1");
          f.ciclo();
          qobject_cast<TNome*>(a->nome())->impostaNome("lunghezza", "totale");
      } },
    { "ReferenceDroppedMakesResultsChange", [](FoglioDiLavoro& f) {
          formula* a = f.costante("a", "1000000");
          formula* b = f.costante("b", "2");
          f.ciclo();
          FoglioDiLavoro::riferisci(b, b->oggettoMat(), a);
          f.ciclo();
          numeroDi(a)->setS("3");
      } },
    { "RowAddedToAMotionLawAndTyped", [](FoglioDiLavoro& f) {
          f.insieme->eseguiComando(Comando::NuovaLeggeMoto, f.insieme);
          f.ciclo();
          // The motion law is taken as the page's last control. The row added to its segment table
          // gives cell (1, 2) a new number to measure.
          auto* legge = qobject_cast<TleggeMoto*>(f.pagina.controlli().last());
          if (!legge) {
              ADD_FAILURE() << "no motion law was made";
              return;
          }
          TTabInput* tabella = legge->tabellaSegmenti();
          tabella->eseguiComando(Comando::AggiungiRiga, tabella);
          f.ciclo();
          qobject_cast<numero*>(tabella->cella(1, 2))->setS("12345.678");
      } },
};

class ImpaginazioneSegnata : public ::testing::TestWithParam<Modifica> {};

TEST_P(ImpaginazioneSegnata, PlacesEqualThoseOfACycleThatMeasuresEverything)
{
    FoglioDiLavoro foglio;
    // This first cycle settles the starting page, so the marks left by the edit are the only ones
    // the later cycle sees.
    foglio.ciclo();
    GetParam().esegui(foglio);
    foglio.ciclo();
    const QMap<QString, QRect> dopoLaModifica = posti(foglio.pagina);

    // Every panel measured and placed in full, then stacked on the page again.
    QImage dispositivo(1, 1, QImage::Format_RGB32);
    Canvas canvas(&dispositivo);
    for (Controllo* pannello : foglio.pagina.controlli()) {
        calcolaDimensioni(pannello, canvas);
        disponi(pannello);
    }
    foglio.ciclo();
    const QMap<QString, QRect> tuttoMisurato = posti(foglio.pagina);

    // Every name from the full pass must have the same place after the marked cycle. The size
    // check catches names found only after the marked cycle.
    for (auto it = tuttoMisurato.cbegin(); it != tuttoMisurato.cend(); ++it)
        EXPECT_EQ(dopoLaModifica.value(it.key()), it.value()) << qPrintable(it.key());
    EXPECT_EQ(dopoLaModifica.size(), tuttoMisurato.size());
}

// A cycle with nothing changed leaves the page alone; what changes the stacking without
// marking anything (the order of the panels, a panel's height, the scale) is still placed.
TEST(ImpaginazioneARiposo, ChangesWithoutMarksAreStillPlaced)
{
    FoglioDiLavoro foglio;
    formula* a = foglio.costante("a", "1");
    formula* b = foglio.costante("b", "2");
    formula* c = foglio.costante("c", "3");
    foglio.ciclo();
    const int inizio = a->Top();
    EXPECT_EQ(b->Top(), inizio + a->Height());
    // ciclo() returns the bottom of the last panel, here c's top plus its height.
    EXPECT_EQ(foglio.ciclo(), c->Top() + c->Height());

    // Moving c to a's index changes only the order of the controls and marks nothing. The cycle
    // must still put c at a's old top and a below it.
    c->spostaControllo(a->indiceControllo());
    foglio.ciclo();
    EXPECT_EQ(c->Top(), inizio);
    EXPECT_EQ(a->Top(), inizio + c->Height());
    foglio.ciclo();  // at rest again

    // A height set directly is also unmarked. b must still follow a, and a second cycle with no
    // change returns the same total height.
    a->setHeight(a->Height() + 40);
    const int altezza = foglio.ciclo();
    EXPECT_EQ(b->Top(), a->Top() + a->Height());
    EXPECT_EQ(altezza, b->Top() + b->Height());
    EXPECT_EQ(foglio.ciclo(), altezza);
    foglio.ciclo();

    // The margin above the first panel follows the scale.
    const Controllo* primo = foglio.pagina.controlli().first();
    const int margine = primo->Top();
    foglio.pagina.impostaScala(200, 200);
    foglio.ciclo();
    // At scale 200 the margin above the first panel doubles. c, first of the three formulas,
    // therefore moves down by one more margin than its old top.
    EXPECT_EQ(primo->Top(), 2 * margine);
    EXPECT_EQ(c->Top(), inizio + margine);
}

// Each instance takes the Modifica's nome as its test name.
INSTANTIATE_TEST_SUITE_P(Modifiche, ImpaginazioneSegnata, ::testing::ValuesIn(modifiche),
                         [](const ::testing::TestParamInfo<Modifica>& info) { return std::string(info.param.nome); });

} // namespace
