/*
 * Tests the main window's file handling. It covers opening a file named by path, and an unreadable
 * file giving one error and an empty document named "NoName". It covers the recent-documents list:
 * newest first, eight kept, menu labels numbered, kept across windows, and a vanished file dropped
 * from it. It also covers the window's starting size and the size it remembers. The tests use
 * FinestraDiProva's fake dialogs; Recenti clears the shared list in the settings and builds a new
 * window.
 */
#include "FinestraDiProva.h"

#include "app/DocumentiRecenti.h"
#include "app/TServizioFile.h"
#include "stream/StoriaDocumento.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

namespace {

// The directory comes from the VESK_FIXTURES_DIR macro given at build time.
const QString fixture = QStringLiteral(VESK_FIXTURES_DIR "/interop_simple.vsk");

using Apertura = FinestraDiProva;

TEST_F(Apertura, AFileNamedFromOutsideIsOpened)
{
    ASSERT_TRUE(finestra->apriFile(fixture));
    EXPECT_EQ(finestra->servizioFile()->nomeDocumento(), QStringLiteral("interop_simple"));
    EXPECT_GT(pagina()->numeroComponenti(), 1);
    EXPECT_TRUE(dialoghi.errori.isEmpty());
}

TEST_F(Apertura, AnUnreadableFileGivesTheMessageAndAnEmptyDocument)
{
    const QString rotto = percorso(QStringLiteral("rotto.vsk"));
    QFile file(rotto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes bytes that the reader must refuse.
    file.write("TPF0 non un documento");
    file.close();
    EXPECT_FALSE(finestra->apriFile(rotto));
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_EQ(finestra->servizioFile()->nomeDocumento(), QStringLiteral("NoName"));
    // After the failure, the page holds only its first set, as insieme() confirms.
    ASSERT_EQ(pagina()->controlli().size(), 1);
    EXPECT_TRUE(insieme());
}

// Every test starts from an empty list: the settings of the run are shared.
struct Recenti : FinestraDiProva {
    Recenti()
    {
        // The window built by the base fixture has already read the list, so it is replaced after
        // the key is removed.
        QSettings().remove(QStringLiteral("documentiRecenti"));
        finestra.reset();
        finestra = std::make_unique<FinestraPrincipale>();
        finestra->impostaDialoghi(&dialoghi);
    }
    QStringList vociDelMenu() const
    {
        QStringList voci;
        // Assumes the file menu is the first one in the menu bar.
        const auto file = finestra->menuBar()->actions().first()->menu();
        for (QAction* a : file->actions()) {
            // The recent-documents submenu is found by its object name, not by its title.
            if (a->menu() && a->menu()->objectName() == QStringLiteral("DocumentiRecenti")) {
                for (QAction* v : a->menu()->actions())
                    voci << v->text();
            }
        }
        return voci;
    }
    QString salvaCome(const QString& nome)
    {
        const QString file = percorso(nome);
        // The queued path answers the save-as dialog.
        dialoghi.fileDaSalvare << file;
        EXPECT_TRUE(finestra->servizioFile()->salvaConNome());
        return QFileInfo(file).absoluteFilePath();
    }
};

TEST_F(Recenti, SavedAndOpenedDocumentsComeFirstAndEightAreKept)
{
    QStringList salvati;
    // prepend keeps salvati newest first. Nine saves leave eight in the list, so doc0 drops out.
    for (int i = 0; i < 9; ++i)
        salvati.prepend(salvaCome(QStringLiteral("doc%1.vsk").arg(i)));
    const QStringList elenco = finestra->documentiRecenti()->elenco();
    EXPECT_EQ(elenco, salvati.mid(0, 8));
    ASSERT_EQ(vociDelMenu().size(), 8);
    // The first entry carries the "&1 " accelerator, then the path.
    EXPECT_TRUE(vociDelMenu().first().startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(vociDelMenu().first().endsWith(QStringLiteral("doc8.vsk")));

    // Opening an older one brings it to the top, and the list outlives the window.
    ASSERT_TRUE(finestra->apriFile(salvati.at(5)));
    finestra.reset();
    finestra = std::make_unique<FinestraPrincipale>();
    EXPECT_EQ(finestra->documentiRecenti()->elenco().first(), salvati.at(5));
}

TEST_F(Recenti, ChoosingAVanishedFileTakesItOffTheList)
{
    const QString file = salvaCome(QStringLiteral("sparito.vsk"));
    ASSERT_TRUE(QFile::remove(file));
    const auto menu = finestra->menuBar()->actions().first()->menu();
    QAction* voce = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->menu() && a->menu()->objectName() == QStringLiteral("DocumentiRecenti"))
            voce = a->menu()->actions().value(0);
    }
    ASSERT_NE(voce, nullptr);
    // The first entry is the file that was just removed.
    voce->trigger();
    EXPECT_TRUE(finestra->documentiRecenti()->elenco().isEmpty());
    // The file's absence is reported in the status bar, with no error dialog.
    EXPECT_TRUE(finestra->statusBar()->currentMessage().contains(QStringLiteral("sparito.vsk")));
    EXPECT_TRUE(dialoghi.errori.isEmpty());
}

TEST_F(Apertura, TheWindowFitsTheSheetAndRemembersItsSize)
{
    const QSize iniziale = finestra->dimensioneIniziale();
    EXPECT_GE(iniziale.width(), pagina()->estensioneDisegno().width());
    EXPECT_GT(iniziale.height(), 514);

    // With no stored geometry, a new window takes dimensioneIniziale.
    QSettings().remove(QStringLiteral("finestra/geometria"));
    finestra.reset();
    finestra = std::make_unique<FinestraPrincipale>();
    finestra->impostaDialoghi(&dialoghi);
    EXPECT_EQ(finestra->size(), finestra->dimensioneIniziale());
    finestra->show();
    finestra->resize(700, 480);
    // Closing stores the 700×480 size, which the next window restores.
    finestra->close();
    finestra = std::make_unique<FinestraPrincipale>();
    finestra->impostaDialoghi(&dialoghi);
    EXPECT_EQ(finestra->size(), QSize(700, 480));
    // Removed again so that later tests start without a stored size.
    QSettings().remove(QStringLiteral("finestra/geometria"));
}

} // namespace
