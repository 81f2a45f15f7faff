/*
 * End-to-end tests of the vesk-cli program, run as a separate process. Each test builds a document
 * from a helper sheet, a code-built page or a stored fixture, writes it to a temporary directory,
 * and checks the exit code (0 on success, 1 on failure, 2 on wrong usage), the output, the error
 * text and any file written. The commands covered are the text and binary round trip, checked
 * writing under a file size limit and on a full disk, refusal of unreadable documents, render and
 * pdf, results with error reasons, eval with parameters, graph samples, PDF pagination and cam
 * profiles. PDF pages are read back with pdftotext, and the DXF polylines with ezdxf under Python.
 * The PDF tests skip themselves when pdftotext cannot be found.
 */
#include "DiscoPieno.h"
#include "FoglioDiLavoro.h"
#include "CammaDiProva.h"
#include "GraficoDiProva.h"

#include "formulas/EquazioneComposta.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "model/CodiciComando.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "model/numero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "EsecuzioneCli.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Writes dati to nome inside cartella and returns the path. EXPECT rather than ASSERT is used
// because gtest's ASSERT cannot return from a function that returns a value; a failed open is
// recorded and the path is still returned.
QString scrivi(const QTemporaryDir& cartella, const QString& nome, const QByteArray& dati)
{
    const QString percorso = cartella.filePath(nome);
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati);
    return percorso;
}

// Serializes a fresh document with one member panel, named by TNome::crea from "h" and "2" and
// holding a numero. Its bytes are the reference for the byte-for-byte comparisons below.
QByteArray documentoDiProva()
{
    TPannelloEsterno pagina;
    nuovoDocumento(&pagina);
    // qobject_cast yields null unless nuovoDocumento left a calculated set as the first control of
    // the page.
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    auto* membro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    membro->setNome(TNome::crea(&pagina, membro, QStringLiteral("h"), QStringLiteral("2")));
    membro->setOggettoMat(numero::creaNumero(&pagina, membro));
    return scriviDocumento(&pagina);
}

TEST(VeskCli, TextThenBinaryIsByteIdentical)
{
    QTemporaryDir cartella;
    const QByteArray documento = documentoDiProva();
    const QString file = scrivi(cartella, QStringLiteral("a.vsk"), documento);
    // `text` prints the document in its textual form on standard output.
    const Esecuzione testo = esegui({ QStringLiteral("text"), file });
    ASSERT_EQ(testo.codice, 0) << testo.err.constData();
    // The text starts with the root object, the external panel, on its own line.
    EXPECT_TRUE(testo.out.startsWith("object panEst: TPannelloEsterno\n"));
    const QString fileTesto = scrivi(cartella, QStringLiteral("a.txt"), testo.out);
    const QString riscritto = cartella.filePath(QStringLiteral("b.vsk"));
    // `binary` reads the text file and writes a .vsk to the path given as its third argument.
    const Esecuzione binario = esegui({ QStringLiteral("binary"), fileTesto, riscritto });
    ASSERT_EQ(binario.codice, 0) << binario.err.constData();
    QFile b(riscritto);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    // The round trip must reproduce the original bytes exactly, not just an equivalent document.
    EXPECT_EQ(b.readAll(), documento);
}

// Every file the program writes goes through the checked writer: when the bytes cannot all
// reach the disk, the command fails and the file that was there keeps every byte.
TEST(VeskCli, AnOutputThatCannotReachTheDiskLeavesTheOldFileWhole)
{
    QTemporaryDir cartella;
    const QByteArray documento = documentoDiProva();
    const QString file = scrivi(cartella, QStringLiteral("a.vsk"), documento);
    const Esecuzione testo = esegui({ QStringLiteral("text"), file });
    ASSERT_EQ(testo.codice, 0);
    const QString fileTesto = scrivi(cartella, QStringLiteral("a.txt"), testo.out);
    const QByteArray vecchio("the previous contents of the output");

    // Each command that writes a file, paired with the input it reads: `binary` reads the text
    // form, while `render` and `pdf` read the document.
    struct Caso {
        QString comando;
        QString ingresso;
    };
    for (const Caso& caso : { Caso { QStringLiteral("binary"), fileTesto }, Caso { QStringLiteral("render"), file },
                              Caso { QStringLiteral("pdf"), file } }) {
        SCOPED_TRACE(caso.comando.toStdString());
        // The output file is rewritten with the old contents on each pass, so every command starts
        // from the same known bytes.
        const QString uscita = scrivi(cartella, QStringLiteral("uscita"), vecchio);
        QProcess processo;
        // The child is started directly with QProcess rather than through esegui, so that a file
        // size limit of 256 can be applied to it. That limit is too small for the output to be
        // written whole.
        LimiteDimensioneFile::applicaA(processo, 256);
        processo.start(QStringLiteral(VESK_CLI), { caso.comando, caso.ingresso, uscita });
        ASSERT_TRUE(processo.waitForFinished(60000));
        // The process must end by itself, with code 1 and a message, and must not be killed by the
        // limit.
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo.exitCode(), 1);
        // The message starts with "Cannot write file" followed by the output path in the file
        // system's encoding.
        EXPECT_TRUE(processo.readAllStandardError().startsWith("Cannot write file " + QFile::encodeName(uscita)));
        QFile f(uscita);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), vecchio);
    }

    // A real file system with no space left: the test is skipped where it cannot be mounted.
    DiscoPieno disco;
    if (!disco.montato())
        GTEST_SKIP() << "no right to mount a small file system here";
    const QString suDisco = disco.percorso(QStringLiteral("b.vsk"));
    {
        QFile f(suDisco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio);
    }
    // The old file is written first and the disk is filled afterwards, so the old bytes are
    // already on disk and the new output has no room.
    disco.riempi();
    const Esecuzione pieno = esegui({ QStringLiteral("binary"), fileTesto, suDisco });
    EXPECT_EQ(pieno.codice, 1);
    EXPECT_TRUE(pieno.err.startsWith("Cannot write file")) << pieno.err.constData();
    QFile f(suDisco);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
}

