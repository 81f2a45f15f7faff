/*
 * Checks the command and action pictures: each one draws something of the right size, no two are
 * alike byte for byte, and every SVG in the resource folders is reached through a command code or
 * an action index, with none left over. Icons are compared against the plain picture at both
 * screen densities, with a small per-pixel tolerance. A fixture installs a throwaway icon theme
 * with one icon, and it restores the previous theme afterwards. That test shows an action takes
 * the theme's icon when the theme has one and falls back to its own picture otherwise.
 */
#include "StampaQt.h"

#include "app/IconeStandard.h"
#include "app/ImmaginiComandi.h"
#include "model/CodiciComando.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// How many pixels are not transparent.
int pixelDisegnati(const QImage& immagine)
{
    // Any alpha above zero counts, so faint antialiased edges add to the total as well.
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x)
            n += qAlpha(immagine.pixel(x, y)) > 0;
    }
    return n;
}

QImage argb(const QPixmap& pixmap)
{
    // Converting to ARGB32 gives both sides of a comparison the same pixel layout, whatever format
    // the pixmap was in.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of two pictures of one size differ visibly in some channel.
int pixelDiversi(const QImage& a, const QImage& b)
{
    // Only a's size is walked, so b must be at least as large. A pixel counts once if any one
    // channel, alpha included, differs by more than 16 out of 255, which absorbs antialiasing
    // noise between two renderings.
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += qAbs(qRed(p) - qRed(q)) > 16 || qAbs(qGreen(p) - qGreen(q)) > 16 || qAbs(qBlue(p) - qBlue(q)) > 16
                 || qAbs(qAlpha(p) - qAlpha(q)) > 16;
        }
    }
    return n;
}

QStringList ordinati(const QSet<QString>& insieme)
{
    // A QSet's iteration order is unspecified, so both sides are sorted before they are compared
    // as lists.
    QStringList lista(insieme.cbegin(), insieme.cend());
    lista.sort();
    return lista;
}

