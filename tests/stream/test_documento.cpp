/*
 * Builds documents from a small worksheet (Foglio), from text or from hex, writes them with
 * scriviDocumento and reads them into a fresh TPannelloEsterno with caricaDocumento or
 * leggiDocumento. The checks cover exact bytes, the rebuilt tree, text encoding, references and
 * error messages. Failure cases edit the written bytes with QByteArray::replace and expect an
 * ErroreStream with a set message, plus a page that is no longer loading. The Appunti tests cut,
 * copy and paste expressions inside a member panel. Names in the stream are a length byte followed
 * by the characters, which is how the tests build the patterns they search for.
 */
#include "model/SegnaModifica.h"
#include "model/TDescrizione.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "platform/Appunti.h"
#include "stream/Documento.h"
#include "stream/FormaTesto.h"
#include "model/ErroreStream.h"
#include "stream/LettoreDocumento.h"
#include "stream/ScrittoreDocumento.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"
#include "model/numero.h"

#include <gtest/gtest.h>

namespace {

// Turns hex text into raw bytes so expected stream records can be written compactly.
QByteArray esadecimale(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// A page holding a computed set and one member panel with a name, an expression and a
// description: the smallest worksheet that exercises references, padre tokens and styles.
struct Foglio {
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = nullptr;
    VeskPanel* membro = nullptr;
    numero* espressione = nullptr;

    // nuovoDocumento must come first, as it creates the computed set that becomes the page's first
    // control. ricostruisciDescrizioni comes last, so the set's description lines are rebuilt from
    // the member's finished description.
    Foglio()
    {
        nuovoDocumento(&pagina);
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        membro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
        membro->setNome(TNome::crea(&pagina, membro, QStringLiteral("a"), QString()));
        espressione = numero::creaNumero(&pagina, membro);
        espressione->setS(QStringLiteral("2"));
        membro->setOggettoMat(espressione);
        membro->setDescrizione(QStringLiteral("lato"));
        membro->SetStile(tabellaStili::voce(Stile::OrizzCentrPannello));
        insieme->ricostruisciDescrizioni();
    }
};

TEST(Documento, TheTextLeafExampleIsWrittenAndReadByteForByte)
{
    // 72 hex digits make 36 bytes; the size check guards against a mistyped literal.
    const QByteArray atteso = esadecimale("05546573746F027835057061647265070278340173060261620678616C74726502030000");
    ASSERT_EQ(atteso.size(), 36);

    TPannelloEsterno pagina;
    auto* contenitore = new veskOBJ(&pagina);
    contenitore->setName(QStringLiteral("x4"));
    auto* testo = new Testo(&pagina);
    testo->setName(QStringLiteral("x5"));
    testo->SetPadre(contenitore);
    testo->setS(QStringLiteral("ab"));
    testo->SetStile(Stile::TitoloLiv2);
    // The first four bytes of scriviFrammento's output are left out, and the expected record
    // starts after them.
    EXPECT_EQ(scriviFrammento(testo).mid(4), atteso);

    // The same record nested in a document reads back into a text leaf under x4.
    const QByteArray documento = QByteArray("TPF0") + esadecimale("105450616E6E656C6C6F45737465726E6F0670616E45737400")
        + esadecimale("077665736B4F424A0278340678616C747265020000") + atteso + esadecimale("000000");
    TPannelloEsterno letta;
    leggiDocumento(documento, &letta);
    auto* riletto = qobject_cast<Testo*>(letta.cercaComponente(QStringLiteral("x5")));
    ASSERT_NE(riletto, nullptr);
    EXPECT_EQ(riletto->s(), QStringLiteral("ab"));
    // Stile::TitoloLiv2, set above, reads back as index 3.
    EXPECT_EQ(riletto->indiceStile(), 3);
    EXPECT_EQ(riletto->padre(), letta.cercaComponente(QStringLiteral("x4")));
    // Reading also links the leaf into its padre's child list, as the only child.
    EXPECT_EQ(riletto->padre()->figli(), QList<Componente*> { riletto });
}

TEST(Documento, WriteReadWriteGivesIdenticalBytesAndTheSameTree)
{
    Foglio foglio;
    const QByteArray primo = scriviDocumento(&foglio.pagina);

    TPannelloEsterno pagina;
    caricaDocumento(primo, &pagina);
    EXPECT_EQ(scriviDocumento(&pagina), primo);

    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.cercaComponente(foglio.insieme->Name()));
    auto* membro = qobject_cast<VeskPanel*>(pagina.cercaComponente(foglio.membro->Name()));
    ASSERT_TRUE(insieme && membro);
    // The order of controls is kept: the set first, then its member.
    EXPECT_EQ(pagina.controlli(), (QList<Controllo*> { insieme, membro }));
    EXPECT_EQ(membro->padre(), &pagina);
    EXPECT_EQ(membro->gruppo(), insieme);
    EXPECT_EQ(insieme->indiceMembro(membro), 0);
    EXPECT_EQ(membro->descrizione(), QStringLiteral("lato"));
    // 24 is the index of Stile::OrizzCentrPannello, which Foglio sets on the member.
    EXPECT_EQ(membro->indiceStile(), 24);
    EXPECT_EQ(qobject_cast<TNome*>(membro->nome())->nome(), QStringLiteral("a"));
    EXPECT_EQ(qobject_cast<numero*>(membro->oggettoMat())->s(), QStringLiteral("2"));
    EXPECT_EQ(membro->figli().indexOf(membro->oggettoMat()), 1);
    EXPECT_EQ(insieme->numeroFigli(), 2);  // heading and one description line
    EXPECT_TRUE(qobject_cast<TDescrizione*>(insieme->figlio(1)));
    // Loading must finish with the page out of its loading state and the set marked for
    // recalculation and relation update.
    EXPECT_FALSE(pagina.caricamentoInCorso());
    EXPECT_TRUE(insieme->haModifica(valoreDaRicalcolare | relazioniDaAggiornare));
}

TEST(Documento, TextsOutsideTheCodePageAreSavedAsWideStringsAndShownUnchanged)
{
    const QString descrizione = QString::fromUtf8("velocità ω");
    const QString indice = QString::fromUtf8("α");
    Foglio foglio;
    const QByteArray senzaGreco = scriviDocumento(&foglio.pagina);
    foglio.membro->setDescrizione(descrizione);
    qobject_cast<TNome*>(foglio.membro->nome())->setIndice(indice);
    foglio.insieme->ricostruisciDescrizioni();

    const QByteArray dati = scriviDocumento(&foglio.pagina);
    // The expected bytes are a five-byte prefix followed by the UTF-16 code units of the
    // description: 10 characters give 20 bytes.
    const QByteArray wide = QByteArray("\x12\x0a\x00\x00\x00", 5)
        + QByteArray(reinterpret_cast<const char*>(descrizione.utf16()), descrizione.size() * 2);
    EXPECT_TRUE(dati.contains(wide));
    // Texts the code page holds keep their one byte per character.
    EXPECT_TRUE(senzaGreco.contains("\x06\x04lato"));
    // The name "a" stays a one-byte text even when its index holds a Greek letter.
    EXPECT_TRUE(dati.contains("\x06\x01" "a"));

    TPannelloEsterno pagina;
    caricaDocumento(dati, &pagina);
    auto* membro = qobject_cast<VeskPanel*>(pagina.cercaComponente(foglio.membro->Name()));
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.cercaComponente(foglio.insieme->Name()));
    ASSERT_TRUE(membro && insieme);
    EXPECT_EQ(membro->descrizione(), descrizione);
    EXPECT_EQ(qobject_cast<TNome*>(membro->nome())->indice(), indice);
    // Child 1 of the set is the member's description line, and its child 2 holds the description
    // text.
    auto* riga = qobject_cast<TDescrizione*>(insieme->figlio(1));
    ASSERT_TRUE(riga && riga->completa());
    EXPECT_EQ(qobject_cast<Testo*>(riga->figlio(2))->s(), descrizione);
    // Rewriting the loaded page gives the same bytes, wide strings included.
    EXPECT_EQ(scriviDocumento(&pagina), dati);
}

