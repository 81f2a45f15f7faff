/*
 * Drives the main window's file, print and exit commands through FinestraDiProva, whose scripted
 * dialogs (dialoghi) hand out queued file names, answers and print confirmation, and record
 * errors, questions and dialog counts. Each test edits the page, triggers an action or key, then
 * compares files on disk with scriviDocumento(pagina()) and reads Salva1's enabled state as the
 * sign of unsaved changes. PannelloSpia records how it was painted, and pagineDelPdf counts pages
 * of a printed PDF with an external tool.
 */
#include "DiscoPieno.h"
#include "FinestraDiProva.h"

#include "app/AzioniStandard.h"
#include "app/TIcona.h"
#include "app/TPopUpMenu_1.h"
#include "app/TvskTaskBar.h"
#include "model/ScalaPagina.h"
#include "app/TServizioFile.h"
#include "stream/ScrittoreDocumento.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file fails the comparison
// instead of the helper.
QByteArray contenuto(const QString& nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A panel that remembers the scale and printing flag it was painted with.
class PannelloSpia : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
    // One entry per paint: the owner's horizontal scale and whether printing was in progress at
    // that moment.
    QList<std::pair<int, bool>> dipinto;
    // Reads both values while painting, so a print that later gives the screen its zoom back still
    // leaves the print-time scale recorded here.
    void primaDiPaint(Canvas&) override { dipinto.append({ owner()->scalaX(), owner()->stampaInCorso() }); }
};

using FileEUscita = FinestraDiProva;

TEST_F(FileEUscita, SaveNewOpenGivesTheSameDocument)
{
    numeroInUnPannello(QStringLiteral("2.5"));
    numeroInUnPannello(QStringLiteral("-7"))->contenitore()->setDescrizione(QStringLiteral("corsa della camma"));
    pagina()->segnalaModificaUtente();
    const QString file = percorso(QStringLiteral("prova.vsk"));

    // Queued for the next save dialog; an unnamed document asks for a name even on a plain Salva.
    dialoghi.fileDaSalvare << file;
    finestra->azioni()->Salva1->trigger();
    const QByteArray salvato = contenuto(file);
    ASSERT_FALSE(salvato.isEmpty());
    EXPECT_EQ(salvato, scriviDocumento(pagina()));
    // The title is "Vesk - <full path> - ", keeping the trailing separator as the unnamed "NoName"
    // title does.
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Vesk - %1 - ").arg(file));

    finestra->azioni()->NuovoFile1->trigger();
    // A new document holds only the computed set.
    EXPECT_EQ(pagina()->controlli().size(), 1);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Vesk - NoName - "));

    dialoghi.fileDaAprire << file;
    finestra->azioni()->RichiamaDaFile1->trigger();
    EXPECT_EQ(scriviDocumento(pagina()), salvato);
    // Reopening restores the set and both panels: three controls.
    EXPECT_EQ(pagina()->controlli().size(), 3);
    EXPECT_TRUE(dialoghi.errori.isEmpty());
    // Nothing was edited after the save, so opening asks no save question.
    EXPECT_TRUE(dialoghi.domande.isEmpty());
}

TEST_F(FileEUscita, SaveIsOfferedOnlyWhileThereAreUnsavedChanges)
{
    QAction* salva = finestra->azioni()->Salva1;
    // A fresh document has nothing to save, so the action starts disabled.
    EXPECT_FALSE(salva->isEnabled());

    // An edit through the context menu.
    numero* n = numeroInUnPannello(QStringLiteral("4"));
    selezionaOggetto(n, Qt::RightButton);
    // Deleting through the context menu counts as an edit and enables Salva1.
    finestra->menuContestuale()->voce(TPopUpMenu_1::Cancella)->trigger();
    EXPECT_TRUE(salva->isEnabled());

    // Only this first save asks for a name; the second save reuses it, so one save dialog in all.
    dialoghi.fileDaSalvare << percorso(QStringLiteral("a.vsk"));
    salva->trigger();
    EXPECT_FALSE(salva->isEnabled());

    // An edit through the object bar.
    numero* altro = numeroInUnPannello(QStringLiteral("5"));
    selezionaOggetto(altro);
    ASSERT_GT(finestra->barraOggetti()->numeroPulsanti(), 0);
    finestra->barraOggetti()->pulsante(0)->click();
    EXPECT_TRUE(salva->isEnabled());
    salva->trigger();
    EXPECT_FALSE(salva->isEnabled());
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 1);
}