TEST(VeskCli, FailuresAndUsageHaveTheirExitCodes)
{
    QTemporaryDir cartella;
    // Bytes that are no document at all.
    const QString rotto = scrivi(cartella, QStringLiteral("rotto.vsk"), QByteArray("not a document"));
    for (const QString& comando : { QStringLiteral("results"), QStringLiteral("text") }) {
        const Esecuzione e = esegui({ comando, rotto });
        EXPECT_EQ(e.codice, 1) << qPrintable(comando);
        // Both commands report the reader's message; trimmed() drops its trailing newline.
        EXPECT_EQ(e.err.trimmed(), QByteArray("Invalid stream format")) << qPrintable(comando);
        EXPECT_TRUE(e.out.isEmpty());
    }
    // A file that does not exist fails with code 1 and a different message.
    const Esecuzione mancante = esegui({ QStringLiteral("results"), cartella.filePath(QStringLiteral("nessuno.vsk")) });
    EXPECT_EQ(mancante.codice, 1);
    EXPECT_TRUE(mancante.err.contains("Cannot open file"));

    // Wrong usage, in order: no arguments, an unknown command, `results` without a file, `eval`
    // with an empty symbol, and `render` with a zoom that is no number. Each must exit with 2 and
    // print the usage line.
    for (const QStringList& sbagliato : { QStringList {}, QStringList { QStringLiteral("frobnicate") },
                                          QStringList { QStringLiteral("results") },
                                          QStringList { QStringLiteral("eval"), rotto, QString() },
                                          QStringList { QStringLiteral("render"), rotto, QStringLiteral("x.png"), QStringLiteral("--zoom"), QStringLiteral("abc") } }) {
        const Esecuzione e = esegui(sbagliato);
        EXPECT_EQ(e.codice, 2) << qPrintable(sbagliato.join(u' '));
        EXPECT_TRUE(e.err.contains("usage: vesk-cli"));
    }
}

// A file the reader refuses is refused by every command that reads a document, with the
// reader's message, even where the command's own conversion would get through it.
TEST(VeskCli, AFileTheReaderRefusesIsRefusedByEveryCommand)
{
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("a.vsk"), documentoDiProva());
    QByteArray testo = esegui({ QStringLiteral("text"), file }).out;
    // A number where the text of a text leaf belongs.
    const qsizetype inizio = testo.indexOf(" s = \"");
    // indexOf returns -1 when the text is absent, so this checks that a text leaf was found before
    // it is altered.
    ASSERT_GT(inizio, 0);
    // Replaces everything from " s = \"" up to the end of that line, keeping the newline, so only
    // the value of that leaf changes.
    testo.replace(inizio, testo.indexOf('\n', inizio) - inizio, " s = 5");
    const QString testoRotto = scrivi(cartella, QStringLiteral("rotto.txt"), testo);
    const QString rotto = cartella.filePath(QStringLiteral("rotto.vsk"));
    // The conversion itself succeeds, leaving a .vsk that each reading command below must refuse.
    ASSERT_EQ(esegui({ QStringLiteral("binary"), testoRotto, rotto }).codice, 0);
    const QString uscita = cartella.filePath(QStringLiteral("uscita"));

    const QStringList comandi[] = { { QStringLiteral("results"), rotto },
                                    { QStringLiteral("text"), rotto },
                                    { QStringLiteral("eval"), rotto, QStringLiteral("h") },
                                    { QStringLiteral("render"), rotto, uscita },
                                    { QStringLiteral("pdf"), rotto, uscita },
                                    { QStringLiteral("samples"), rotto, QStringLiteral("h") } };
    for (const QStringList& comando : comandi) {
        SCOPED_TRACE(comando.first().toStdString());
        const Esecuzione e = esegui(comando);
        EXPECT_EQ(e.codice, 1);
        EXPECT_TRUE(e.err.startsWith("Error reading ")) << e.err.constData();
        EXPECT_TRUE(e.out.isEmpty());
    }
    // Neither `render` nor `pdf` may leave an output file when the document is refused.
    EXPECT_FALSE(QFile::exists(uscita));
}

// A page too large for a picture is named as such, before gigabytes are asked for.
TEST(VeskCli, RenderOfAPageTooLargeForAnImageSaysSo)
{
    // 120 constants with the same symbol make the page tall; at a zoom of 1000 its image would be
    // too large.
    GraficoDiProva foglio;
    for (int i = 1; i <= 120; ++i)
        foglio.costante(QStringLiteral("k"), QString::number(i));
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("lungo.vsk"), scriviDocumento(&foglio.pagina));
    const QString png = cartella.filePath(QStringLiteral("lungo.png"));
    const Esecuzione e = esegui({ QStringLiteral("render"), file, png, QStringLiteral("--zoom"), QStringLiteral("1000") });
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.err.startsWith("The page is too large for an image: ")) << e.err.constData();
    // The size is refused before anything is written.
    EXPECT_FALSE(QFile::exists(png));
}