QSet<QString> fileNellaCartella(const QString& cartella)
{
    QSet<QString> file;
    // Names are joined to the folder so they have the same ":/icone/..." form that percorso and
    // the action path pattern produce.
    for (const QString& nome : QDir(cartella).entryList(QDir::Files))
        file.insert(cartella + QLatin1Char('/') + nome);
    return file;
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
    // The raw pixel bytes are the key and the code is the value, so a duplicate can name the
    // command it copies.
    QMap<QByteArray, int> viste;
    for (int codice : comandiOfferti) {
        SCOPED_TRACE(codice);
        ASSERT_TRUE(ImmaginiComandi::haImmagine(codice));
        const QImage immagine = ImmaginiComandi::immagine(codice, 22).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(immagine.size(), QSize(22, 22));
        EXPECT_GT(pixelDisegnati(immagine), 20);
        // The image is always 22×22 ARGB32, so the same bytes mean the same picture.
        const QByteArray impronta(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes());
        EXPECT_FALSE(viste.contains(impronta)) << "same picture as " << viste.value(impronta);
        viste.insert(impronta, codice);
    }
    // Code 1 stands for a command with no picture. It still yields an image, but a fully
    // transparent one.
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

// A file nobody names (a misspelt constant) would never be shown, and a name without its file shows
// an empty button: the resource and the two tables hold the same pictures.
TEST(Immagini, EveryPictureFileIsReachedByItsNumberOrAction)
{
    QSet<QString> comandi;
    for (int codice : ImmaginiComandi::codici()) {
        const QString file = ImmaginiComandi::percorso(codice);
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
        comandi.insert(file);
    }
    // Equality in both directions: a file in the folder that no code reaches fails, and so does a
    // code whose file is missing.
    EXPECT_EQ(ordinati(fileNellaCartella(QStringLiteral(":/icone/comandi"))), ordinati(comandi));
    EXPECT_TRUE(ImmaginiComandi::percorso(1).isEmpty());

    QSet<QString> azioni;
    for (int i = 0; i < IconeStandard::numero; ++i) {
        const QString file = QStringLiteral(":/icone/azioni/%1.svg").arg(IconeStandard::nome(i));
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
        azioni.insert(file);
    }
    EXPECT_EQ(ordinati(fileNellaCartella(QStringLiteral(":/icone/azioni"))), ordinati(azioni));
    // Asking one past the last index gives an empty name rather than a path.
    EXPECT_TRUE(IconeStandard::nome(IconeStandard::numero).isEmpty());
}

// A button's icon on a screen of double density is the picture drawn at twice the size, as sharp as
// the picture itself, not the small one blown up.
TEST(Immagini, ButtonIconsAreDrawnAtEitherDensity)
{
    for (int codice : comandiOfferti) {
        SCOPED_TRACE(codice);
        const QIcon icona = ImmaginiComandi::icona(codice);
        for (int densita : { 1, 2 }) {
            const QImage disegno = argb(icona.pixmap(QSize(20, 20), densita));
            ASSERT_EQ(disegno.width(), 20 * densita);
            ASSERT_EQ(disegno.height(), 20 * densita);
            // At density 2 the pixmap is 40×40 and is compared with the picture drawn directly at
            // 40. An enlarged 20-pixel picture would differ along every edge, far beyond the 8
            // pixels allowed.
            EXPECT_LE(pixelDiversi(disegno, argb(ImmaginiComandi::immagine(codice, 20 * densita))), 4 * densita);
        }
    }
    EXPECT_TRUE(ImmaginiComandi::icona(1).isNull());
}

// An icon theme of one icon, "document-new", a plain magenta square, in place for the test's length.
class TemaConUnaIcona : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a valid temporary folder the theme cannot be written, and the test stops here.
        ASSERT_TRUE(cartella.isValid());
        QDir(cartella.path()).mkpath(QStringLiteral("prova/16x16/actions"));
        QFile indice(cartella.filePath(QStringLiteral("prova/index.theme")));
        ASSERT_TRUE(indice.open(QIODevice::WriteOnly));
        // The index declares one fixed 16-pixel directory, which is enough for QIcon to resolve
        // "document-new" at that size.
        indice.write("[Icon Theme]\nName=Prova\nDirectories=16x16/actions\n\n"
                     "[16x16/actions]\nSize=16\nType=Fixed\n");
        indice.close();
        QImage quadrato(16, 16, QImage::Format_ARGB32);
        quadrato.fill(magenta);
        ASSERT_TRUE(quadrato.save(cartella.filePath(QStringLiteral("prova/16x16/actions/document-new.png"))));
        // Search path and theme name are global to the process, so TearDown must put both back for
        // the tests that follow.
        QIcon::setThemeSearchPaths({ cartella.path() });
        QIcon::setThemeName(QStringLiteral("prova"));
    }
    void TearDown() override
    {
        // Both values were captured by the member initializers, which run before SetUp has changed
        // anything.
        QIcon::setThemeSearchPaths(percorsiDiPrima);
        QIcon::setThemeName(temaDiPrima);
    }

    const QColor magenta { 255, 0, 255 };
    // Initialized when the fixture is built, before SetUp changes the global theme.
    const QString temaDiPrima = QIcon::themeName();
    const QStringList percorsiDiPrima = QIcon::themeSearchPaths();
    QTemporaryDir cartella;
};

TEST_F(TemaConUnaIcona, ActionsShowTheThemesIconAndTheirOwnWhereItHasNone)
{
    const int nuovo = 11, zoomPiu = 12;
    ASSERT_EQ(IconeStandard::nome(nuovo), QStringLiteral("document-new"));
    const QImage delTema = argb(IconeStandard::icona(nuovo).pixmap(QSize(16, 16), 1));
    // The centre and a corner are both magenta, so the whole 16×16 square comes from the theme
    // file.
    EXPECT_EQ(delTema.pixelColor(8, 8).name(), magenta.name());
    EXPECT_EQ(delTema.pixelColor(0, 15).name(), magenta.name());

    // The test theme has no icon for index 12, so its icon must match the standard picture within
    // 4 pixels.
    const QImage propria = argb(IconeStandard::icona(zoomPiu).pixmap(QSize(16, 16), 1));
    EXPECT_LE(pixelDiversi(propria, argb(IconeStandard::immagine(zoomPiu))), 4);
}

} // namespace