TEST(Documento, PanelsOfThePageWriteTheOwnerTokenAndOwnerReference)
{
    Foglio foglio;
    const QByteArray dati = scriviDocumento(&foglio.pagina);
    // Names are a length byte then the characters: 16 (0x10) for "TPannelloEsterno", then the
    // page's own name.
    EXPECT_TRUE(dati.startsWith("TPF0\x10TPannelloEsterno\x06panEst"));
    // A panel whose padre is the page writes the reference as the word Owner instead of the page's
    // name.
    EXPECT_TRUE(dati.contains("\x05padre\x07\x05Owner"));
    EXPECT_TRUE(dati.contains("\x0fywpFFKwexOJWszg"));
}

TEST(Documento, TrailingBytesAreIgnoredAndUnknownReferencesReadAsNone)
{
    Foglio foglio;
    foglio.membro->setOggettoMat(nullptr);
    QByteArray dati = scriviDocumento(&foglio.pagina);
    // Point the member's set at a component that does not exist.
    const QByteArray gruppo = QByteArray("\x06gruppo\x07") + char(foglio.insieme->Name().size()) + foglio.insieme->Name().toLatin1();
    ASSERT_TRUE(dati.contains(gruppo));
    // "zz", two characters long, names no component.
    dati.replace(gruppo, QByteArray("\x06gruppo\x07\x02zz"));
    // Bytes after the end of the top record must not be read.
    dati.append("old tail that an earlier save left behind");

    TPannelloEsterno pagina;
    caricaDocumento(dati, &pagina);
    auto* membro = qobject_cast<VeskPanel*>(pagina.cercaComponente(foglio.membro->Name()));
    ASSERT_NE(membro, nullptr);
    // An unknown reference becomes null instead of an error.
    EXPECT_EQ(membro->gruppo(), nullptr);
}