// An "err" in the results comes with its reason in a fourth column; other lines have three.
TEST(VeskCli, ResultsGiveTheReasonOfEachErr)
{
    GraficoDiProva foglio;
    // a = 1, b = a + a, and d = 4 as a plain number.
    formula* a = foglio.costante(QStringLiteral("a"), QStringLiteral("1"));
    formula* b = foglio.operazioneTra(QStringLiteral("b"), Comando::Somma, a, a);
    foglio.costante(QStringLiteral("d"), QStringLiteral("4"));
    foglio.ciclo();
    // After the first computation, a's object is made to refer to b, so a and b depend on each
    // other; the second ciclo computes the cycle.
    foglio.riferisci(a, a->oggettoMat(), b);
    foglio.ciclo();
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("cerchio.vsk"), scriviDocumento(&foglio.pagina));

    const Esecuzione e = esegui({ QStringLiteral("results"), file });
    ASSERT_EQ(e.codice, 0) << e.err.constData();
    const QString uscita = QString::fromUtf8(e.out);
    // The lines are tab-separated: a first field, the symbol, the result, and for an err the
    // reason, here the circular path starting from that symbol.
    EXPECT_TRUE(uscita.contains(QStringLiteral("\ta\t = err\triferimento circolare: a \u2192 b \u2192 a\n"))) << e.out.constData();
    EXPECT_TRUE(uscita.contains(QStringLiteral("\tb\t = err\triferimento circolare: b \u2192 a \u2192 b\n")));
    // The line for d ends right after its symbol.
    EXPECT_TRUE(uscita.contains(QStringLiteral("\td\t\n"))) << "a plain number shows no result, and no reason";
}

TEST(VeskCli, RenderWritesAPictureOfThePage)
{
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("a.vsk"), documentoDiProva());
    const QString png = cartella.filePath(QStringLiteral("a.png"));
    // A zoom of 200 scales the page picture.
    const Esecuzione e = esegui({ QStringLiteral("render"), file, png, QStringLiteral("--zoom"), QStringLiteral("200") });
    ASSERT_EQ(e.codice, 0) << e.err.constData();
    QImage immagine(png);
    ASSERT_FALSE(immagine.isNull());
    bool inchiostro = false;
    // The scan stops at the first pixel darker than gray level 100; finding one shows that
    // something was drawn on the page.
    for (int y = 0; y < immagine.height() && !inchiostro; ++y)
        for (int x = 0; x < immagine.width() && !inchiostro; ++x)
            inchiostro = qGray(immagine.pixel(x, y)) < 100;
    EXPECT_TRUE(inchiostro);
}

TEST(VeskCli, RenderZoomOutsideTenToAThousandPercentIsWrongUsage)
{
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("a.vsk"), documentoDiProva());
    struct Caso {
        const char* zoom;
        int codice;
    };
    // 10 and 1000 are the accepted bounds; 9, 1001, 0, -100 and 123000 lie outside them and are
    // usage errors.
    for (const Caso& c : { Caso { "9", 2 }, Caso { "1001", 2 }, Caso { "0", 2 }, Caso { "-100", 2 },
                           Caso { "123000", 2 }, Caso { "10", 0 }, Caso { "1000", 0 } }) {
        const QString png = cartella.filePath(QStringLiteral("zoom-%1.png").arg(QLatin1String(c.zoom)));
        const Esecuzione e = esegui({ QStringLiteral("render"), file, png, QStringLiteral("--zoom"), QLatin1String(c.zoom) });
        EXPECT_EQ(e.codice, c.codice) << c.zoom << ' ' << e.err.constData();
        // A picture exists only when the command succeeded.
        EXPECT_EQ(QFile::exists(png), c.codice == 0) << c.zoom;
        if (c.codice == 2) {
            EXPECT_TRUE(e.err.contains("usage: vesk-cli")) << c.zoom;
        }
    }
}

} // namespace

namespace {

// Path of a stored fixture inside the directory given by the VESK_FIXTURES_DIR macro.
QString fixture(const char* nome)
{
    return QStringLiteral(VESK_FIXTURES_DIR "/") + QString::fromLatin1(nome);
}

TEST(VeskCliFixtures, ResultsOfTheStoredWorksheets)
{
    // Both stored worksheets must give exactly the same results.
    for (const char* nome : { "interop_simple.vsk", "interop_toolkit.vsk" }) {
        const Esecuzione e = esegui({ QStringLiteral("results"), fixture(nome) });
        ASSERT_EQ(e.codice, 0) << nome << e.err.constData();
        // Two lines: x13 with symbol a and no result, and x20 with symbol b_1 equal to 3. Standard
        // error stays empty.
        EXPECT_EQ(e.out, QByteArray("x13\ta\t\nx20\tb_1\t = 3\n")) << nome;
        EXPECT_TRUE(e.err.isEmpty()) << e.err.constData();
    }
}

TEST(VeskCliFixtures, TextThenBinaryIsByteIdenticalOnEveryFixture)
{
    QTemporaryDir cartella;
    // Every stored .vsk is round-tripped. The ASSERT keeps the loop from passing vacuously when
    // the directory holds none.
    const QStringList fixtures = QDir(QStringLiteral(VESK_FIXTURES_DIR)).entryList({ QStringLiteral("*.vsk") });
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QString& nome : fixtures) {
        const QString origine = fixture(qPrintable(nome));
        const Esecuzione testo = esegui({ QStringLiteral("text"), origine });
        ASSERT_EQ(testo.codice, 0) << qPrintable(nome) << testo.err.constData();
        const QString fileTesto = scrivi(cartella, nome + QStringLiteral(".txt"), testo.out);
        const QString riscritto = cartella.filePath(nome);
        ASSERT_EQ(esegui({ QStringLiteral("binary"), fileTesto, riscritto }).codice, 0);
        QFile a(origine), b(riscritto);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // The round trip must reproduce each stored file byte for byte.
        EXPECT_EQ(b.readAll(), a.readAll()) << qPrintable(nome);
    }
}

