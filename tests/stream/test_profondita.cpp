/*
 * Tests that the tree depth limit profonditaMassimaAlbero holds for each way a tree grows here:
 * reading a document, running commands and pasting. The fixture puts the page under a windowless
 * host that counts beeps. Deep documents are built by saving a one-sum formula as text, cutting
 * out its second operand and appending flat records that nest only through their padre fields. A
 * chain ending exactly at the limit must read and compute, and one level more must throw
 * ErroreStream without joining the leaf. Commands stop at the same limit with one beep and one
 * erroreCalcolo signal, and what they build must come back byte for byte through the binary and
 * the text forms.
 */
#include "FoglioDiLavoro.h"

#include "model/CodiciComando.h"
#include "model/ErroreStream.h"
#include "model/ProfonditaAlbero.h"
#include "operators/operazioneBase.h"
#include "platform/Appunti.h"
#include "platform/HostFinestra.h"
#include "stream/FormaTesto.h"
#include "stream/LettoreDocumento.h"
#include "stream/ScrittoreDocumento.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The destructor empties the page before detaching the host, so the page's objects are destroyed
// while the host they report to is still set.
struct Profondita : ::testing::Test, FoglioDiLavoro {
    HostSenzaFinestra host;
    // The name b received when documentoProfondo created it, used to find b again in the page read
    // back.
    QString nomeB;

    Profondita() { pagina.impostaHost(&host); }
    ~Profondita() override
    {
        pagina.svuota();
        pagina.impostaHost(nullptr);
    }

    // Asks the panel for its value with no context and reads it as a real.
    static double valoreDi(VeskPanel* pannello)
    {
        Valore v;
        pannello->valore(nullptr, v);
        return v.comeReale();
    }

    // Wraps the expression of f in a sum as many times as the command allows, up to volte:
    // each sum takes the whole expression as its first operand, one level deeper. Answers
    // how many sums were made.
    static int avvolgi(formula* f, int volte)
    {
        // oggettoMat() is read afresh on each pass, so each new sum wraps the sum made on the pass
        // before.
        for (int i = 0; i < volte; ++i) {
            if (!f->eseguiComando(Comando::Somma, f->oggettoMat()))
                return i;
        }
        return volte;
    }

    // The deepest object of an expression built by avvolgi: the first operand all the way down.
    static veskOBJ* fondo(formula* f)
    {
        veskOBJ* o = f->oggettoMat();
        // qobject_cast yields null for any object that is no operazioneBase, which ends the walk.
        while (auto* somma = qobject_cast<operazioneBase*>(o))
            o = somma->operandoSinistro();
        return o;
    }

