/*
 * Drives TServizioFile through fake dialogs and recording callbacks, and checks how it handles
 * names, zoom, saving, opening and exiting. The fixture wires OnSave, OnLoad and OnNewFile to
 * lists and a counter; two flags make saving or loading throw ErroreStream. The service is then
 * started with nuovo(), so every test begins from an unnamed, unmodified document and with nuovi
 * already at 1. Each test queues the dialog answers it needs and then reads back the service's
 * state, the window title and what the fakes recorded.
 */
#include "DialoghiFinti.h"
#include "StampaQt.h"

#include "app/TServizioFile.h"
#include "model/ErroreStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A service as the main window sets it up, with events that record what they were asked.
struct Servizio : ::testing::Test {
    QWidget finestra;
    DialoghiFinti dialoghi;
    // "Vesk" is the program name used in window titles, in the filter text and in the name of the
    // backup copy.
    TServizioFile servizio { QStringLiteral("Vesk"), &finestra };
    QStringList salvati;
    QStringList letti;
    int nuovi = 0;
    bool salvataggioFallisce = false;
    bool letturaFallisce = false;

    Servizio()
    {
        servizio.impostaDialoghi(&dialoghi);
        servizio.setEstensioneFile(QStringLiteral("vsk"));
        // The exception text carries the file name, so a test can check that the service shows
        // exactly this message as its error.
        servizio.OnSave = [this](const QString& f) {
            if (salvataggioFallisce)
                throw ErroreStream(QStringLiteral("Cannot open file %1").arg(f));
            salvati << f;
        };
        servizio.OnLoad = [this](const QString& f) {
            if (letturaFallisce)
                throw ErroreStream(QStringLiteral("Invalid stream format"));
            letti << f;
        };
        servizio.OnNewFile = [this](const QString&) { ++nuovi; };
        // This is the first call to OnNewFile, leaving nuovi at 1 before any test body runs.
        servizio.nuovo();
    }
};

TEST_F(Servizio, FileNamesFollowTheChosenFile)
{
    struct Caso {
        const char* scelto;
        const char* cartella;
        const char* documento;
        const char* completo;
    };
    // The document name stops at the first dot and the extension is replaced: "/d/x/a.b.vsk" gives
    // folder "/d/x/", name "a", full path "/d/x/a.vsk". A relative or bare name gets the folder it
    // has, possibly empty. The title shows the name as chosen, not the rewritten path.
    const Caso casi[] = {
        { "/d/x/a.b.vsk", "/d/x/", "a", "/d/x/a.vsk" },
        { "/d/x/senza", "/d/x/", "senza", "/d/x/senza.vsk" },
        { "relativo/doc.vsk", "relativo/", "doc", "relativo/doc.vsk" },
        { "NoName", "", "NoName", "NoName.vsk" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelto);
        servizio.impostaNomeFile(QString::fromUtf8(c.scelto));
        EXPECT_EQ(servizio.cartella(), QString::fromUtf8(c.cartella));
        EXPECT_EQ(servizio.nomeDocumento(), QString::fromUtf8(c.documento));
        EXPECT_EQ(servizio.nomeCompleto(), QString::fromUtf8(c.completo));
        EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Vesk - %1 - ").arg(QString::fromUtf8(c.scelto)));
    }
    EXPECT_EQ(servizio.nomeUltimo(), QStringLiteral("Vesk_last.vsk"));
    EXPECT_EQ(servizio.filtro(), QStringLiteral("files Vesk (*.vsk)"));
}

TEST_F(Servizio, ZoomStepsByOnePointTwoWithTiesToEven)
{
    QList<int> annunciati;
    // The check inside the callback compares the announced value with the one stored so far; the
    // two must differ.
    servizio.OnSetZoomPerc = [&](int p) {
        annunciati << p;
        // The new value is announced before it is stored.
        EXPECT_NE(servizio.zoomPercentuale(), p);
    };
    for (int i = 0; i < 6; ++i)
        servizio.zoomPiu();
    // Each step multiplies by 1.2 and rounds: 173 × 1.2 = 207.6 gives 208, and 250 × 1.2 gives
    // 300.
    EXPECT_EQ(annunciati, QList<int>({ 120, 144, 173, 208, 250, 300 }));

    servizio.setZoomPercentuale(100);
    annunciati.clear();
    servizio.OnSetZoomPerc = [&](int p) { annunciati << p; };
    for (int i = 0; i < 14; ++i)
        servizio.zoomMeno();
    // Each step divides by 1.2 and rounds: from 69 the next value is 58. From 11, 11 / 1.2 ≈ 9.17
    // falls below the floor of 10, and the following step stays at 10.
    EXPECT_EQ(annunciati, QList<int>({ 83, 69, 58, 48, 40, 33, 28, 23, 19, 16, 13, 11, 10, 10 }));
    servizio.zoomPiu();
    // 10 × 1.2 = 12, so zooming in from the floor is not held there.
    EXPECT_EQ(servizio.zoomPercentuale(), 12);
    EXPECT_EQ(TServizioFile::passoZoomPiu(1), 1);
    // At 1 % both steps round back to 1: 1.2 and 0.83 each become 1.
    EXPECT_EQ(TServizioFile::passoZoomMeno(1), 1);
}