// "x13" and "a" reach the same panel, whose value is 2, while "b_1" gives 3.
TEST(VeskCliFixtures, EvalPrintsTheValueOfAPanelBySymbolOrName)
{
    struct Caso {
        QStringList argomenti;
        QByteArray atteso;
    } casi[] = {
        { { QStringLiteral("b_1") }, "3\n" },
        { { QStringLiteral("x13") }, "2\n" },
        { { QStringLiteral("a") }, "2\n" },
    };
    for (const Caso& c : casi) {
        const Esecuzione e = esegui(QStringList { QStringLiteral("eval"), fixture("interop_simple.vsk") } + c.argomenti);
        EXPECT_EQ(e.codice, 0) << e.err.constData();
        EXPECT_EQ(e.out, c.atteso) << qPrintable(c.argomenti.join(u' '));
    }
    // A symbol that matches no panel fails with code 1.
    const Esecuzione assente = esegui({ QStringLiteral("eval"), fixture("interop_simple.vsk"), QStringLiteral("zz") });
    EXPECT_EQ(assente.codice, 1);
    // A parameter value that does not parse is wrong usage, code 2.
    const Esecuzione malformato = esegui({ QStringLiteral("eval"), fixture("interop_simple.vsk"), QStringLiteral("a"), QStringLiteral("t=abc") });
    EXPECT_EQ(malformato.codice, 2);
    // A well-formed parameter that the panel does not have fails with code 1, prints nothing on
    // standard output and names the parameter.
    const Esecuzione ignoto = esegui({ QStringLiteral("eval"), fixture("interop_simple.vsk"), QStringLiteral("b_1"), QStringLiteral("q=3") });
    EXPECT_EQ(ignoto.codice, 1);
    EXPECT_TRUE(ignoto.out.isEmpty());
    EXPECT_EQ(ignoto.err, "b_1 has no parameter named q\n");
}

TEST(VeskCliFixtures, RenderAndPdfOfTheStoredWorksheet)
{
    QTemporaryDir cartella;
    // The picture is written beside the test program, outside the temporary directory, so it stays
    // there to be looked at.
    const QString png = QCoreApplication::applicationDirPath() + QStringLiteral("/interop_simple.png");
    const Esecuzione r = esegui({ QStringLiteral("render"), fixture("interop_simple.vsk"), png });
    ASSERT_EQ(r.codice, 0) << r.err.constData();
    EXPECT_FALSE(QImage(png).isNull());

    const QString pdf = cartella.filePath(QStringLiteral("a.pdf"));
    const Esecuzione p = esegui({ QStringLiteral("pdf"), fixture("interop_simple.vsk"), pdf });
    ASSERT_EQ(p.codice, 0) << p.err.constData();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file starts with the "%PDF-" marker.
    EXPECT_TRUE(file.read(5) == "%PDF-");

    // An output directory that does not exist makes the command fail with code 1.
    const Esecuzione nonScrivibile = esegui({ QStringLiteral("pdf"), fixture("interop_simple.vsk"), QStringLiteral("/nonexistent/dir/a.pdf") });
    EXPECT_EQ(nonScrivibile.codice, 1);
}

TEST(VeskCliGrafici, SamplesAndRenderOfAGraph)
{
    // A graph of sin t over [0, 6.28] with 22 samples.
    GraficoDiProva foglio;
    // t ranges over [0, 6.28] and f applies the trigonometric function to t.
    formula* t = foglio.variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("6.28"));
    formula* f = foglio.funzioneDi(QStringLiteral("f"), Comando::FunzioneTrigonometrica, t);
    grafico* g = foglio.nuovoGrafico();
    // Dragging f onto the graph's name makes the graph plot f.
    foglio.trascinaSulNome(g, f);
    g->eseguiComando(Comando::RaddoppiaPunti, g);
    foglio.ciclo();
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("seno.vsk"), scriviDocumento(&foglio.pagina));

    QByteArray attesi = "x,y\n";
    // The expected CSV is built from the graph's own samples; %.17g prints each double with enough
    // digits to read it back exactly.
    for (const CampioneGrafico& c : g->diagramma()->campioni())
        attesi += QString::asprintf("%.17g,%.17g\n", c.x, c.y).toLatin1();
    const Esecuzione campioni = esegui({ QStringLiteral("samples"), file, g->Name() });
    ASSERT_EQ(campioni.codice, 0) << campioni.err.constData();
    EXPECT_EQ(campioni.out, attesi);
    // One line for each sample, plus the header.
    EXPECT_EQ(campioni.out.count('\n'), g->diagramma()->campioni().size() + 1);
    EXPECT_GT(campioni.out.count('\n'), 23) << "refined beyond the least grid";
    // The first sample is at t = 0, where the sine is 0.
    EXPECT_TRUE(campioni.out.startsWith("x,y\n0,0\n"));

    // f is a formula, not a graph, so `samples` fails with code 1.
    EXPECT_EQ(esegui({ QStringLiteral("samples"), file, f->Name() }).codice, 1) << "a formula is no graph";
    // Without a graph name the command is wrong usage, code 2.
    EXPECT_EQ(esegui({ QStringLiteral("samples"), file }).codice, 2);

    // The window's drawing: the frame's top line runs across the plot area, in the upper part
    // of the plot's box. The picture stays beside the test program to be looked at.
    const QString png = QCoreApplication::applicationDirPath() + QStringLiteral("/grafico_seno.png");
    const Esecuzione r = esegui({ QStringLiteral("render"), file, png });
    ASSERT_EQ(r.codice, 0) << r.err.constData();
    const QImage immagine(png);
    // The plot's rectangle, moved from the graph's coordinates to page coordinates so that it
    // matches the picture's pixels.
    const QRect box = g->diagramma()->rettangolo().comeQRect().translated(g->origineNellaPagina());
    ASSERT_TRUE(immagine.rect().contains(box));
    // True when every pixel of the middle third of row y has a gray level below 128.
    auto rigaScura = [&](int y) {
        for (int x = box.left() + box.width() / 3; x < box.right() - box.width() / 3; ++x) {
            if (qGray(immagine.pixel(x, y)) >= 128)
                return false;
        }
        return true;
    };
    // Scans down from the top of the box through its first quarter for the first dark row, which
    // is taken as the frame's top line.
    int cornice = box.top();
    while (cornice < box.top() + box.height() / 4 && !rigaScura(cornice))
        ++cornice;
    EXPECT_LT(cornice, box.top() + box.height() / 4);
    EXPECT_GT(cornice, box.top()) << "room for the top number above it";
}

} // namespace

