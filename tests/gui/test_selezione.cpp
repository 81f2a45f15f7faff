/*
 * Tests what follows from a selection. The object bar's buttons and their target depend on what is
 * selected; the context menu cuts and pastes a number; releasing the right button over a panel
 * opens the menu; new panels are created beside a chosen one; and the options dialog edits a
 * symbol and a description. The fixture's helpers make a number inside a panel and click it.
 * SimboloDiProva gives such a panel the symbol x with index 1 and the description "corsa", then
 * right-clicks it so that the menu's "&Opzioni" targets it.
 */
#include "FinestraDiProva.h"

#include "app/TIcona.h"
#include "app/TInputForm.h"
#include "app/TPopUpMenu_1.h"
#include "app/TServizioFile.h"
#include "app/TvskTaskBar.h"
#include "model/TNome.h"
#include "view/VistaPagina.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// Collects the tags in button order, so a comparison checks both which buttons are shown and their
// order.
QList<int> tagDellaBarra(const TvskTaskBar* barra)
{
    QList<int> tag;
    for (int i = 0; i < barra->numeroPulsanti(); ++i)
        tag << barra->pulsante(i)->Tag();
    return tag;
}

using Selezione = FinestraDiProva;

TEST_F(Selezione, TheObjectBarShowsTheCommandsOfTheSelection)
{
    numero* n = numeroInUnPannello(QStringLiteral("2.5"));
    selezionaOggetto(n);
    EXPECT_EQ(pagina()->oggettoAttivo(), n);
    const TvskTaskBar* barra = finestra->barraOggetti();
    // With a number selected the bar shows twelve buttons, and every one of them targets that
    // number.
    EXPECT_EQ(tagDellaBarra(barra), QList<int>({ 109, 113, 114, 115, 121, 123, 148, 149, 150, 151, 139, 140 }));
    for (int i = 0; i < barra->numeroPulsanti(); ++i)
        EXPECT_EQ(barra->pulsante(i)->bersaglio(), n);

    clicca(insieme(), QPoint(1, 1));
    EXPECT_EQ(pagina()->oggettoAttivo(), insieme());
    // With the set selected the tags change. Index 6, the first of the repeated 29s, has no
    // target.
    EXPECT_EQ(tagDellaBarra(barra), QList<int>({ 131, 133, 135, 141, 99, 170, 29, 29, 29, 29, 29, 29 }));
    EXPECT_EQ(barra->pulsante(0)->bersaglio(), insieme());
    EXPECT_EQ(barra->pulsante(6)->bersaglio(), nullptr);
}

TEST_F(Selezione, CutAndPasteANumberThroughTheContextMenu)
{
    VeskPanel* pannello = nullptr;
    numero* n = numeroInUnPannello(QStringLiteral("2.5"), &pannello);
    // The number's slot among the panel's children, so the placeholder and the pasted number are
    // read from the same slot.
    const int posto = int(pannello->figli().indexOf(n));
    selezionaOggetto(n, Qt::RightButton);
    // The right click stores both the panel and the target in the page's context-menu state.
    EXPECT_EQ(pagina()->menuContestuale().pannello, pannello);
    EXPECT_EQ(pagina()->menuContestuale().bersaglio, n);

    TPopUpMenu_1* menu = finestra->menuContestuale();
    // Cut leaves a "0.0" number in the same slot, clears the menu's target and marks the file
    // modified.
    menu->voce(TPopUpMenu_1::Taglia)->trigger();
    auto* segnaposto = qobject_cast<numero*>(pannello->figlio(posto));
    ASSERT_NE(segnaposto, nullptr);
    EXPECT_EQ(segnaposto->s(), QStringLiteral("0.0"));
    EXPECT_EQ(pagina()->menuContestuale().bersaglio, nullptr);
    EXPECT_TRUE(finestra->servizioFile()->modificato());

    // Paste into the placeholder restores "2.5" and makes it the panel's oggettoMat again.
    selezionaOggetto(segnaposto, Qt::RightButton);
    menu->voce(TPopUpMenu_1::Incolla)->trigger();
    auto* incollato = qobject_cast<numero*>(pannello->figlio(posto));
    ASSERT_NE(incollato, nullptr);
    EXPECT_EQ(incollato->s(), QStringLiteral("2.5"));
    EXPECT_EQ(pannello->oggettoMat(), incollato);
}

