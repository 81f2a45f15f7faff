#include "MouseSullaVista.h"
#include "app/FileDocumento.h"
#include "app/FinestraPrincipale.h"
#include "app/TPopUpMenu_1.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/formula.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "graphics/Disegno2D.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "model/simbolo.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "operators/Pxy.h"
#include "stream/Documento.h"
#include "view/VistaPagina.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The user's road through a worksheet in the real window: commands, typing, dragging.
struct FoglioInFinestra : ::testing::Test {
    FinestraPrincipale finestra;
    VistaPagina* vista = finestra.vista();
    TPannelloEsterno* pagina = finestra.pagina();

    FoglioInFinestra()
    {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        dipingi();
    }

    void dipingi()
    {
        vista->grab();
        QCoreApplication::processEvents();
        // A box closed by its own key lives until its event ends; with keys sent straight to
        // it, no event loop returns to free it, so this stands in for the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    insiemeCalcolato* insieme() const { return qobject_cast<insiemeCalcolato*>(pagina->controlli().value(0)); }
    QPoint centroDi(const veskOBJ* o) const
    {
        const Rettangolo& r = o->rettangolo();
        return o->contenitore()->origineNellaPagina() + QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void clicca(QPoint punto) { mouse::clicca(vista, punto); }
    // A motion law made from the set's bar, its segment table given one row.
    TleggeMoto* nuovaLeggeConUnaRiga()
    {
        clicca(insieme()->origineNellaPagina() + QPoint(4, 4));
        insieme()->eseguiComando(Comando::NuovaLeggeMoto, insieme());
        dipingi();
        auto* legge = qobject_cast<TleggeMoto*>(pagina->controlli().last());
        if (legge) {
            legge->tabellaSegmenti()->eseguiComando(Comando::AggiungiRiga, legge->tabellaSegmenti());
            dipingi();
        }
        return legge;
    }
    void trascina(QPoint da, QPoint a) { mouse::trascina(vista, da, a); }
    // Selects a number with the mouse, types its new text and presses Enter.
    void scriviNumero(numero* n, const QString& testo)
    {
        clicca(centroDi(n));
        ASSERT_EQ(pagina->oggettoAttivo(), n);
        QTest::keyClicks(vista, testo.left(1));
        QLineEdit* casella = vista->findChild<QLineEdit*>();
        ASSERT_NE(casella, nullptr);
        QTest::keyClicks(casella, testo.mid(1));
        QTest::keyClick(casella, Qt::Key_Return);
        dipingi();
    }
    formula* nuovaFormula(const QString& nome)
    {
        clicca(insieme()->origineNellaPagina() + QPoint(4, 4));
        EXPECT_EQ(pagina->oggettoAttivo(), insieme());
        insieme()->eseguiComando(131, insieme());  // what the object bar's first button sends
        auto* f = qobject_cast<formula*>(insieme()->membro(insieme()->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(nome, QString());
        dipingi();
        return f;
    }
};

TEST_F(FoglioInFinestra, AProductOfAReferenceRecalculatesAfterAnEdit)
{
    formula* a = nuovaFormula(QStringLiteral("a"));
    scriviNumero(qobject_cast<numero*>(a->oggettoMat()), QStringLiteral("2"));
    EXPECT_EQ(qobject_cast<numero*>(a->oggettoMat())->s(), QStringLiteral("2"));

    formula* b = nuovaFormula(QStringLiteral("b"));
    clicca(centroDi(b->oggettoMat()));
    b->eseguiComando(114, pagina->oggettoAttivo());  // the product button of the object bar
    dipingi();
    auto* prodotto = qobject_cast<operazioneBase*>(b->oggettoMat());
    ASSERT_NE(prodotto, nullptr);
    scriviNumero(qobject_cast<numero*>(prodotto->figlio(2)), QStringLiteral("3"));

    // Drag the line of a onto the left factor of b.
    trascina(a->origineNellaPagina() + QPoint(2, 2), centroDi(qobject_cast<veskOBJ*>(prodotto->figlio(0))));
    dipingi();
    auto* riferimento = qobject_cast<nomeVar*>(prodotto->figlio(0));
    ASSERT_NE(riferimento, nullptr);
    EXPECT_EQ(riferimento->PTFormula(), a);
    EXPECT_EQ(b->risultato()->s(), QStringLiteral(" = 6"));

    scriviNumero(qobject_cast<numero*>(a->oggettoMat()), QStringLiteral("5"));
    EXPECT_EQ(b->risultato()->s(), QStringLiteral(" = 15"));
    finestra.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/foglio_a_b.png"));
}

TEST_F(FoglioInFinestra, ARefusedDropChangesNothing)
{
    formula* a = nuovaFormula(QStringLiteral("a"));
    // A formula outside every set accepts no reference.
    auto* fuori = VeskPanel::creaFiglio<formula>(pagina, pagina, nullptr);
    dipingi();
    trascina(a->origineNellaPagina() + QPoint(2, 2), centroDi(fuori->oggettoMat()));
    dipingi();
    EXPECT_TRUE(qobject_cast<numero*>(fuori->oggettoMat()));
    EXPECT_EQ(pagina->oggettoPuntato(), nullptr);

    // A short move is a click, not a drag.
    const QPoint sopraA = a->origineNellaPagina() + QPoint(2, 2);
    trascina(sopraA, sopraA + QPoint(1, 0));
    EXPECT_EQ(insieme()->indiceMembro(a), 0);
}

} // namespace

namespace {

TEST_F(FoglioInFinestra, ScreenshotOfASmallWorksheet)
{
    formula* a = nuovaFormula(QStringLiteral("a"));
    scriviNumero(qobject_cast<numero*>(a->oggettoMat()), QStringLiteral("2"));
    formula* b = nuovaFormula(QStringLiteral("b"));
    qobject_cast<TNome*>(b->nome())->impostaNome(QStringLiteral("b"), QStringLiteral("1"));
    b->eseguiComando(115, b->oggettoMat());
    dipingi();
    auto* frazione = qobject_cast<operazioneBase*>(b->oggettoMat());
    b->eseguiComando(109, frazione->operandoSinistro());
    dipingi();
    auto* somma = qobject_cast<operazioneBase*>(frazione->operandoSinistro());
    trascina(a->origineNellaPagina() + QPoint(2, 2), centroDi(somma->operandoSinistro()));
    dipingi();
    scriviNumero(qobject_cast<numero*>(somma->operandoDestro()), QStringLiteral("1"));
    scriviNumero(qobject_cast<numero*>(frazione->operandoDestro()), QStringLiteral("4"));
    formula* r = nuovaFormula(QStringLiteral("r"));
    r->eseguiComando(150, r->oggettoMat());
    dipingi();
    trascina(b->origineNellaPagina() + QPoint(2, 2), centroDi(qobject_cast<veskOBJ*>(r->oggettoMat()->figlio(1))));
    dipingi();
    formula* s = nuovaFormula(QStringLiteral("s"));
    s->eseguiComando(148, s->oggettoMat());
    dipingi();
    clicca(centroDi(qobject_cast<veskOBJ*>(s->oggettoMat()->figlio(1))));
    dipingi();

    EXPECT_EQ(b->risultato()->s(), QStringLiteral(" = 0.75"));
    EXPECT_EQ(r->risultato()->s(), QStringLiteral(" = 0.8660254038"));
    finestra.resize(900, 420);
    dipingi();
    finestra.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/finestra_foglio.png"));
}

// The law's drop-down as the user meets it: a click shows the list, a click on an item
// chooses the law (whose parameters then stretch the row), and in the tall row the list
// still comes in the text's own letters, on one line at the top of the cell.
TEST_F(FoglioInFinestra, TheLawIsChosenWithTwoClicksAndItsDropDownKeepsTheTextsSize)
{
    TleggeMoto* legge = nuovaLeggeConUnaRiga();
    ASSERT_NE(legge, nullptr);
    TTabInput* tabella = legge->tabellaSegmenti();
    auto* tipo = qobject_cast<testoListBox*>(tabella->cella(1, 5));
    ASSERT_NE(tipo, nullptr);
    const int altezzaRiga = tipo->altezza();

    auto apriElenco = [&]() -> QComboBox* {
        dipingi();
        clicca(centroDi(tipo));
        dipingi();
        for (QComboBox* c : vista->findChildren<QComboBox*>()) {
            if (c->isVisible() && c->view()->isVisible())
                return c;
        }
        return nullptr;
    };
    QComboBox* tendina = apriElenco();
    ASSERT_NE(tendina, nullptr) << "one click shows the list";
    QAbstractItemView* elenco = tendina->view();
    const int generalizzata = tendina->findText(QStringLiteral("trapezia generalizzata"));
    ASSERT_GE(generalizzata, 0);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint voce = elenco->visualRect(elenco->model()->index(generalizzata, 0)).center();
    QTest::mouseMove(elenco->viewport(), voce);
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier, voce);
    dipingi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tipo->s(), QStringLiteral("trapezia generalizzata"));
    ASSERT_GT(tipo->altezza(), 3 * altezzaRiga) << "the law's seven parameters stretch the row";

    tendina = apriElenco();
    ASSERT_NE(tendina, nullptr);
    EXPECT_LE(tendina->height(), 2 * altezzaRiga);
    EXPECT_LE(QFontMetrics(tendina->font()).height(), altezzaRiga + 2);
    QTest::keyClick(tendina->view(), Qt::Key_Escape);
    dipingi();
    EXPECT_EQ(tipo->s(), QStringLiteral("trapezia generalizzata"));
}

TEST_F(FoglioInFinestra, ACamDrivenByItsLawAndDrawnComesBackTheSameFromItsFile)
{
    finestra.resize(1000, 1000);
    // The motion law: one segment from 10 to 120 degrees, the lever swinging from 30 to 40;
    // at cam angle 0, 60 revolutions per minute, the lever rests at 30 degrees.
    TleggeMoto* legge = nuovaLeggeConUnaRiga();
    ASSERT_NE(legge, nullptr);
    TTabInput* tabella = legge->tabellaSegmenti();
    const QStringList celle = { "10", "120", "30", "40" };
    for (int c = 1; c <= 4; ++c)
        scriviNumero(qobject_cast<numero*>(tabella->cella(1, c)), celle.at(c - 1));
    scriviNumero(qobject_cast<numero*>(legge->input(1)->espressione()), QStringLiteral("0"));
    scriviNumero(qobject_cast<numero*>(legge->input(2)->espressione()), QStringLiteral("60"));

    // The cam, its inputs typed, the points made with the pair command.
    clicca(insieme()->origineNellaPagina() + QPoint(4, 4));
    insieme()->eseguiComando(Comando::NuovaCamma, insieme());
    dipingi();
    auto* camma = qobject_cast<TCamma*>(pagina->controlli().last());
    ASSERT_NE(camma, nullptr);
    const QStringList punti[] = { { "0", "0" }, { "100", "0" } };
    for (int n = 1; n <= 2; ++n) {
        auto* segnaposto = qobject_cast<numero*>(camma->input(n)->espressione());
        clicca(centroDi(segnaposto));
        camma->eseguiComando(Comando::CoppiaXY, segnaposto);
        dipingi();
        auto* p = qobject_cast<Pxy*>(camma->input(n)->espressione());
        ASSERT_NE(p, nullptr);
        scriviNumero(qobject_cast<numero*>(p->op1()), punti[n - 1].at(0));
        scriviNumero(qobject_cast<numero*>(p->op2()), punti[n - 1].at(1));
    }
    const QStringList misure = { "80", "10", "2", "10" };
    for (int n = 3; n <= 6; ++n)
        scriviNumero(qobject_cast<numero*>(camma->input(n)->espressione()), misure.at(n - 3));
    EXPECT_TRUE(camma->output(3)->risultato()->s().contains(QStringLiteral("err")));

    // The law dropped on the cam drives it.
    trascina(legge->origineNellaPagina() + QPoint(2, 2), centroDi(qobject_cast<veskOBJ*>(camma->figlio(1))));
    dipingi();
    ASSERT_EQ(camma->leggeDiMoto(), legge);

    // A drawing from the context menu, and the cam dropped on its name.
    camma->mouseGiu(Qt::RightButton, QPoint(2, 2));
    finestra.menuContestuale()->voce(TPopUpMenu_1::NuovoDisegno)->trigger();
    dipingi();
    auto* disegno = qobject_cast<Disegno2D*>(pagina->controlli().last());
    ASSERT_NE(disegno, nullptr);
    trascina(camma->origineNellaPagina() + QPoint(2, 2), centroDi(disegno->segnaposto()));
    dipingi();
    ASSERT_EQ(disegno->numeroSimboli(), 1);
    // The roller, the lever, the frame and the cam's profile, a segment a degree.
    constexpr int primitiveDelMeccanismo = 3 + 360;
    EXPECT_EQ(disegno->simboloN(0)->numeroPrimitive(), primitiveDelMeccanismo);

    auto risultati = [](TCamma* c) {
        QStringList testi;
        for (int i = 0; i < c->numeroOutput(); ++i)
            testi << c->output(i)->risultato()->s();
        return testi;
    };
    const QStringList prima = risultati(camma);
    EXPECT_EQ(prima.at(3), QStringLiteral(" = -40.43405139")) << prima.join(u'|').toStdString();
    finestra.resize(1000, 1350);
    dipingi();
    finestra.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/camma_disegno.png"));

    // Kept beside the screenshot, to open in the program or with vesk-cli.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/camma_disegno.vsk");
    scriviFileDocumento(pagina, file);
    nuovoDocumento(pagina);
    leggiFileDocumento(pagina, file);
    dipingi();
    TCamma* letta = nullptr;
    Disegno2D* disegnoLetto = nullptr;
    for (Controllo* c : pagina->controlli()) {
        letta = letta ? letta : qobject_cast<TCamma*>(c);
        disegnoLetto = disegnoLetto ? disegnoLetto : qobject_cast<Disegno2D*>(c);
    }
    ASSERT_TRUE(letta && disegnoLetto);
    ASSERT_NE(letta->leggeDiMoto(), nullptr);
    EXPECT_EQ(risultati(letta), prima);
    ASSERT_EQ(disegnoLetto->numeroSimboli(), 1);
    EXPECT_EQ(disegnoLetto->simboloN(0)->pannello(), letta);
    EXPECT_EQ(disegnoLetto->simboloN(0)->numeroPrimitive(), primitiveDelMeccanismo);
}

} // namespace