namespace {

// The sample compound with x = 2, y = 3, z = 4 and table cell 5.
QByteArray documentoConComposta()
{
    TPannelloEsterno pagina;
    nuovoDocumento(&pagina);
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    // NuovaProvaComp inserts the sample compound as member 0 of the set.
    insieme->eseguiComando(Comando::NuovaProvaComp, insieme);
    auto* composta = qobject_cast<EquazioneComposta*>(insieme->membro(0));
    const char* valori[] = { "2", "3", "4" };
    for (int n = 1; n <= 3; ++n)
        qobject_cast<numero*>(composta->input(n)->espressione())->setS(QString::fromLatin1(valori[n - 1]));
    // Cell (1, 1) of the compound's first table becomes 5.
    qobject_cast<numero*>(composta->tabella(1)->cella(1, 1))->setS(QStringLiteral("5"));
    return scriviDocumento(&pagina);
}

} // namespace

TEST(VeskCli, EvalSetsTheNamedVariablesAndRefusesUnknownSymbols)
{
    // y = t + 1, t real over [2, 5]
    FoglioDiLavoro foglio;
    formula* t = foglio.variabile(QStringLiteral("t"), QStringLiteral("2"), QStringLiteral("5"));
    formula* y = foglio.nuovaFormula(QStringLiteral("y"));
    y->eseguiComando(109, y->oggettoMat());
    auto* somma = y->oggettoMat();
    // Child 2 of the new object becomes the constant 1; after ciclo, child 0 is made a reference
    // to t.
    qobject_cast<numero*>(somma->figlio(2))->setS(QStringLiteral("1"));
    foglio.ciclo();
    FoglioDiLavoro::riferisci(y, qobject_cast<veskOBJ*>(somma->figlio(0)), t);
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("variabile.vsk"), scriviDocumento(&foglio.pagina));

    // With no argument, t takes 2, the start of its range, so y is 3. Setting t = 3 gives 4.
    // Unknown parameter names are all listed, q before u even though u is given first, and a known
    // t = 3 beside them does not prevent the error.
    const struct {
        QStringList argomenti;
        int codice;
        QByteArray out;
        QByteArray err;
    } casi[] = {
        { { QStringLiteral("y"), QStringLiteral("t=3") }, 0, "4\n", "" },
        { { QStringLiteral("y") }, 0, "3\n", "" },
        { { QStringLiteral("y"), QStringLiteral("q=3") }, 1, "", "y has no parameter named q\n" },
        { { QStringLiteral("y"), QStringLiteral("t=3"), QStringLiteral("u=1"), QStringLiteral("q=3") }, 1, "",
          "y has no parameter named q, u\n" },
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.argomenti.join(u' ').toStdString());
        const Esecuzione e = esegui(QStringList { QStringLiteral("eval"), file } + c.argomenti);
        EXPECT_EQ(e.codice, c.codice);
        EXPECT_EQ(e.out, c.out);
        EXPECT_EQ(e.err, c.err);
    }
}

TEST(VeskCli, OutputsOfACompoundAnswerByTheirSymbols)
{
    QTemporaryDir cartella;
    const QString file = scrivi(cartella, QStringLiteral("composta.vsk"), documentoConComposta());
    // The values that the compound's outputs x, y and z compute from inputs 2, 3, 4 and cell 5.
    const std::pair<const char*, QByteArray> casi[] = { { "x", "10\n" }, { "y", "12\n" }, { "z", "9\n" } };
    for (const auto& [simbolo, atteso] : casi) {
        const Esecuzione e = esegui({ QStringLiteral("eval"), file, QString::fromLatin1(simbolo) });
        EXPECT_EQ(e.codice, 0) << e.err.constData();
        EXPECT_EQ(e.out, atteso) << simbolo;
    }
    const Esecuzione risultati = esegui({ QStringLiteral("results"), file });
    // The results list the compound's output x with its value 10.
    EXPECT_TRUE(risultati.out.contains("\tx\t = 10\n")) << risultati.out.constData();
}