    // b = 2 + (((1 + 1) + 1) ... + 1) with `operazioni` sums inside the first one, written as
    // records side by side that chain through their padre alone. b stands at level 1, its sum
    // at 2, the deepest number at operazioni + 3.
    QByteArray documentoProfondo(int operazioni)
    {
        formula* b = costante(QStringLiteral("b"), QStringLiteral("2"));
        nomeB = b->Name();
        // One sum turns b into 2 plus a second operand, and that operand's record is the one
        // replaced by the chain below.
        b->eseguiComando(Comando::Somma, b->oggettoMat());
        auto* somma = qobject_cast<operazioneBase*>(b->oggettoMat());
        const QString destro = somma->operandoDestro()->Name();
        QStringList righe = documentoInTesto(scriviDocumento(&pagina)).split(u'\n');
        // The sum's second operand gives way to the chain.
        const QString testa = QStringLiteral("object %1: numero").arg(destro);
        // The pattern is anchored at both ends and allows only leading spaces, so a record whose
        // name merely contains destro does not match.
        const qsizetype inizio = righe.indexOf(QRegularExpression(QStringLiteral("^ *") + testa + u'$'));
        // The leading spaces of the record's header; its closing end is the first later line with
        // exactly that indent, so any records nested inside it are removed with it.
        const QString rientro = righe.at(inizio).left(righe.at(inizio).indexOf(testa));
        const qsizetype fine = righe.indexOf(rientro + QStringLiteral("end"), inizio);
        righe.remove(inizio, fine - inizio + 1);
        // Trailing blank lines are dropped so that the last line is the page's closing end, which
        // is taken off here and written back at the end.
        while (righe.last().isEmpty())
            righe.removeLast();
        righe.removeLast();  // the page's end

        // Each record is written at two spaces, directly inside the page, so only its padre line
        // places it in the tree; proprieta may hold several lines joined by a newline.
        auto record = [&righe](const QString& nome, const char* classe, const QString& padre, const QString& proprieta) {
            righe << QStringLiteral("  object %1: %2").arg(nome, QLatin1String(classe))
                  << QStringLiteral("    padre = %1").arg(padre) << proprieta << QStringLiteral("  end");
        };
        const QString proprietaSomma = QStringLiteral("    tipo = %1\n    xaltre = 1").arg(Comando::Somma);
        // d1 hangs from b's sum and each dk from d(k-1); with operazioni = 3 the levels are b 1,
        // sum 2, d1 3, d2 4, d3 5 and foglia 6, which is operazioni + 3.
        for (int k = 1; k <= operazioni; ++k) {
            record(QStringLiteral("d%1").arg(k), "operazioneBase", k == 1 ? somma->Name() : QStringLiteral("d%1").arg(k - 1),
                   proprietaSomma);
        }
        // foglia is written before any t or n record, so under each dk the deeper record comes
        // first and is its first operand, as fondo expects.
        record(QStringLiteral("foglia"), "numero", QStringLiteral("d%1").arg(operazioni), QStringLiteral("    s = \"1\"\n    xaltre = 9"));
        // Under each dk the text " + " and the number 1 follow its first operand, so each chained
        // sum adds 1 to the leaf's 1.
        for (int k = operazioni; k >= 1; --k) {
            record(QStringLiteral("t%1").arg(k), "Testo", QStringLiteral("d%1").arg(k), QStringLiteral("    s = \" + \"\n    xaltre = 0"));
            record(QStringLiteral("n%1").arg(k), "numero", QStringLiteral("d%1").arg(k), QStringLiteral("    s = \"1\"\n    xaltre = 9"));
        }
        righe << QStringLiteral("end");
        // The edited text goes back to the form that caricaDocumento reads.
        return testoInDocumento(righe.join(u'\n'));
    }
};

TEST_F(Profondita, AChainedDocumentAsDeepAsAPageMayGoReadsAndComputes)
{
    // Three below the limit puts foglia at operazioni + 3, exactly the limit.
    const int operazioni = profonditaMassimaAlbero - 3;
    const QByteArray dati = documentoProfondo(operazioni);
    TPannelloEsterno letta;
    ASSERT_NO_THROW(caricaDocumento(dati, &letta));
    auto* b = qobject_cast<VeskPanel*>(letta.cercaComponente(nomeB));
    ASSERT_TRUE(b);
    EXPECT_EQ(livelloNellAlbero(letta.cercaComponente(QStringLiteral("foglia"))), profonditaMassimaAlbero);
    // b's 2, plus the leaf's 1, plus 1 for each of the operazioni chained sums.
    EXPECT_EQ(valoreDi(b), 2.0 + operazioni + 1);
}

TEST_F(Profondita, AChainedDocumentDeeperThanThatIsRefusedBeforeAnythingJoinsIt)
{
    // One level past the limit, then a chain far deeper. Each pass empties and re-creates the page
    // and re-points insieme at its first control, because documentoProfondo writes into pagina.
    for (int operazioni : { profonditaMassimaAlbero - 2, 30000 }) {
        SCOPED_TRACE(operazioni);
        pagina.svuota();
        nuovoDocumento(&pagina);
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        const QByteArray dati = documentoProfondo(operazioni);
        TPannelloEsterno letta;
        try {
            caricaDocumento(dati, &letta);
            // Reached only if the read did not throw.
            ADD_FAILURE() << "read";
        } catch (const ErroreStream& e) {
            EXPECT_EQ(e.messaggio(), messaggioAlberoTroppoProfondo());
        }
        const Componente* foglia = letta.cercaComponente(QStringLiteral("foglia"));
        // The leaf may be missing, or present only as a top-level object at level 1, but never
        // attached to the chain.
        EXPECT_TRUE(!foglia || livelloNellAlbero(foglia) == 1) << "the chain was joined";
    }
}