TEST(Documento, FailuresGiveTheirMessages)
{
    Foglio foglio;
    const QByteArray buono = scriviDocumento(&foglio.pagina);
    const QString nomeMembro = foglio.membro->Name();
    // Each edit asserts that its pattern exists, so a change in the writer cannot leave a case
    // silently loading the good document.
    auto sostituito = [&](const QByteArray& da, const QByteArray& a) {
        QByteArray d = buono;
        EXPECT_TRUE(d.contains(da)) << da.constData();
        return d.replace(da, a);
    };
    // Every case must throw ErroreStream; an empty messaggio means only the generic "Stream read
    // error" text is required, as a truncated stream can stop at many points.
    struct Caso {
        const char* nome;
        QByteArray dati;
        QString messaggio;
    } casi[] = {
        { "not a document", QByteArray("PK\x03\x04 zip"), QStringLiteral("Invalid stream format") },
        { "empty file", QByteArray(), QStringLiteral("Invalid stream format") },
        { "unknown class", sostituito("\x10insiemeCalcolato", "\x10insiemeCalcolatX"),
          QStringLiteral("Class insiemeCalcolatX not found") },
        { "unknown property", sostituito("\x0b" "descrizione", "\x0b" "descrizionX"),
          QStringLiteral("Error reading %1.descrizionX: Property does not exist").arg(nomeMembro) },
        { "value of the wrong kind", sostituito("\x0b" "descrizione\x06\x04lato", "\x0b" "descrizione\x02\x04\x06\x04lato"),
          QStringLiteral("Error reading %1.descrizione: Invalid property value").arg(nomeMembro) },
        { "dotted path", sostituito("\x0b" "descrizione", "\x0b" "descr.zione"),
          QStringLiteral("Error reading %1.descr.zione: Invalid property path").arg(nomeMembro) },
        { "truncated", buono.left(buono.size() / 2), QString() },
    };
    for (const Caso& c : casi) {
        TPannelloEsterno pagina;
        try {
            caricaDocumento(c.dati, &pagina);
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const ErroreStream& e) {
            if (!c.messaggio.isEmpty())
                EXPECT_EQ(e.messaggio(), c.messaggio) << c.nome;
            else
                EXPECT_TRUE(e.messaggio().contains(QStringLiteral("Stream read error"))) << qPrintable(e.messaggio());
        }
        // Whether the read succeeds or fails, the page must not stay in its loading state.
        EXPECT_FALSE(pagina.caricamentoInCorso()) << c.nome;
    }
}

TEST(Documento, DuplicateComponentNamesAreRefused)
{
    Foglio foglio;
    QByteArray dati = scriviDocumento(&foglio.pagina);
    const QByteArray nomeNumero = char(foglio.espressione->Name().size()) + foglio.espressione->Name().toLatin1();
    const QByteArray nomeInsieme = char(foglio.insieme->Name().size()) + foglio.insieme->Name().toLatin1();
    // Renames the number record to the set's name, so the second occurrence of that name in the
    // stream must be refused.
    dati.replace(QByteArray("\x06numero") + nomeNumero, QByteArray("\x06numero") + nomeInsieme);
    TPannelloEsterno pagina;
    try {
        caricaDocumento(dati, &pagina);
        FAIL() << "no error";
    } catch (const ErroreStream& e) {
        EXPECT_EQ(e.messaggio(), QStringLiteral("A component named %1 already exists").arg(foglio.insieme->Name()));
    }
}