namespace {

// One page of a PDF as text, or nothing when poppler's pdftotext is missing.
std::optional<QString> testoDellaPaginaPdf(const QString& pdf, int pagina)
{
    // Looks for pdftotext on the executable search path; nullopt lets the caller skip the test.
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programma.isEmpty())
        return std::nullopt;
    QProcess processo;
    const QString numero = QString::number(pagina);
    // -layout keeps the text's placement on the page, -f and -l limit the output to the one page,
    // and "-" sends the text to standard output.
    processo.start(programma, { QStringLiteral("-layout"), QStringLiteral("-f"), numero, QStringLiteral("-l"), numero, pdf,
                                QStringLiteral("-") });
    EXPECT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().constData();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// The sheets of a PDF as text, one string each, or nothing when poppler's pdftotext is missing.
std::optional<QStringList> fogliDelPdf(const QString& pdf)
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programma.isEmpty())
        return std::nullopt;
    QProcess processo;
    // Without -f and -l the whole document is converted; pdftotext ends each page with a form
    // feed.
    processo.start(programma, { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    EXPECT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().constData();
    QStringList fogli = QString::fromUtf8(processo.readAllStandardOutput()).split(u'\f');
    // The text after the last form feed is empty and does not count as a sheet.
    if (!fogli.isEmpty() && fogli.last().trimmed().isEmpty())
        fogli.removeLast();
    return fogli;
}

// The constants k = 1001, 1002 ... under their list of symbols, printed by `vesk-cli pdf` to
// NOME.pdf in cartella; empty (after a failure) when the command failed.
QString costantiInPdf(const QTemporaryDir& cartella, const QString& nome, int quante)
{
    // quante constants, all with symbol k and values 1001, 1002 and so on, so each value appears
    // in the text only where its line is printed.
    GraficoDiProva foglio;
    for (int i = 1; i <= quante; ++i)
        foglio.costante(QStringLiteral("k"), QString::number(1000 + i));
    foglio.ciclo();
    const QString file = scrivi(cartella, nome + QStringLiteral(".vsk"), scriviDocumento(&foglio.pagina));
    const QString pdf = cartella.filePath(nome + QStringLiteral(".pdf"));
    const Esecuzione p = esegui({ QStringLiteral("pdf"), file, pdf });
    EXPECT_EQ(p.codice, 0) << p.err.constData();
    // The empty path lets callers stop with an ASSERT on isEmpty().
    return p.codice == 0 ? pdf : QString();
}

} // namespace

// Sixty constants under their list of symbols, which alone is taller than a sheet: every
// sheet holds more than its footer, and every constant's line is printed on exactly one.
TEST(VeskCliPdf, ASetTallerThanASheetBreaksBetweenItsLinesWithoutBlankSheets)
{
    QTemporaryDir cartella;
    const QString pdf = costantiInPdf(cartella, QStringLiteral("catena"), 60);
    ASSERT_FALSE(pdf.isEmpty());

    const std::optional<QStringList> fogli = fogliDelPdf(pdf);
    if (!fogli)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    // Sixty constants must spill onto at least a second sheet.
    ASSERT_GE(fogli->size(), 2);
    for (qsizetype n = 0; n < fogli->size(); ++n) {
        QString corpo = fogli->at(n);
        // Sheet n of N carries the footer "pagina n di N".
        const QString piede = QStringLiteral("pagina %1 di %2").arg(n + 1).arg(fogli->size());
        EXPECT_TRUE(corpo.contains(piede)) << "sheet " << n + 1;
        // The footer and the document's name are removed, so what remains is the sheet's body.
        corpo.remove(piede).remove(QStringLiteral("catena"));
        EXPECT_FALSE(corpo.trimmed().isEmpty()) << "sheet " << n + 1 << " holds only its footer";
    }
    // A line next to a sheet's edge must not be drawn and clipped away on the neighbouring
    // sheet either: its text would be found there twice.
    const QString tutto = fogli->join(QString());
    // Each value must appear exactly once in the whole text: neither lost at a break nor repeated
    // on the next sheet.
    for (int i = 1; i <= 60; ++i) {
        const QString valore = QString::number(1000 + i);
        EXPECT_EQ(tutto.count(valore), 1) << valore.toStdString();
    }
    // Lines holding only one token and a colon are the lines of the list of symbols; there must be
    // one for each constant.
    const QRegularExpression rigaDelSimbolo(QStringLiteral("^\\s*\\S+\\s*:\\s*$"), QRegularExpression::MultilineOption);
    EXPECT_EQ(tutto.count(rigaDelSimbolo), 60) << "each line of the list of symbols, once";
}

TEST(VeskCliPdf, ALongWorksheetPrintsOnTwoSheetsWithNumberedFooters)
{
    // Constants k = 1001 ... 1025 under their list of symbols: taller than one sheet, shorter than two.
    QTemporaryDir cartella;
    const QString pdf = costantiInPdf(cartella, QStringLiteral("relazione"), 25);
    ASSERT_FALSE(pdf.isEmpty());

    const std::optional<QString> primo = testoDellaPaginaPdf(pdf, 1);
    if (!primo)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it";
    const std::optional<QString> secondo = testoDellaPaginaPdf(pdf, 2);
    // The first sheet holds the first constants, at least up to 1010, but not the last one.
    EXPECT_TRUE(primo->contains(QStringLiteral("1001"))) << primo->toStdString();
    EXPECT_TRUE(primo->contains(QStringLiteral("1010")));
    EXPECT_FALSE(primo->contains(QStringLiteral("1025")));
    // The second sheet holds the last constant and none from the start.
    EXPECT_TRUE(secondo->contains(QStringLiteral("1025"))) << secondo->toStdString();
    EXPECT_FALSE(secondo->contains(QStringLiteral("1001")));
    EXPECT_TRUE(primo->contains(QStringLiteral("pagina 1 di 2")));
    EXPECT_TRUE(secondo->contains(QStringLiteral("pagina 2 di 2")));
    // The document's name, "relazione", is printed on the first sheet.
    EXPECT_TRUE(primo->contains(QStringLiteral("relazione")));
}