// Far past the bounds the page's sizes no longer fit its integers (39 steps up from 100 %
// reach 123,000 %); the zoom stops at the bounds instead, however it is set.
TEST_F(Servizio, ZoomStopsAtItsBounds)
{
    QList<int> annunciati;
    servizio.OnSetZoomPerc = [&](int p) { annunciati << p; };
    for (int i = 0; i < 39; ++i)
        servizio.zoomPiu();
    EXPECT_EQ(servizio.zoomPercentuale(), 1000);
    // Index 10 is the eleventh step: 622 × 1.2 ≈ 746, 746 × 1.2 ≈ 895, then 895 × 1.2 ≈ 1074 is
    // cut to 1000.
    EXPECT_EQ(annunciati.mid(10, 4), QList<int>({ 746, 895, 1000, 1000 }));
    EXPECT_EQ(*std::max_element(annunciati.cbegin(), annunciati.cend()), 1000);

    annunciati.clear();
    for (int i = 0; i < 39; ++i)
        servizio.zoomMeno();
    EXPECT_EQ(servizio.zoomPercentuale(), 10);
    EXPECT_EQ(*std::min_element(annunciati.cbegin(), annunciati.cend()), 10);

    struct Caso {
        int chiesto;
        int ottenuto;
    };
    // Any request, however far out or negative, is clamped to 10..1000. The clamped value is
    // announced exactly once, even when it equals the current zoom.
    for (const Caso& c : { Caso { 123'000, 1000 }, Caso { 1001, 1000 }, Caso { 1000, 1000 }, Caso { 10, 10 },
                           Caso { 9, 10 }, Caso { 0, 10 }, Caso { -50, 10 }, Caso { 250, 250 } }) {
        annunciati.clear();
        servizio.setZoomPercentuale(c.chiesto);
        EXPECT_EQ(servizio.zoomPercentuale(), c.ottenuto) << c.chiesto;
        EXPECT_EQ(annunciati, QList<int> { c.ottenuto }) << c.chiesto;
    }
}

TEST_F(Servizio, SaveAsksForANameOnlyForAnUnnamedDocument)
{
    // An unmodified document writes nothing. With nothing queued, no dialog is needed either.
    servizio.salva();
    EXPECT_TRUE(salvati.isEmpty()) << "nothing to save";

    servizio.impostaModificato(true);
    dialoghi.fileDaSalvare << QStringLiteral("/tmp/primo.vsk");
    EXPECT_TRUE(servizio.salva());
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 1);
    EXPECT_EQ(salvati, QStringList { QStringLiteral("/tmp/primo.vsk") });
    EXPECT_FALSE(servizio.modificato());

    servizio.impostaModificato(true);
    EXPECT_TRUE(servizio.salva());
    // The name chosen in the first save is kept, so the second save goes straight to OnSave.
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 1) << "a named document is written without a dialog";
    EXPECT_EQ(salvati.size(), 2);
}

TEST_F(Servizio, AFailedSaveKeepsTheChangesAndTheName)
{
    servizio.impostaModificato(true);
    salvataggioFallisce = true;
    dialoghi.fileDaSalvare << QStringLiteral("/tmp/altro.vsk");
    EXPECT_FALSE(servizio.salva());
    EXPECT_TRUE(servizio.modificato());
    // The name from the dialog is adopted only after a successful write; the document stays
    // "NoName" and the title is unchanged.
    EXPECT_EQ(servizio.nomeDocumento(), QStringLiteral("NoName"));
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Vesk - NoName - "));
    EXPECT_EQ(dialoghi.errori, QStringList { QStringLiteral("Cannot open file /tmp/altro.vsk") });
}