TEST(Documento, EveryCutOfADocumentFailsCleanly)
{
    Foglio foglio;
    const QByteArray dati = scriviDocumento(&foglio.pagina);
    // Every prefix, from 0 bytes (the empty stream) up to one byte short of the whole document,
    // must throw ErroreStream.
    for (qsizetype n = 0; n < dati.size(); ++n) {
        TPannelloEsterno pagina;
        EXPECT_THROW(caricaDocumento(dati.left(n), &pagina), ErroreStream) << n;
    }
}

TEST(Documento, StyleIndexOutsideTheTableIsAnError)
{
    Foglio foglio;
    QByteArray dati = scriviDocumento(&foglio.pagina);
    const QByteArray xaltreNumero = QByteArray("\x01s\x06\x01" "2\x06xaltre\x02\x09");
    ASSERT_TRUE(dati.contains(xaltreNumero));
    // The value 9 written after the number's xaltre property becomes 0x7f, 127, well past the last
    // index 28.
    dati.replace(xaltreNumero, QByteArray("\x01s\x06\x01" "2\x06xaltre\x02\x7f"));
    TPannelloEsterno pagina;
    EXPECT_THROW(caricaDocumento(dati, &pagina), ErroreStream);
}

TEST(Appunti, CutLeavesAFreshNumberAndPasteBringsTheObjectBack)
{
    Foglio foglio;
    VeskPanel* membro = foglio.membro;
    numero* cinque = foglio.espressione;
    cinque->setS(QStringLiteral("5"));
    const int indice = membro->figli().indexOf(cinque);

    // Cutting puts a new number holding "0.0" in the same child slot and makes it the member's
    // expression.
    membro->taglia(cinque);
    auto* segnaposto = qobject_cast<numero*>(membro->figlio(indice));
    ASSERT_NE(segnaposto, nullptr);
    EXPECT_EQ(segnaposto->s(), QStringLiteral("0.0"));
    EXPECT_EQ(membro->oggettoMat(), segnaposto);

    // Pasting over the placeholder replaces it with the cut number's copy, parented to the member.
    membro->incolla(segnaposto);
    auto* incollato = qobject_cast<numero*>(membro->figlio(indice));
    ASSERT_NE(incollato, nullptr);
    EXPECT_EQ(incollato->s(), QStringLiteral("5"));
    EXPECT_EQ(membro->oggettoMat(), incollato);
    EXPECT_EQ(incollato->padre(), membro);

    // Pasting twice gives a second copy with names of its own.
    membro->copia(incollato);
    // Copy then paste puts in another copy; a lookup by its name returning it shows its name is
    // registered on the page.
    membro->incolla(incollato);
    auto* copia = qobject_cast<numero*>(membro->figlio(indice));
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->s(), QStringLiteral("5"));
    EXPECT_EQ(foglio.pagina.cercaComponente(copia->Name()), copia);
}

TEST(Appunti, GarbageUnderOurTypeIsNotPastedAndLeavesNothingBehind)
{
    Foglio foglio;
    // These bytes begin like a stream but stop inside a record.
    Appunti::metti(QByteArray("TPF0\x06numero\x02q1\x05padre"));
    const int prima = foglio.pagina.numeroComponenti();
    // The failed paste must leave the component count and the expression as they were.
    foglio.membro->incolla(foglio.espressione);
    EXPECT_EQ(foglio.pagina.numeroComponenti(), prima);
    EXPECT_EQ(foglio.membro->oggettoMat(), foglio.espressione);
}

} // namespace