namespace {

// The numbers of a CSV text, line by line, the header left out.
QList<QList<double>> righeCsv(const QByteArray& testo)
{
    // trimmed() drops the final newline, so no empty row is added. Index 1 skips the header, and a
    // field that does not parse becomes 0.
    QList<QList<double>> righe;
    const QList<QByteArray> linee = testo.trimmed().split('\n');
    for (qsizetype i = 1; i < linee.size(); ++i) {
        QList<double> riga;
        for (const QByteArray& campo : linee.at(i).split(','))
            riga.append(campo.toDouble());
        righe.append(riga);
    }
    return righe;
}

// The vertices of every polyline of the DXF file as an independent reader (ezdxf) sees them:
// "LAYER closed count" then one "x y" line per vertex.
QMap<QString, QList<QPointF>> polilineeDxf(const QString& file, QMap<QString, bool>* chiuse)
{
    // The script fails, and so exits with a nonzero code, when the file's $INSUNITS header is not
    // 4. For each LWPOLYLINE it prints the layer, the closed flag as 0 or 1, and the vertex count,
    // then each vertex with repr so that the floats are read back exactly.
    const QString script = QStringLiteral(
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "assert doc.header.get('$INSUNITS') == 4\n"
        "for e in doc.modelspace().query('LWPOLYLINE'):\n"
        "    pts = list(e.get_points('xy'))\n"
        "    print(e.dxf.layer, int(e.closed), len(pts))\n"
        "    for x, y in pts:\n"
        "        print(repr(x), repr(y))\n");
    QProcess python;
    // Debian's interpreter, which python3-ezdxf installs into, whatever else is on the path.
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, file });
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    QMap<QString, QList<QPointF>> polilinee;
    const QList<QByteArray> linee = python.readAllStandardOutput().trimmed().split('\n');
    // i advances inside the loop: a header line of three fields, then as many vertex lines as its
    // count. A line that is not a header ends the parse. chiuse must not be null.
    for (qsizetype i = 0; i < linee.size();) {
        const QList<QByteArray> testa = linee.at(i++).split(' ');
        if (testa.size() != 3)
            break;
        const QString strato = QString::fromLatin1(testa.at(0));
        (*chiuse)[strato] = testa.at(1) == "1";
        // The vertex loop also stops at the end of the output, so a short count cannot read past
        // it.
        for (int k = testa.at(2).toInt(); k > 0 && i < linee.size(); --k) {
            const QList<QByteArray> xy = linee.at(i++).split(' ');
            polilinee[strato].append(QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()));
        }
    }
    return polilinee;
}

} // namespace

TEST(VeskCli, ProfileRowsAreTheCamsPointsAndTheDxfHoldsTheSamePolylines)
{
    QTemporaryDir cartella;
    CammaDiProva foglio;
    const QString file = scrivi(cartella, QStringLiteral("camma.vsk"), scriviDocumento(&foglio.pagina));
    const QString dxf = cartella.filePath(QStringLiteral("camma.dxf"));
    // --dxf also writes the polylines to a DXF file, and --cutter 12 adds the cutter_x and
    // cutter_y columns.
    const Esecuzione e = esegui({ QStringLiteral("profile"), file, foglio.camma->Name(), QStringLiteral("--dxf"), dxf,
                                  QStringLiteral("--cutter"), QStringLiteral("12") });
    ASSERT_EQ(e.codice, 0) << e.err.constData();
    // Eleven columns, in this order; the x, y pairs used below are at fields 1, 3 and 9.
    EXPECT_TRUE(e.out.startsWith("theta,x,y,pitch_x,pitch_y,pressure_angle,curvature,pressure,force,cutter_x,cutter_y\n"));
    // With inertia and no spring the roller leaves the cam where the swing's acceleration is
    // negative: the rise slowing down (60°–120°) or the return setting off (180°–240°).
    const QRegularExpression distacco(QStringLiteral("distacco del rullo a θ = ([0-9.]+)°"));
    // The warning about the roller leaving the cam is written on standard error together with the
    // angle θ at which it happens.
    const QRegularExpressionMatch avviso = distacco.match(QString::fromUtf8(e.err));
    ASSERT_TRUE(avviso.hasMatch()) << e.err.constData();
    const double angoloDistacco = avviso.captured(1).toDouble();
    EXPECT_TRUE((angoloDistacco > 60 && angoloDistacco < 120) || (angoloDistacco > 180 && angoloDistacco < 240))
        << angoloDistacco;
    const QList<QList<double>> righe = righeCsv(e.out);
    // 3600 rows: row i is at θ = 0.1·i, the default step, so the last row is at 359.9° and 360° is
    // not repeated.
    ASSERT_EQ(righe.size(), 3600);
    // Row θ is the profile point P the cam shows at θ, read as polar coordinates.
    for (const int i : { 0, 450, 1234, 2500, 3599 }) {
        const QList<double>& riga = righe.at(i);
        ASSERT_EQ(riga.size(), 11);
        EXPECT_NEAR(riga.at(0), i * 0.1, 1e-12);
        // puntoProfiloA gives the radius and the angle in degrees of the profile point at θ; x =
        // r·cos, y = r·sin.
        const auto [raggio, gradi] = foglio.puntoProfiloA(riga.at(0));
        EXPECT_NEAR(riga.at(1), raggio * std::cos(gradi * M_PI / 180), 1e-9) << "row " << i;
        EXPECT_NEAR(riga.at(2), raggio * std::sin(gradi * M_PI / 180), 1e-9) << "row " << i;
    }

    QMap<QString, bool> chiuse;
    const QMap<QString, QList<QPointF>> polilinee = polilineeDxf(dxf, &chiuse);
    // QMap keeps its keys sorted, so the three layers come in alphabetical order.
    ASSERT_EQ(polilinee.keys(), (QStringList { "PRIMITIVA", "PROFILO", "UTENSILE" }));
    const struct {
        const char* strato;
        int colonnaX;
    } strati[] = { { "PROFILO", 1 }, { "PRIMITIVA", 3 }, { "UTENSILE", 9 } };
    for (const auto& s : strati) {
        SCOPED_TRACE(s.strato);
        const QList<QPointF>& punti = polilinee.value(QString::fromLatin1(s.strato));
        EXPECT_TRUE(chiuse.value(QString::fromLatin1(s.strato)));
        // Each polyline has one vertex for each CSV row, in the same order.
        ASSERT_EQ(punti.size(), righe.size());
        double scarto = 0;
        for (qsizetype i = 0; i < punti.size(); ++i) {
            // The largest deviation over all vertices and both coordinates must stay below 1e-6.
            scarto = std::max(scarto, std::abs(punti.at(i).x() - righe.at(i).at(s.colonnaX)));
            scarto = std::max(scarto, std::abs(punti.at(i).y() - righe.at(i).at(s.colonnaX + 1)));
        }
        EXPECT_LT(scarto, 1e-6);
    }
}

