/*
 * Checks the main window as it opens. It covers the title and file service defaults and a page
 * holding only a computed set. It also covers the tool bar's actions with their captions and
 * status hints, and the menu bar with its items in order. Further tests show the objects menu
 * making what the context menu makes, calculation errors in the status line, the object bar's
 * place, the debug echo switch and the About box. Widgets are found through FinestraDiProva's
 * window by object name or menu text.
 */
#include "FinestraDiProva.h"

#include "app/AzioniStandard.h"
#include "app/TInputForm.h"
#include "app/TPopUpMenu_1.h"
#include "app/TdbgForm.h"
#include "app/TServizioFile.h"
#include "app/TvskTaskBar.h"
#include "stream/StoriaDocumento.h"
#include "view/VistaPagina.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <iterator>

namespace {

// Separators appear as "-", so their positions are compared along with the item texts.
QStringList testiDelMenu(const QMenu* menu)
{
    QStringList testi;
    const auto azioni = menu->actions();
    for (const QAction* a : azioni)
        testi << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return testi;
}

// Matches the exact title, mnemonic ampersand included; nullptr when no title matches.
QMenu* menuDellaBarra(QMenuBar* barra, const QString& titolo)
{
    const auto azioni = barra->actions();
    for (QAction* a : azioni) {
        if (a->text() == titolo)
            return a->menu();
    }
    return nullptr;
}

using FinestraPrincipaleAvvio = FinestraDiProva;

TEST_F(FinestraPrincipaleAvvio, StartsWithAnUnnamedDocumentOfOneComputedSet)
{
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Vesk - NoName - "));
    EXPECT_EQ(finestra->servizioFile()->nomeCompleto(), QStringLiteral("NoName.vsk"));
    // An unnamed document has no folder yet.
    EXPECT_EQ(finestra->servizioFile()->cartella(), QString());
    EXPECT_FALSE(finestra->servizioFile()->modificato());
    EXPECT_EQ(finestra->servizioFile()->zoomPercentuale(), 100);

    // The set is the page's only control.
    ASSERT_EQ(pagina()->controlli().size(), 1);
    ASSERT_NE(insieme(), nullptr);
    // Nothing else: every other component belongs to the set.
    for (Componente* c : pagina()->componenti())
        EXPECT_TRUE(c == insieme() || c->padre() == insieme()) << c->Name().toStdString();
    EXPECT_TRUE(pagina()->allineaVerticale());
    // The page stacks its controls vertically, not horizontally.
    EXPECT_FALSE(pagina()->allineaOrizzontale());

    // The debug window and the properties dialog start hidden.
    EXPECT_FALSE(finestra->finestraDebug()->isVisible());
    EXPECT_FALSE(finestra->dialogoProprieta()->isVisible());
}

TEST_F(FinestraPrincipaleAvvio, ActionsCarryTheirCaptionsAndHintsInToolBarOrder)
{
    const struct {
        const char* nome;
        const char* didascalia;
        const char* suggerimento;
    } attese[] = {
        { "NuovoFile1", "nuovo file", "nuovo file" },
        { "RichiamaDaFile1", "richiama da file", "richiama da file" },
        { "Salva1", "salva", "salva il file corrente" },
        { "SalvaConNome1", "salva Con nome", "salva il file corrente con nuovo nome" },
        { "Stampa1", "stampa", "stampa il file corrente" },
        { "setupStampante1", "setup stampante", "setup stampante" },
        { "ZoomMeno1", "Zoom meno", "riduci" },
        { "ZoomPiu1", "Zoom più", "ingrandisci" },
        { "About1", "About", "informazioni" },
        { "ChiudiProgramma1", "esci", "esce dal programma" },
    };
    auto* strumenti = finestra->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(strumenti, nullptr);
    const auto azioni = strumenti->actions();
    // actions() would list separators too, so ten means exactly the ten expected actions in this
    // order and no separator.
    ASSERT_EQ(azioni.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(attese[i].nome);
        EXPECT_EQ(azioni.at(i)->objectName(), QString::fromUtf8(attese[i].nome));
        EXPECT_EQ(azioni.at(i)->text(), QString::fromUtf8(attese[i].didascalia));
        EXPECT_EQ(azioni.at(i)->statusTip(), QString::fromUtf8(attese[i].suggerimento));
        EXPECT_FALSE(azioni.at(i)->icon().isNull());
        // A hint reaches the status line.
        azioni.at(i)->showStatusText(finestra.get());
        EXPECT_EQ(finestra->statusBar()->currentMessage(), QString::fromUtf8(attese[i].suggerimento));
    }
}

TEST_F(FinestraPrincipaleAvvio, MenusHoldTheirItemsInOrder)
{
    QMenuBar* barra = finestra->menuBar();
    QStringList titoli;
    for (const QAction* a : barra->actions())
        titoli << a->text();
    // Titles keep their mnemonic ampersands; "oggetti" and "prova" have none, and "prova" is
    // empty.
    EXPECT_EQ(titoli, QStringList({ "&File", "&Modifica", "oggetti", "&Help", "prova" }));

    EXPECT_EQ(testiDelMenu(menuDellaBarra(barra, QStringLiteral("&File"))),
              QStringList({ "nuovo file", "richiama da file", "salva", "salva Con nome", "-", "stampa",
                            "setup stampante", "-", "Documenti &recenti", "&Esempi", "-", "esci" }));
    EXPECT_EQ(testiDelMenu(menuDellaBarra(barra, QStringLiteral("&Modifica"))),
              QStringList({ "&Annulla", "&Ripeti", "-", "&Taglia", "&Copia", "&Incolla", "&Elimina" }));
    EXPECT_EQ(testiDelMenu(menuDellaBarra(barra, QStringLiteral("oggetti"))),
              QStringList({ "&Insieme calcolato", "&Equazione", "&Grafico", "&Legge di Moto", "&Camma", "&Disegno 2D",
                            "&Tabella dei valori" }));
    EXPECT_EQ(testiDelMenu(menuDellaBarra(barra, QStringLiteral("&Help"))),
              QStringList({ "Finestra Debug", "-", "About" }));
    EXPECT_TRUE(menuDellaBarra(barra, QStringLiteral("prova"))->actions().isEmpty());
    // The debug window entry is a checkable switch that starts off.
    EXPECT_TRUE(finestra->voceFinestraDebug()->isCheckable());
    EXPECT_FALSE(finestra->voceFinestraDebug()->isChecked());
}

TEST_F(FinestraPrincipaleAvvio, TheObjectsMenuMakesWhatTheContextMenuMakesAtTheEndOfThePage)
{
    QMenu* oggetti = menuDellaBarra(finestra->menuBar(), QStringLiteral("oggetti"));
    QMenu* contestuale = nullptr;
    // Finds the context menu's "&Oggetti" submenu; if several matched, the last would win.
    for (QAction* a : finestra->menuContestuale()->menu()->actions()) {
        if (a->text() == QStringLiteral("&Oggetti"))
            contestuale = a->menu();
    }
    ASSERT_NE(oggetti, nullptr);
    ASSERT_NE(contestuale, nullptr);
    EXPECT_EQ(testiDelMenu(oggetti), testiDelMenu(contestuale));

    // Expected class of each item's new panel, in menu order, compared with the Qt class name.
    const char* classi[] = { "insiemeCalcolato", "formula", "grafico", "TleggeMoto", "TCamma", "Disegno2D", "tabellaValori" };
    const auto voci = oggetti->actions();
    ASSERT_EQ(voci.size(), std::size(classi));
    // A second panel on the page, so that "at the end" is not also "after the first".
    numeroInUnPannello(QStringLiteral("1"));
    for (std::size_t i = 0; i < std::size(classi); ++i) {
        SCOPED_TRACE(classi[i]);
        QAction* voce = voci.at(qsizetype(i));
        EXPECT_TRUE(voce->isEnabled());
        const int pannelliPrima = int(pagina()->controlli().size());
        const int passiPrima = finestra->storia()->numeroPassi();
        // Cleared so each item's own trigger must set the modified flag again.
        finestra->servizioFile()->impostaModificato(false);
        voce->trigger();

        // Each item adds exactly one control.
        ASSERT_EQ(int(pagina()->controlli().size()), pannelliPrima + 1);
        // The new panel is the last control: it went to the end of the page, after the extra
        // panel.
        auto* nuovo = qobject_cast<VeskPanel*>(pagina()->controlli().constLast());
        ASSERT_NE(nuovo, nullptr);
        EXPECT_STREQ(nuovo->metaObject()->className(), classi[i]);
        EXPECT_EQ(nuovo->padre(), pagina());
        EXPECT_EQ(nuovo->gruppo(), nullptr);
        EXPECT_TRUE(finestra->servizioFile()->modificato());
        // Exactly one history step per creation.
        EXPECT_EQ(finestra->storia()->numeroPassi(), passiPrima + 1);
        // The undo description is the item text without its ampersand, e.g. "&Camma" gives
        // "Camma".
        EXPECT_EQ(finestra->storia()->descrizioneAnnulla(), voce->text().remove(u'&'));
    }
    // Each one is a step of its own: undoing them all leaves the two panels there were.
    while (finestra->storia()->puoAnnullare())
        finestra->annulla();
    // Left are the set and the panel added before the loop.
    EXPECT_EQ(pagina()->controlli().size(), 2);
}

TEST_F(FinestraPrincipaleAvvio, ACalculationErrorIsShownInTheStatusLine)
{
    pagina()->segnalaErroreCalcolo(QStringLiteral("Division by zero"));
    impagina();
    // The message reaches the status bar once layout has run.
    EXPECT_EQ(finestra->statusBar()->currentMessage(), QStringLiteral("Division by zero"));
}

TEST_F(FinestraPrincipaleAvvio, ObjectBarLiesBetweenToolBarAndPage)
{
    numero* n = numeroInUnPannello(QStringLiteral("2.5"));
    selezionaOggetto(n);
    finestra->show();
    // Pending events are processed so the shown window's geometry is settled before measuring.
    QCoreApplication::processEvents();

    auto* strumenti = finestra->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    auto* scorrimento = finestra->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    TvskTaskBar* barra = finestra->barraOggetti();
    // All three rectangles are in window coordinates, so they can be compared.
    const QRect rettStrumenti(strumenti->mapTo(finestra.get(), QPoint()), strumenti->size());
    const QRect rettBarra(barra->mapTo(finestra.get(), QPoint()), barra->size());
    const QRect rettPagina(scorrimento->mapTo(finestra.get(), QPoint()), scorrimento->size());
    // QRect::bottom() is top + height - 1, so bars whose edges touch still pass.
    EXPECT_GE(rettBarra.top(), rettStrumenti.bottom());
    EXPECT_LE(rettBarra.bottom(), rettPagina.top());
    // The object bar's size with a number selected.
    EXPECT_EQ(barra->size(), QSize(299, 26));

    // For looking at: the window as it stands.
    impagina();
    // The screenshot is saved beside the test program, and the save itself must succeed.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/finestra_principale.png");
    EXPECT_TRUE(finestra->grab().save(file));
}

TEST_F(FinestraPrincipaleAvvio, DebugEchoWritesOnlyWhileItsSwitchIsOn)
{
    TdbgForm* debug = finestra->finestraDebug();
    insieme()->eseguiComando(131, nullptr);
    // With the switch off, command 131 neither shows the debug window nor writes to it.
    EXPECT_FALSE(debug->isVisible());
    EXPECT_TRUE(debug->dbg()->toPlainText().isEmpty());

    finestra->voceFinestraDebug()->trigger();
    EXPECT_TRUE(finestra->voceFinestraDebug()->isChecked());
    insieme()->eseguiComando(131, nullptr);
    EXPECT_TRUE(debug->isVisible());
    // " nome=" followed by the set's name right-aligned in six characters, as QString::arg pads to
    // a field width of 6.
    EXPECT_EQ(debug->dbg()->toPlainText(), QStringLiteral(" nome=%1").arg(insieme()->Name(), 6));

    debug->voce(QStringLiteral("messaggio"))->trigger();
    // Both entries switch on, and each adds its field to the echoed line.
    debug->voce(QStringLiteral("posizione"))->trigger();
    EXPECT_TRUE(debug->voce(QStringLiteral("messaggio"))->isChecked());
    // A checked entry shows a check mark before its text.
    EXPECT_EQ(debug->voce(QStringLiteral("messaggio"))->text(), QStringLiteral("\u2713 messaggio"));
    insieme()->eseguiComando(133, nullptr);
    // endsWith, because the earlier line stays in the text.
    EXPECT_TRUE(debug->dbg()->toPlainText().endsWith(QStringLiteral("  pos=  comandi    mess=                 133")));

    debug->voce(QStringLiteral("pulisci"))->trigger();
    // "pulisci" empties the echo text.
    EXPECT_TRUE(debug->dbg()->toPlainText().isEmpty());

    finestra->voceFinestraDebug()->trigger();
    insieme()->eseguiComando(131, nullptr);
    // With the switch off again, nothing is echoed.
    EXPECT_TRUE(debug->dbg()->toPlainText().isEmpty());
}

TEST_F(FinestraPrincipaleAvvio, AboutNamesTheProgramAndItsVersion)
{
    QString mostrato;
    // The zero-delay timer runs inside the About box's modal loop, reads its text and accepts it,
    // so trigger() returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        mostrato = box->text();
        box->accept();
    });
    finestra->azioni()->About1->trigger();
    EXPECT_TRUE(mostrato.contains(QStringLiteral("Vesk")));
    // VESK_VERSION is a string macro supplied at build time.
    EXPECT_TRUE(mostrato.contains(QStringLiteral(VESK_VERSION)));
}

} // namespace