namespace {

TEST(Documento, TextsLeftOutOfTheStreamReadBackEmpty)
{
    // Constructors give texts and numbers a placeholder; an empty text is not written, so
    // reading must not bring the placeholder back.
    TPannelloEsterno pagina;
    nuovoDocumento(&pagina);
    // Null is passed as the set, so the panel belongs to no computed set.
    auto* pannello = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    auto* vuoto = Testo::creaTesto(&pagina, QString(), pannello);
    auto* numeroVuoto = numero::creaNumero(&pagina, pannello);
    // Empties the number explicitly, so both texts are left out of the stream.
    numeroVuoto->setS(QString());
    const QByteArray dati = scriviDocumento(&pagina);

    TPannelloEsterno letta;
    caricaDocumento(dati, &letta);
    EXPECT_EQ(qobject_cast<Testo*>(letta.cercaComponente(vuoto->Name()))->s(), QString());
    EXPECT_EQ(qobject_cast<numero*>(letta.cercaComponente(numeroVuoto->Name()))->s(), QString());
    // Empty texts stay absent when written again, so the bytes match.
    EXPECT_EQ(scriviDocumento(&letta), dati);
}

} // namespace

#include "operators/operazioneBase.h"

namespace {

TEST(Appunti, CutOnAProductLeavesANumberAndPasteBringsTheProductBack)
{
    Foglio foglio;
    VeskPanel* membro = foglio.membro;
    // After command 114 the member's expression is an operation whose two operands are numbers,
    // and whose tipo the paste check below also expects to be 114.
    membro->eseguiComando(114, foglio.espressione);
    auto* prodotto = qobject_cast<operazioneBase*>(membro->oggettoMat());
    ASSERT_NE(prodotto, nullptr);
    qobject_cast<numero*>(prodotto->operandoSinistro())->setS(QStringLiteral("6"));
    qobject_cast<numero*>(prodotto->operandoDestro())->setS(QStringLiteral("7"));
    // This is the product's child slot, which cut and paste must keep.
    const int indice = membro->figli().indexOf(prodotto);

    membro->taglia(prodotto);
    auto* segnaposto = qobject_cast<numero*>(membro->oggettoMat());
    ASSERT_NE(segnaposto, nullptr);
    EXPECT_EQ(segnaposto->s(), QStringLiteral("0.0"));
    EXPECT_EQ(membro->figli().indexOf(segnaposto), indice);

    membro->incolla(segnaposto);
    auto* incollato = qobject_cast<operazioneBase*>(membro->oggettoMat());
    ASSERT_NE(incollato, nullptr);
    EXPECT_EQ(incollato->tipo(), 114);
    // The product returns to the slot the cut took it from.
    EXPECT_EQ(membro->figli().indexOf(incollato), indice);
    Valore v;
    // 6 times 7 gives 42, so the pasted product still holds both operands.
    membro->valore(nullptr, v);
    EXPECT_EQ(v.comeReale(), 42.0);
}

// A record's padre is usually the record around it, but the stream may name any component,
// one further on included, in any case of letters; the page goes by "Owner".
TEST(Documento, APadreReferenceFindsTheComponentItNames)
{
    // %1 takes the reference; x6 comes after x5, so a padre may point forward in the stream.
    const QString modello = QStringLiteral(
        "object panEst: TPannelloEsterno\n"
        "  object x4: veskOBJ\n"
        "    object x5: Testo\n"
        "      padre = %1\n"
        "      s = \"ab\"\n"
        "    end\n"
        "  end\n"
        "  object x6: veskOBJ\n"
        "  end\n"
        "end\n");
    const struct {
        const char* riferimento;
        const char* atteso;  // null for none, "Owner" for the page
    } casi[] = {
        { "x4", "x4" },
        { "X4", "x4" },
        { "x6", "x6" },
        { "oWnEr", "Owner" },
        { "zz", nullptr },
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.riferimento);
        TPannelloEsterno pagina;
        leggiDocumento(testoInDocumento(modello.arg(QLatin1String(caso.riferimento))), &pagina);
        Componente* testo = pagina.cercaComponente(QStringLiteral("x5"));
        ASSERT_NE(testo, nullptr);
        Componente* atteso = nullptr;
        // "Owner" maps to the page itself; other names are looked up among the components.
        if (caso.atteso)
            atteso = qstrcmp(caso.atteso, "Owner") == 0 ? &pagina : pagina.cercaComponente(QLatin1String(caso.atteso));
        EXPECT_EQ(testo->padre(), atteso);
        // When a padre is found, the text must also appear in its child list.
        if (atteso) {
            EXPECT_TRUE(atteso->figli().contains(testo));
        }
    }
}

} // namespace