TEST_F(FileEUscita, ClosingTheWindowWritesTheBackupAndNeverQuietlyDropsChanges)
{
    const QString copia = percorso(QStringLiteral("Vesk_last.vsk"));
    finestra->show();

    // Unmodified: no question, the backup copy is written anyway.
    EXPECT_TRUE(finestra->close());
    // The backup Vesk_last.vsk is written in the test folder with the page as it serializes now.
    EXPECT_EQ(contenuto(copia), scriviDocumento(pagina()));
    // Removed so the next check proves a fresh write.
    QFile::remove(copia);

    // Modified, Yes, then the save dialog cancelled: the window stays.
    finestra->show();
    numeroInUnPannello(QStringLiteral("9"));
    pagina()->segnalaModificaUtente();
    dialoghi.risposte << true;
    // An empty name acts as a cancelled save dialog, so after answering Yes the close is refused.
    dialoghi.fileDaSalvare << QString();
    EXPECT_FALSE(finestra->close());
    EXPECT_TRUE(finestra->isVisible());
    // The question names the document's full file name, NoName.vsk while it has none.
    EXPECT_EQ(dialoghi.domande, QStringList { QStringLiteral("save file NoName.vsk ?") });
    // Written although the close was refused: the backup comes before the question.
    EXPECT_EQ(contenuto(copia), scriviDocumento(pagina())) << "the backup comes first";

    // The exit action is the same path; No closes without saving.
    dialoghi.risposte << false;
    // The exit action takes the same close path; the second question, answered No, closes without
    // saving.
    finestra->azioni()->ChiudiProgramma1->trigger();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(dialoghi.domande.size(), 2);
}

// Saving where the bytes cannot all reach the disk: the previous file stays as it was, the
// user is told, and the document keeps its unsaved changes, on a full disk and under a size
// limit alike.
TEST_F(FileEUscita, ASaveThatCannotReachTheDiskKeepsTheOldFileAndTheChanges)
{
    // The full-disk case runs only where montato() reports a mounted disk; the size-limit case
    // always runs.
    DiscoPieno disco;
    struct Caso {
        const char* nome;
        QString file;
    };
    // This case writes inside the test folder, and the branch below tells the cases apart by that.
    QList<Caso> casi { { "size_limit", percorso(QStringLiteral("limite.vsk")) } };
    if (disco.montato())
        casi.append({ "full_disk", disco.percorso(QStringLiteral("pieno.vsk")) });

    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        dialoghi.errori.clear();
        numeroInUnPannello(QStringLiteral("2.5"));
        pagina()->segnalaModificaUtente();
        dialoghi.fileDaSalvare << caso.file;
        finestra->azioni()->SalvaConNome1->trigger();
        const QByteArray salvato = contenuto(caso.file);
        ASSERT_FALSE(salvato.isEmpty());

        // A second panel with a description makes the document serialize longer than the first
        // file.
        numeroInUnPannello(QStringLiteral("7.75"))->contenitore()->setDescrizione(QStringLiteral("molla di richiamo"));
        pagina()->segnalaModificaUtente();
        {
            // The limit lives only in this block, so it is lifted again before the checks. If the
            // first file has N bytes, the limit is N and the longer document cannot be written
            // whole.
            std::optional<LimiteDimensioneFile> limite;
            if (caso.file.startsWith(cartella.path()))
                limite.emplace(rlim_t(salvato.size()));
            else
                disco.riempi();
            finestra->azioni()->Salva1->trigger();
        }
        // The earlier file keeps its bytes: a failed save never replaces it.
        EXPECT_EQ(contenuto(caso.file), salvato);
        ASSERT_EQ(dialoghi.errori.size(), 1);
        // Only the start of the message is fixed; whatever follows is printed if the check fails.
        EXPECT_TRUE(dialoghi.errori.first().startsWith(QStringLiteral("Cannot write file %1").arg(caso.file)))
            << dialoghi.errori.first().toStdString();
        // Salva1 still enabled means the document is still marked modified.
        EXPECT_TRUE(finestra->azioni()->Salva1->isEnabled()) << "the document must stay modified";
    }
}