TEST(VeskCli, ProfileColumnsAreTheCamsOutputsWithTheSpringAndTheRollerWidth)
{
    QTemporaryDir cartella;
    CammaDiProva foglio;
    // A spring that keeps the roller on the cam over part of the turn only: preload and
    // stiffness both weigh in the force, and through it in the pressure.
    CammaDiProva::scrivi(foglio.camma, 7, QStringLiteral("20"));
    CammaDiProva::scrivi(foglio.camma, 8, QStringLiteral("50"));
    foglio.ciclo();
    const QString file = scrivi(cartella, QStringLiteral("molla.vsk"), scriviDocumento(&foglio.pagina));
    // --step 1 gives 360 rows, at θ = 0, 1, ..., 359.
    const Esecuzione e = esegui({ QStringLiteral("profile"), file, foglio.camma->Name(), QStringLiteral("--step"),
                                  QStringLiteral("1") });
    ASSERT_EQ(e.codice, 0) << e.err.constData();
    const QList<QList<double>> righe = righeCsv(e.out);
    ASSERT_EQ(righe.size(), 360);
    int conPressione = 0;
    for (const int i : { 0, 30, 90, 150, 200, 270, 330 }) {
        SCOPED_TRACE(i);
        const QList<double>& riga = righe.at(i);
        // Without --cutter there are nine columns.
        ASSERT_EQ(riga.size(), 9);
        // Puts the cam at the row's angle before its value is read; the returned point is not
        // needed here.
        foglio.puntoProfiloA(riga.at(0));
        Valore v;
        foglio.camma->valore(nullptr, v);
        // pressure_angle, curvature, pressure and force against Ap, Rc, Pc and F.
        for (int k = 0; k < 4; ++k) {
            // Elements 2 to 5 of the cam's value match CSV columns 5 to 8. The tolerance grows
            // with the size of the value: 1e-9·(1 + |v|).
            const Valore uscita = v.elemento(2 + k);
            ASSERT_TRUE(uscita.isNumero()) << k;
            EXPECT_NEAR(riga.at(5 + k), uscita.comeReale(), 1e-9 * (1 + std::abs(uscita.comeReale()))) << k;
        }
        // Column 7 is the pressure.
        if (riga.at(7) > 0)
            ++conPressione;
    }
    // The roller has a width: the pressure is a number, and positive wherever the roller presses.
    EXPECT_GT(conPressione, 0);
}

TEST(VeskCli, ProfileRefusesWrongUsageAndNamesWhatIsMissing)
{
    QTemporaryDir cartella;
    CammaDiProva foglio;
    const QString file = scrivi(cartella, QStringLiteral("camma.vsk"), scriviDocumento(&foglio.pagina));
    const QString camma = foglio.camma->Name();
    // Each of these is wrong usage, code 2, with no rows: a zero step, a step that is no number, a
    // step too small, a negative cutter, --dxf without a path, and an unknown option.
    for (const QStringList& opzioni : { QStringList { "--step", "0" }, QStringList { "--step", "abc" },
                                        QStringList { "--step", "1e-9" }, QStringList { "--cutter", "-2" },
                                        QStringList { "--dxf" }, QStringList { "--bogus" } }) {
        const Esecuzione e = esegui(QStringList { QStringLiteral("profile"), file, camma } + opzioni);
        EXPECT_EQ(e.codice, 2) << opzioni.join(u' ').toStdString();
        EXPECT_TRUE(e.out.isEmpty());
    }
    const Esecuzione passo = esegui({ QStringLiteral("profile"), file, camma, QStringLiteral("--step"), QStringLiteral("7.5") });
    ASSERT_EQ(passo.codice, 0) << passo.err.constData();
    // A step of 7.5° gives 360 / 7.5 = 48 rows.
    EXPECT_EQ(righeCsv(passo.out).size(), 48);
    // A cam name that names nothing in the document fails with code 1.
    EXPECT_EQ(esegui({ QStringLiteral("profile"), file, QStringLiteral("nessuna") }).codice, 1);

    // A cam whose law is gone has no profile: the reason, no rows.
    foglio.camma->setLeggeDiMoto(nullptr);
    const QString senzaLegge = scrivi(cartella, QStringLiteral("senza.vsk"), scriviDocumento(&foglio.pagina));
    const Esecuzione e = esegui({ QStringLiteral("profile"), senzaLegge, camma });
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.out.isEmpty());
    // The reason on standard error mentions the profile ("profilo").
    EXPECT_TRUE(e.err.contains("profilo")) << e.err.constData();

    // Nor has a cam with an input no cam can have: the reason its outputs give, no rows.
    CammaDiProva negativo;
    // Input 6 of a fresh cam is set to -5.
    CammaDiProva::scrivi(negativo.camma, 6, QStringLiteral("-5"));
    const QString rulloNegativo = scrivi(cartella, QStringLiteral("negativo.vsk"), scriviDocumento(&negativo.pagina));
    const Esecuzione rifiutata = esegui({ QStringLiteral("profile"), rulloNegativo, negativo.camma->Name() });
    EXPECT_EQ(rifiutata.codice, 1);
    EXPECT_TRUE(rifiutata.out.isEmpty());
    // The error carries the outputs' own reason, which names the roller's width.
    EXPECT_TRUE(rifiutata.err.contains("non ha profilo: larghezza del rullo")) << rifiutata.err.constData();
}