TEST_F(Servizio, UnsavedChangesQuestionDecidesWhetherToGoOn)
{
    // No: go on without saving.
    servizio.impostaModificato(true);
    dialoghi.risposte << false;
    EXPECT_TRUE(servizio.nuovo());
    // The fixture's constructor already counted one new document, so 2 means nuovo went ahead this
    // time.
    EXPECT_EQ(nuovi, 2);
    EXPECT_EQ(dialoghi.domande, QStringList { QStringLiteral("save file NoName.vsk ?") });
    EXPECT_TRUE(salvati.isEmpty());
    EXPECT_FALSE(servizio.modificato());

    // Yes, then the save dialog is cancelled: the work is not thrown away.
    servizio.impostaModificato(true);
    dialoghi.risposte << true;
    dialoghi.fileDaSalvare << QString();
    // Cancelling the save dialog cancels the whole operation: nuovo returns false and OnNewFile is
    // not called.
    EXPECT_FALSE(servizio.nuovo());
    EXPECT_EQ(nuovi, 2);
    EXPECT_TRUE(servizio.modificato());

    // Yes, saved: go on.
    dialoghi.risposte << true;
    dialoghi.fileDaSalvare << QStringLiteral("/tmp/salvato.vsk");
    EXPECT_TRUE(servizio.nuovo());
    EXPECT_EQ(nuovi, 3);
    EXPECT_EQ(salvati, QStringList { QStringLiteral("/tmp/salvato.vsk") });
}

TEST_F(Servizio, ExitWritesTheBackupCopyEvenWhenUnmodified)
{
    EXPECT_TRUE(servizio.esci());
    // The backup goes to the name built from the program name, in whatever folder is current, with
    // no question asked.
    EXPECT_EQ(salvati, QStringList { QStringLiteral("Vesk_last.vsk") });
    EXPECT_TRUE(dialoghi.domande.isEmpty());

    // A backup that cannot be written is reported and does not keep the program open.
    salvataggioFallisce = true;
    // esci still returns true after the failed backup; the failure only adds one error.
    EXPECT_TRUE(servizio.esci());
    EXPECT_EQ(dialoghi.errori.size(), 1);
}

TEST_F(Servizio, AFailedOpenKeepsThePreviousName)
{
    servizio.impostaNomeFile(QStringLiteral("/d/vecchio.vsk"));
    letturaFallisce = true;
    dialoghi.fileDaAprire << QStringLiteral("/d/rotto.vsk");
    EXPECT_FALSE(servizio.richiama());
    // The failed read leaves the previous full name and title in place, and the exception text is
    // what gets reported.
    EXPECT_EQ(servizio.nomeCompleto(), QStringLiteral("/d/vecchio.vsk"));
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Vesk - /d/vecchio.vsk - "));
    EXPECT_EQ(dialoghi.errori, QStringList { QStringLiteral("Invalid stream format") });

    letturaFallisce = false;
    dialoghi.fileDaAprire << QStringLiteral("/d/buono.vsk");
    EXPECT_TRUE(servizio.richiama());
    EXPECT_EQ(letti, QStringList { QStringLiteral("/d/buono.vsk") });
    // The open dialog receives the same filter text that filtro() returns.
    EXPECT_EQ(dialoghi.filtri.last(), QStringLiteral("files Vesk (*.vsk)"));
}

TEST_F(Servizio, OpenReadsThePickedFileAndTheNameRuleNamesTheDocumentForSaving)
{
    const struct {
        const char* scelto;
        const char* completo;
    } casi[] = {
        { "/d/Foo.VSK", "/d/Foo.vsk" },
        { "/d/a.b.vsk", "/d/a.vsk" },
        { "/d/doc.vsk", "/d/doc.vsk" },
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scelto);
        letti.clear();
        salvati.clear();
        dialoghi.fileDaAprire << QString::fromUtf8(c.scelto);
        EXPECT_TRUE(servizio.richiama());
        EXPECT_EQ(letti, QStringList { QString::fromUtf8(c.scelto) });
        EXPECT_EQ(servizio.nomeCompleto(), QString::fromUtf8(c.completo));
        servizio.impostaModificato(true);
        EXPECT_TRUE(servizio.salva());
        EXPECT_EQ(salvati, QStringList { QString::fromUtf8(c.completo) });
    }
}

TEST_F(Servizio, SaveAsAsksBeforeReplacingAnotherFileTheNameRuleChoseInstead)
{
    QTemporaryDir cartella;
    const QString esistente = cartella.filePath(QStringLiteral("a.vsk"));
    QFile file(esistente);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    servizio.impostaModificato(true);
    // "a.b.vsk" maps to "a.vsk", which already exists, so the service asks before replacing it.
    // Answering no leaves nothing written and the document unnamed.
    dialoghi.fileDaSalvare << cartella.filePath(QStringLiteral("a.b.vsk"));
    dialoghi.risposte << false;
    EXPECT_FALSE(servizio.salvaConNome());
    EXPECT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(salvati.isEmpty());
    EXPECT_EQ(servizio.nomeDocumento(), QStringLiteral("NoName"));

    dialoghi.fileDaSalvare << cartella.filePath(QStringLiteral("a.b.vsk"));
    dialoghi.risposte << true;
    EXPECT_TRUE(servizio.salvaConNome());
    // The write goes to the rewritten path, not to the name typed in the dialog.
    EXPECT_EQ(salvati, QStringList { esistente });
}

} // namespace