// The usual keys of a desktop program reach the file commands, and the menus show them.
TEST_F(FileEUscita, StandardKeysReachTheFileCommands)
{
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    // Shortcuts fire only in the active window, so keys are sent after activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    const struct {
        QAction* azione;
        QKeySequence::StandardKey tasto;
    } casi[] = { { finestra->azioni()->Salva1, QKeySequence::Save },
                 { finestra->azioni()->RichiamaDaFile1, QKeySequence::Open },
                 { finestra->azioni()->NuovoFile1, QKeySequence::New },
                 { finestra->azioni()->Stampa1, QKeySequence::Print } };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.azione->text().toStdString());
        // Compared as text of the platform's standard sequences, so the check follows each
        // platform's bindings.
        EXPECT_EQ(c.azione->shortcut().toString(), QKeySequence(c.tasto).toString());
    }

    // Ctrl+S on a document without a name asks for one, then saves.
    numeroInUnPannello(QStringLiteral("4.5"));
    pagina()->segnalaModificaUtente();
    const QString file = percorso(QStringLiteral("tasti.vsk"));
    dialoghi.fileDaSalvare << file;
    QTest::keyClick(finestra.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 1);
    EXPECT_EQ(contenuto(file), scriviDocumento(pagina()));
    EXPECT_FALSE(finestra->servizioFile()->modificato());

    // Ctrl+O after an edit, answering No to the save question: the document opened is as read,
    // without unsaved changes.
    numeroInUnPannello(QStringLiteral("8"));
    pagina()->segnalaModificaUtente();
    // The No answer is used by the save question before the open dialog takes the queued name.
    dialoghi.risposte << false;
    dialoghi.fileDaAprire << file;
    QTest::keyClick(finestra.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialoghi.dialoghiApertura, 1);
    EXPECT_EQ(dialoghi.domande.size(), 1);
    // The page equals the file as read; the edit with "8" is gone.
    EXPECT_EQ(scriviDocumento(pagina()), contenuto(file));
    EXPECT_FALSE(finestra->servizioFile()->modificato());
    EXPECT_FALSE(finestra->azioni()->Salva1->isEnabled());
}

TEST_F(FileEUscita, AFileThatCannotBeReadIsReportedAndTheDocumentStays)
{
    numeroInUnPannello(QStringLiteral("3.25"));
    const QByteArray prima = scriviDocumento(pagina());
    const QString rotto = percorso(QStringLiteral("rotto.vsk"));
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non e' un documento");
    f.close();

    dialoghi.fileDaAprire << rotto;
    finestra->azioni()->RichiamaDaFile1->trigger();
    // Exactly one error, with this text.
    EXPECT_EQ(dialoghi.errori, QStringList { QStringLiteral("Invalid stream format") });
    EXPECT_EQ(scriviDocumento(pagina()), prima);
    // The title still shows the unnamed document: the failed open did not take the file's name.
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Vesk - NoName - "));
    // The loading flag is cleared even when reading fails.
    EXPECT_FALSE(pagina()->caricamentoInCorso());
}

TEST_F(FileEUscita, ZoomScalesThePageAndMeasuresEverythingAgain)
{
    numeroInUnPannello(QStringLiteral("1"));
    impagina();
    finestra->azioni()->ZoomPiu1->trigger();
    // One zoom-in step from 100 gives 120 on both axes.
    EXPECT_EQ(finestra->servizioFile()->zoomPercentuale(), 120);
    EXPECT_EQ(pagina()->scalaX(), 120);
    EXPECT_EQ(pagina()->scalaY(), 120);
    // Every component is marked daMisurare so it is measured again at the new scale.
    for (Componente* c : pagina()->componenti())
        EXPECT_TRUE(c->haModifica(daMisurare)) << c->Name().toStdString();

    finestra->azioni()->ZoomMeno1->trigger();
    finestra->azioni()->ZoomMeno1->trigger();
    // Two steps down from 120 end at 83, below the starting 100.
    EXPECT_EQ(pagina()->scalaX(), 83);
}