// What the program builds it can save and open again: the commands stop where the reader
// would, whether the records are nested or not.
TEST_F(Profondita, CommandsBuildNoDeeperThanAPageMayGoAndThatTreeIsSavedAndReadBack)
{
    formula* b = costante(QStringLiteral("b"), QStringLiteral("2"));
    QSignalSpy messaggi(&pagina, &TPannelloEsterno::erroreCalcolo);
    // Five more sums than the limit allows are asked for; avvolgi returns at the first refusal.
    const int fatte = avvolgi(b, profonditaMassimaAlbero + 5);
    ciclo();
    EXPECT_EQ(livelloNellAlbero(fondo(b)), profonditaMassimaAlbero);
    // b is at level 1 and the deepest object of n sums is at n + 2, so limit − 2 sums reach the
    // limit.
    EXPECT_EQ(fatte, profonditaMassimaAlbero - 2);
    // Only one refused command is ever run, because avvolgi stops there, so exactly one beep and
    // one message are expected.
    EXPECT_EQ(host.beepSuonati, 1);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.at(0).at(0).toString(), messaggioAlberoTroppoProfondo());

    const QByteArray dati = scriviDocumento(&pagina);
    TPannelloEsterno letta;
    ASSERT_NO_THROW(caricaDocumento(dati, &letta));
    auto* riletta = qobject_cast<formula*>(letta.cercaComponente(b->Name()));
    ASSERT_TRUE(riletta);
    EXPECT_EQ(livelloNellAlbero(fondo(riletta)), profonditaMassimaAlbero);
    EXPECT_EQ(valoreDi(riletta), 2.0);
    // Writing the page that was read back gives the same bytes as the page written first.
    EXPECT_EQ(scriviDocumento(&letta), dati);
    QByteArray perIlTesto;
    EXPECT_NO_THROW(perIlTesto = testoInDocumento(documentoInTesto(dati)));
    EXPECT_EQ(perIlTesto, dati) << "through the text form";
}

TEST_F(Profondita, APasteThatWouldReachTooDeepIsRefusedAndChangesNothing)
{
    formula* b = costante(QStringLiteral("b"), QStringLiteral("2"));
    formula* c = costante(QStringLiteral("c"), QStringLiteral("3"));
    // b's deepest object ends 13 levels above the limit, while c's copied expression is 21 levels
    // tall, so pasting it at that depth would go past the limit.
    avvolgi(b, profonditaMassimaAlbero - 15);
    avvolgi(c, 20);
    ciclo();
    c->copia(c->oggettoMat());
    veskOBJ* bersaglio = fondo(b);
    // The page saved before the refused paste, to show that nothing changed.
    const QByteArray prima = scriviDocumento(&pagina);
    const int beepPrima = host.beepSuonati;

    b->incolla(bersaglio);
    EXPECT_EQ(fondo(b), bersaglio);
    EXPECT_EQ(scriviDocumento(&pagina), prima);
    EXPECT_EQ(host.beepSuonati, beepPrima + 1);

    // The same tree pasted higher up fits.
    veskOBJ* alto = qobject_cast<operazioneBase*>(b->oggettoMat())->operandoDestro();
    b->incolla(alto);
    EXPECT_NE(scriviDocumento(&pagina), prima);
    // The pasted copy computes as c does, and b's outer sum adds it to the rest.
    EXPECT_EQ(valoreDi(b), 2.0 + valoreDi(c));
}

} // namespace
