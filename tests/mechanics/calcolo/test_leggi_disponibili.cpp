#include "calcolo/LeggiDisponibili.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Each entry makes a segment that it, and no other entry, takes for its own: a row keeps the
// segment only of its own law, and an entry that made another law's class would be taken for
// that law (and a row of it would evaluate the wrong formulas).
TEST(LeggiDisponibili, OgniVoceRiconosceSoloIlProprioTratto)
{
    const QList<VoceLegge>& leggi = LeggiDisponibili::elenco();
    ASSERT_FALSE(leggi.isEmpty());
    for (const VoceLegge& fatta : leggi) {
        ASSERT_TRUE(fatta.crea && fatta.eDellaLegge) << fatta.nome.toStdString();
        const std::unique_ptr<tratto> segmento = fatta.crea();
        ASSERT_NE(segmento, nullptr) << fatta.nome.toStdString();
        for (const VoceLegge& altra : leggi) {
            EXPECT_EQ(altra.eDellaLegge(*segmento), &altra == &fatta)
                << altra.nome.toStdString() << " on a segment of " << fatta.nome.toStdString();
        }
    }
}

// The names are what the law column shows and the document stores: each one found again in
// any case, none shadowing another, and a text that is no name finds nothing.
TEST(LeggiDisponibili, IlNomeTrovaLaSuaVoce)
{
    const QList<VoceLegge>& leggi = LeggiDisponibili::elenco();
    QSet<QString> visti;
    for (const VoceLegge& legge : leggi) {
        EXPECT_FALSE(legge.nome.isEmpty());
        EXPECT_TRUE(!visti.contains(legge.nome.toLower())) << legge.nome.toStdString();
        visti.insert(legge.nome.toLower());
        EXPECT_EQ(LeggiDisponibili::leggeDelNome(legge.nome), &legge);
        EXPECT_EQ(LeggiDisponibili::leggeDelNome(legge.nome.toUpper()), &legge);
    }
    EXPECT_EQ(LeggiDisponibili::nomi().size(), leggi.size());
    for (int i = 0; i < leggi.size(); ++i)
        EXPECT_EQ(LeggiDisponibili::nomi().at(i), leggi.at(i).nome);
    EXPECT_EQ(&LeggiDisponibili::predefinita(), &leggi.front());

    for (const QString& nessuna : { QString(), QStringLiteral("nessuna legge"), QStringLiteral(" trapezia modificata") })
        EXPECT_EQ(LeggiDisponibili::leggeDelNome(nessuna), nullptr) << nessuna.toStdString();
}

// A law that takes parameters has inputs with distinct labels and a default that is a number.
TEST(LeggiDisponibili, ParametriConEtichetteDistinteEValoriNumerici)
{
    for (const VoceLegge& legge : LeggiDisponibili::elenco()) {
        QSet<QString> etichette;
        for (const ParametroLegge& p : legge.parametri) {
            SCOPED_TRACE(legge.nome.toStdString() + p.etichetta.toStdString());
            EXPECT_FALSE(etichette.contains(p.etichetta));
            etichette.insert(p.etichetta);
            bool numero = false;
            p.predefinito.toDouble(&numero);
            EXPECT_TRUE(numero);
        }
        EXPECT_FALSE(legge.lasciaParametri && !legge.parametri.isEmpty()) << legge.nome.toStdString();
    }
}

} // namespace