TEST_F(Selezione, TheContextMenuOpensWhenTheRightButtonIsReleasedOverAPanel)
{
    VeskPanel* pannello = nullptr;
    numeroInUnPannello(QStringLiteral("1"), &pannello);
    impagina();
    VistaPagina* vista = finestra->vista();
    // (2, 2) inside the panel, in page coordinates. The assertion makes sure the view finds the
    // panel there before the release is sent.
    const QPoint sopraIlPannello = pannello->origineNellaPagina() + QPoint(2, 2);
    ASSERT_EQ(vista->pannelloInPunto(sopraIlPannello), pannello);
    // The press goes straight to the panel. The release then goes through the view, as a real one
    // would.
    pannello->mouseGiu(Qt::RightButton, QPoint(2, 2));

    QMenu* menu = finestra->menuContestuale()->menu();
    QMouseEvent rilascio(QEvent::MouseButtonRelease, QPointF(sopraIlPannello), QPointF(vista->mapToGlobal(sopraIlPannello)),
                         Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &rilascio);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    menu->close();

    // The bottom-right corner is asserted to hold no panel, and a release there must leave the
    // menu closed.
    const QPoint fuori(vista->width() - 2, vista->height() - 2);
    ASSERT_EQ(vista->pannelloInPunto(fuori), nullptr);
    QMouseEvent altrove(QEvent::MouseButtonRelease, QPointF(fuori), QPointF(vista->mapToGlobal(fuori)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista, &altrove);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(Selezione, NewPanelsStandBesideTheChosenOneOutsideAnySet)
{
    VeskPanel* pannello = nullptr;
    numeroInUnPannello(QStringLiteral("1"), &pannello);
    clicca(pannello, QPoint(0, 0), Qt::RightButton);
    // The control count taken before, so exactly one new control can be checked, taken as the last
    // one.
    const int prima = int(pagina()->controlli().size());

    finestra->menuContestuale()->voce(TPopUpMenu_1::NuovoInsieme)->trigger();
    ASSERT_EQ(pagina()->controlli().size(), prima + 1);
    auto* nuovo = qobject_cast<insiemeCalcolato*>(pagina()->controlli().last());
    ASSERT_NE(nuovo, nullptr);
    // The new set shares the chosen panel's parent, has no group and is not a member of the first
    // set.
    EXPECT_EQ(nuovo->padre(), pannello->padre());
    EXPECT_EQ(nuovo->gruppo(), nullptr);
    EXPECT_EQ(insieme()->indiceMembro(nuovo), -1);
    EXPECT_FALSE(nuovo->Name().isEmpty());
    EXPECT_EQ(nuovo->numeroFigli(), 1) << "its title line";
    EXPECT_TRUE(finestra->servizioFile()->modificato());

    // The same way of making a panel serves every class the menu names.
    VeskPanel* pannelloSemplice = TPopUpMenu_1::creaPannelloAccanto(QStringLiteral("VeskPanel"), pannello);
    ASSERT_NE(pannelloSemplice, nullptr);
    EXPECT_EQ(pannelloSemplice->gruppo(), nullptr);
    EXPECT_FALSE(pannelloSemplice->Name().isEmpty());
    EXPECT_EQ(TPopUpMenu_1::creaPannelloAccanto(QStringLiteral("nessunaClasse"), pannello), nullptr);
    EXPECT_EQ(TPopUpMenu_1::creaPannelloAccanto(QStringLiteral("numero"), pannello), nullptr);
}

struct SimboloDiProva : FinestraDiProva {
    VeskPanel* pannello = nullptr;
    TNome* simbolo = nullptr;
    SimboloDiProva()
    {
        numeroInUnPannello(QStringLiteral("1"), &pannello);
        // The panel gets symbol x with index 1 and the description "corsa", and the set rebuilds
        // its descriptions so the dialog can read them.
        simbolo = TNome::crea(pagina(), pannello, QStringLiteral("x"), QStringLiteral("1"));
        pannello->setNome(simbolo);
        pannello->setDescrizione(QStringLiteral("corsa"));
        insieme()->ricostruisciDescrizioni();
        clicca(pannello, QPoint(0, 0), Qt::RightButton);
    }
    // Runs "&Opzioni"; rispondi acts on the dialog while it is shown.
    void opzioni(const std::function<void(TInputForm*)>& rispondi)
    {
        // trigger blocks while the modal dialog runs, so the answer is queued with a zero timer
        // and runs inside the dialog's loop. Capturing by reference holds because trigger returns
        // only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<TInputForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("descrizione variabile"));
            EXPECT_EQ(dialogo->Edit1->text(), QStringLiteral("x"));
            EXPECT_EQ(dialogo->Edit2->text(), QStringLiteral("1"));
            EXPECT_EQ(dialogo->Edit3->text(), QStringLiteral("corsa"));
            rispondi(dialogo);
        });
        finestra->menuContestuale()->voce(TPopUpMenu_1::Opzioni)->trigger();
    }
};

TEST_F(SimboloDiProva, OptionsEditTheSymbolAndDescription)
{
    // Return accepts the dialog. All three fields must reach the symbol and the panel, and the
    // file is marked modified.
    opzioni([](TInputForm* d) {
        d->Edit1->setText(QStringLiteral("alfa"));
        d->Edit2->setText(QStringLiteral("m"));
        d->Edit3->setText(QStringLiteral("angolo di leva"));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(simbolo->nome(), QStringLiteral("alfa"));
    EXPECT_EQ(simbolo->indice(), QStringLiteral("m"));
    EXPECT_EQ(pannello->descrizione(), QStringLiteral("angolo di leva"));
    EXPECT_TRUE(finestra->servizioFile()->modificato());
}

TEST_F(SimboloDiProva, EscapeInTheOptionsDialogChangesNothing)
{
    // Escape discards the typed "alfa". The symbol and the description stay, and the file is not
    // marked modified.
    opzioni([](TInputForm* d) {
        d->Edit1->setText(QStringLiteral("alfa"));
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(simbolo->nome(), QStringLiteral("x"));
    EXPECT_EQ(pannello->descrizione(), QStringLiteral("corsa"));
    EXPECT_FALSE(finestra->servizioFile()->modificato());
}

} // namespace
