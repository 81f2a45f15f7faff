#include "EspressioniDiProva.h"

#include "operators/Pxy.h"
#include "operators/operazioneBase.h"
#include "stream/Documento.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreDocumento.h"

#include <gtest/gtest.h>

namespace {

// Every operator class through the real writer and reader: the stored kind, the brackets and
// the operands come back, and the value with them.
struct FlussoOperatori : PaginaConEspressione {
    // Writes the page, reads it into a fresh page and answers the panel's expression there.
    veskOBJ* riletto(TPannelloEsterno& altra)
    {
        const QByteArray dati = scriviDocumento(&pagina);
        caricaDocumento(dati, &altra);
        EXPECT_EQ(scriviDocumento(&altra), dati);
        auto* p = qobject_cast<VeskPanel*>(altra.cercaComponente(pannello->Name()));
        return p ? p->oggettoMat() : nullptr;
    }
};

TEST_F(FlussoOperatori, EveryOperatorReadsBackWithItsKindBracketsAndValue)
{
    struct Caso {
        const char* nome;
        QList<int> comandi;  // applied to the expression, then to its first operand, ...
        QStringList numeri;
        const char* foglie;
    } casi[] = {
        { "(a + b) / c: five children in the numerator", { 115, 109 }, { "1", "2", "4" }, "(1 + 2)4" },
        { "a - b", { 113 }, { "5", "3" }, "5 - 3" },
        { "root of a sum", { 150, 109 }, { "9", "7" }, "\u00d6(9 + 7)" },
        { "cosine", { 121 }, { "0" }, "cos 0" },
        { "pi", { 151 }, {}, "p" },
        { "point", { 123 }, { "1", "2" }, "(1 , 2)" },
        { "square of a product", { 148, 114 }, { "3", "2" }, "(3 \u00b7 2)\u00b2" },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        svuotaPannello();
        pannello->setOggettoMat(numero::creaNumero(&pagina, pannello));
        veskOBJ* bersaglio = espressione();
        for (int comandoDaFare : c.comandi) {
            veskOBJ* nuovo = comando(comandoDaFare, bersaglio);
            ASSERT_NE(nuovo, nullptr);
            bersaglio = nullptr;
            for (Componente* f : nuovo->figli()) {
                if (qobject_cast<numero*>(f)) {
                    bersaglio = qobject_cast<veskOBJ*>(f);
                    break;
                }
            }
        }
        if (c.comandi.contains(121))
            pannello->eseguiComando(161, espressione());  // cosine
        QStringList numeri = c.numeri;
        assegnaNumeri(espressione(), numeri);
        const QString foglie = testoDelleFoglie(espressione());
        EXPECT_EQ(foglie, QString::fromUtf8(c.foglie));
        const Valore prima = valoreDi(espressione());

        TPannelloEsterno altra;
        veskOBJ* letta = riletto(altra);
        ASSERT_NE(letta, nullptr);
        EXPECT_STREQ(letta->metaObject()->className(), espressione()->metaObject()->className());
        EXPECT_EQ(letta->property("tipo"), espressione()->property("tipo"));
        EXPECT_EQ(testoDelleFoglie(letta), foglie);
        EXPECT_EQ(letta->modifiche() & conParentesi, espressione()->modifiche() & conParentesi);
        Valore dopo;
        letta->valore(nullptr, dopo);
        EXPECT_TRUE(stessoValore(prima, dopo));

        // Brackets are recognised, not added again, when the tree is laid out once more.
        qobject_cast<VeskPanel*>(letta->contenitore())->aggiornaTutteLeParentesi();
        EXPECT_EQ(testoDelleFoglie(letta), foglie);
    }
}


TEST_F(FlussoOperatori, APointEmbedsItsOperandsAfterItsStyleAndReadsBothForms)
{
    auto* punto = qobject_cast<Pxy*>(comando(123, espressione()));
    ASSERT_NE(punto, nullptr);
    QStringList numeri { QStringLiteral("3"), QStringLiteral("4") };
    assegnaNumeri(punto, numeri);
    const QByteArray legato = scriviDocumento(&pagina);

    // The custom data: the style index, then op1 and op2 as whole records, each with its own end bytes.
    const auto record = [](veskOBJ* o) {
        return QByteArray("\x06numero") + char(o->Name().size()) + o->Name().toLatin1();
    };
    const QByteArray altre = QByteArray("\x06xaltre\x02", 8) + char(punto->indiceStile()) + record(punto->op1());
    ASSERT_TRUE(legato.contains(altre));
    const qsizetype secondo = legato.indexOf(record(punto->op2()), legato.indexOf(altre));
    ASSERT_GT(secondo, 0);
    EXPECT_LT(secondo, legato.indexOf(record(punto->op1()), legato.indexOf(altre) + altre.size()))
        << "op2 follows op1 inside the custom data, before the children";

    // The text form shows the embedded records and gives the same bytes back.
    const QString testo = documentoInTesto(legato);
    EXPECT_EQ(testo.count(QStringLiteral("embedded object ")), 2);
    EXPECT_EQ(testoInDocumento(testo), legato);

    // Read, evaluated, written back byte for byte: the bound form and the form with the style
    // index alone that earlier versions wrote.
    QStringList soloStile;
    QString fineIncorporato;  // the "end" line, indented as it stands, of the record being left out
    for (const QString& riga : testo.split(u'\n')) {
        if (fineIncorporato.isEmpty() && riga.trimmed().startsWith(QLatin1String("embedded object ")))
            fineIncorporato = riga.left(riga.indexOf(u'e')) + QStringLiteral("end");
        else if (fineIncorporato.isEmpty())
            soloStile << riga;
        else if (riga == fineIncorporato)
            fineIncorporato.clear();
    }
    ASSERT_EQ(soloStile.filter(QStringLiteral("object ")).size(), testo.count(QStringLiteral("object ")) - 2);
    const struct {
        const char* nome;
        QByteArray dati;
    } forme[] = { { "bound form", legato }, { "style index only", testoInDocumento(soloStile.join(u'\n')) } };
    for (const auto& forma : forme) {
        SCOPED_TRACE(forma.nome);
        TPannelloEsterno altra;
        caricaDocumento(forma.dati, &altra);
        auto* lettoPannello = qobject_cast<VeskPanel*>(altra.cercaComponente(pannello->Name()));
        ASSERT_NE(lettoPannello, nullptr);
        auto* letto = qobject_cast<Pxy*>(lettoPannello->oggettoMat());
        ASSERT_NE(letto, nullptr);
        EXPECT_EQ(letto->numeroFigli(), 5);
        EXPECT_EQ(testoDelleFoglie(letto), QStringLiteral("(3 , 4)"));
        Valore v;
        letto->valore(nullptr, v);
        EXPECT_TRUE(stessoValore(reali({ 3, 4 }), v));
        EXPECT_EQ(altra.numeroComponenti(), pagina.numeroComponenti());
        EXPECT_EQ(scriviDocumento(&altra), legato);
    }
}

TEST_F(FlussoOperatori, TheNotationOfEarlierVersionsIsBroughtUpToDateWhenRead)
{
    auto* differenza = qobject_cast<operazioneBase*>(comando(113, espressione()));
    auto* sottratta = qobject_cast<operazioneBase*>(comando(113, differenza->operandoDestro()));
    auto* prodotto = qobject_cast<operazioneBase*>(comando(114, differenza->operandoSinistro()));
    ASSERT_TRUE(differenza && sottratta && prodotto);
    QStringList numeri { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("1") };
    assegnaNumeri(espressione(), numeri);
    EXPECT_EQ(testoDelleFoglie(espressione()), QStringLiteral("2 \u00B7 3 - (4 - 1)"));
    // Earlier versions wrote a product as a blank and left a subtracted difference bare.
    sottratta->togliParentesi();
    qobject_cast<Testo*>(prodotto->testoOperatore())->setS(QStringLiteral(" "));
    ASSERT_EQ(testoDelleFoglie(espressione()), QStringLiteral("2 3 - 4 - 1"));

    TPannelloEsterno altra;
    caricaDocumento(scriviDocumento(&pagina), &altra);
    veskOBJ* letta = qobject_cast<VeskPanel*>(altra.cercaComponente(pannello->Name()))->oggettoMat();
    ASSERT_NE(letta, nullptr);
    EXPECT_EQ(testoDelleFoglie(letta), QStringLiteral("2 \u00B7 3 - (4 - 1)"));
    Valore v;
    letta->valore(nullptr, v);
    EXPECT_TRUE(stessoValore(Valore(3.0), v));
}

} // namespace
