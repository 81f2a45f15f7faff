#include "StampaQt.h"

#include "app/IconeStandard.h"
#include "app/ImmaginiComandi.h"
#include "model/CodiciComando.h"

#include <QImage>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// How many pixels are not transparent.
int pixelDisegnati(const QImage& immagine)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x)
            n += qAlpha(immagine.pixel(x, y)) > 0;
    }
    return n;
}

// Every command the worksheet's objects and panels put on the object bar.
const QList<int> comandiOfferti = {
    Comando::PulsanteLibero, Comando::VariabileReale, Comando::Equazione, Comando::NuovaProvaComp,
    Comando::Somma, Comando::Differenza, Comando::Prodotto, Comando::Quoziente, Comando::Tabella,
    Comando::AggiungiRiga, Comando::TogliRiga, Comando::Colonna, Comando::FunzioneTrigonometrica,
    Comando::CoppiaXY, Comando::NuovaFormula, Comando::NuovaLeggeMoto, Comando::NuovoGrafico,
    Comando::NuovaCamma, Comando::Integrale, Comando::Massimo, Comando::NuovoBloccoFunzioni,
    Comando::RaddoppiaPunti, Comando::DimezzaPunti, Comando::Quadrato, Comando::Cubo, Comando::RadiceQuadrata,
    Comando::PiGreco, Comando::Seno, Comando::Coseno, Comando::Tangente, Comando::Arcoseno,
    Comando::Arcocoseno, Comando::Arcotangente, Comando::Contenitore,
};

TEST(Immagini, EveryCommandHasAPictureOfItsOwn)
{
    QMap<QByteArray, int> viste;
    for (int codice : comandiOfferti) {
        SCOPED_TRACE(codice);
        ASSERT_TRUE(ImmaginiComandi::haImmagine(codice));
        const QImage immagine = ImmaginiComandi::immagine(codice, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(immagine.size(), QSize(22, 22));
        EXPECT_GT(pixelDisegnati(immagine), 20);
        const QByteArray impronta(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes());
        EXPECT_FALSE(viste.contains(impronta)) << "same picture as " << viste.value(impronta);
        viste.insert(impronta, codice);
    }
    EXPECT_FALSE(ImmaginiComandi::haImmagine(1));
    EXPECT_EQ(pixelDisegnati(ImmaginiComandi::immagine(1, 22).toImage()), 0);
}

TEST(Immagini, FourteenDistinctActionIcons)
{
    QSet<QByteArray> viste;
    for (int i = 0; i < IconeStandard::numero; ++i) {
        SCOPED_TRACE(i);
        const QImage immagine = IconeStandard::immagine(i).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(immagine.size(), QSize(16, 16));
        EXPECT_GT(pixelDisegnati(immagine), 15);
        const QByteArray impronta(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes());
        EXPECT_FALSE(viste.contains(impronta));
        viste.insert(impronta);
    }
}

} // namespace