TEST_F(FileEUscita, PrintingDrawsAtPrinterScaleAndGivesTheScreenBack)
{
    // Added to the page so the print paints it and records the state.
    auto* spia = VeskPanel::creaFiglio<PannelloSpia>(pagina(), pagina(), nullptr);
    // Zoomed to 120 first, to show the screen scale comes back after printing.
    finestra->azioni()->ZoomPiu1->trigger();
    QPrinter& stampante = finestra->servizioFile()->stampante();
    const QString pdf = percorso(QStringLiteral("stampa.pdf"));
    stampante.setOutputFormat(QPrinter::PdfFormat);
    // PDF output in the test folder stands in for a printer; a nonzero size proves pages were
    // written.
    stampante.setOutputFileName(pdf);

    finestra->azioni()->Stampa1->trigger();
    EXPECT_TRUE(dialoghi.errori.isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // Computed as in the ScalaDiStampa test: a 300 dpi printer over 120 screen pixels per inch
    // gives 200.
    const int scala = scalaDiStampa(stampante.logicalDpiX(), Canvas::pixelPerPollice());
    // Exactly one paint, at print scale with printing flagged.
    EXPECT_EQ(spia->dipinto, (QList<std::pair<int, bool>> { { scala, true } }));
    EXPECT_FALSE(pagina()->stampaInCorso());
    EXPECT_EQ(pagina()->scalaX(), 120) << "the screen keeps its zoom";
    EXPECT_EQ(pagina()->scalaY(), 120);
    // The panel is marked to be measured again, since print sizes were taken at print scale.
    EXPECT_TRUE(spia->haModifica(daMisurare));

    // A cancelled print dialog prints nothing.
    dialoghi.stampaConfermata = false;
    // Removing the earlier PDF lets its absence prove the cancelled dialog printed nothing.
    QFile::remove(pdf);
    finestra->azioni()->Stampa1->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Pages of a PDF by poppler's pdfinfo, or -1 when the tool is missing.
int pagineDelPdf(const QString& pdf)
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // -1 when pdfinfo is not on the search path.
    if (programma.isEmpty())
        return -1;
    QProcess processo;
    processo.start(programma, { pdf });
    EXPECT_TRUE(processo.waitForFinished(60000));
    const QRegularExpressionMatch pagine
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(processo.readAllStandardOutput()));
    // 0 when the output has no Pages line, which the caller treats as a failure, unlike -1.
    return pagine.hasMatch() ? pagine.captured(1).toInt() : 0;
}

TEST_F(FileEUscita, TheDialogPrintsALongWorksheetOnSeveralSheets)
{
    // Eighty panels make the worksheet longer than one sheet.
    for (int i = 0; i < 80; ++i)
        numeroInUnPannello(QString::number(i));
    QPrinter& stampante = finestra->servizioFile()->stampante();
    const QString pdf = percorso(QStringLiteral("lunga.pdf"));
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);

    finestra->azioni()->Stampa1->trigger();
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join(u'\n').toStdString();
    const int pagine = pagineDelPdf(pdf);
    // Only a missing tool skips; a 0 from unreadable output still fails below.
    if (pagine < 0)
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    EXPECT_EQ(pagine, 2);
}

TEST_F(FileEUscita, APrinterThatCannotStartShowsAMessageAndKeepsTheScreen)
{
    finestra->azioni()->ZoomPiu1->trigger();
    QPrinter& stampante = finestra->servizioFile()->stampante();
    stampante.setOutputFormat(QPrinter::PdfFormat);
    // The directory does not exist, so the printer cannot open its output.
    stampante.setOutputFileName(QStringLiteral("/nonexistent/dir/stampa.pdf"));

    finestra->azioni()->Stampa1->trigger();
    EXPECT_EQ(dialoghi.errori, QStringList { QStringLiteral("Impossibile avviare la stampa") });
    // Despite the failed start, printing is off and the screen keeps its zoom of 120.
    EXPECT_FALSE(pagina()->stampaInCorso());
    EXPECT_EQ(pagina()->scalaX(), 120);
    EXPECT_EQ(pagina()->scalaY(), 120);
}

TEST(ScalaDiStampa, WholePrinterDotsPerScreenPixel)
{
    // Whole printer dots per screen pixel, times 100: 300/120 = 2.5 → 2 → 200; 600/96 = 6.25 → 6 →
    // 600; 96/96 = 1 → 100.
    EXPECT_EQ(scalaDiStampa(300, 120), 200);
    EXPECT_EQ(scalaDiStampa(600, 96), 600);
    EXPECT_EQ(scalaDiStampa(96, 96), 100);
}

} // namespace
