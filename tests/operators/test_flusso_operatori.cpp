#include "EspressioniDiProva.h"

#include "stream/Documento.h"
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
        { "square of a product", { 148, 114 }, { "3", "2" }, "(3 2)\u00b2" },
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

} // namespace
