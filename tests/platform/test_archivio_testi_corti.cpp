#include "platform/ArchivioTestiCorti.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// A distinct extent for every text and font, so that an entry found under the wrong key shows.
QSize estensioneDi(quint32 font, int n)
{
    return QSize(n + 1, int(font) * 100 + n % 7);
}

TEST(ArchivioTestiCorti, EveryTextIsFoundUnderItsOwnFontAfterTheTableGrows)
{
    // Thousands of page numbers in two fonts: the table of places grows many times over, and
    // entries whose hashes share the high bits stand side by side.
    ArchivioTestiCorti archivio;
    const quint32 fonts[] = { 1, 2 };
    constexpr int quanti = 5000;
    for (quint32 font : fonts) {
        for (int n = 0; n < quanti; ++n)
            archivio.ricorda(font, QString::number(n), estensioneDi(font, n));
    }
    EXPECT_EQ(archivio.size(), 2 * quanti);
    for (quint32 font : fonts) {
        for (int n = 0; n < quanti; ++n) {
            const QSize* trovata = archivio.cerca(font, QString::number(n));
            ASSERT_NE(trovata, nullptr) << font << " " << n;
            EXPECT_EQ(*trovata, estensioneDi(font, n)) << font << " " << n;
        }
    }
    EXPECT_EQ(archivio.cerca(3, u"1"), nullptr);
    EXPECT_EQ(archivio.cerca(1, QString::number(quanti)), nullptr);

    archivio.clear();
    EXPECT_EQ(archivio.size(), 0);
    EXPECT_EQ(archivio.cerca(1, u"1"), nullptr);
}

TEST(ArchivioTestiCorti, AFullStoreTellsApartEntriesWhosePlacesShareTheirMark)
{
    // A place keeps only a few bits of its text's hash; among the most entries the store
    // holds, several look-ups meet another entry of the same length under the same bits, and
    // only the text itself tells them apart.
    ArchivioTestiCorti archivio;
    constexpr int quanti = 200000;
    for (int n = 0; n < quanti; ++n)
        archivio.ricorda(1, QString::number(n + 100000), estensioneDi(1, n));
    int sbagliate = 0;
    for (int n = 0; n < quanti; ++n) {
        const QSize* trovata = archivio.cerca(1, QString::number(n + 100000));
        sbagliate += !trovata || *trovata != estensioneDi(1, n);
    }
    EXPECT_EQ(sbagliate, 0);
}

TEST(ArchivioTestiCorti, TextsThatDifferOnlySlightlyAreKeptApart)
{
    ArchivioTestiCorti archivio;
    const QString testi[] = {
        QString(), QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("x "),
        QStringLiteral("abcdefghijklm"), QStringLiteral("abcdefghijklM"), QStringLiteral("àé€"),
    };
    static_assert(ArchivioTestiCorti::lunghezzaMassima == 13);
    for (int i = 0; i < int(std::size(testi)); ++i)
        archivio.ricorda(7, testi[i], QSize(i, i));
    for (int i = 0; i < int(std::size(testi)); ++i) {
        const QSize* trovata = archivio.cerca(7, testi[i]);
        ASSERT_NE(trovata, nullptr) << qPrintable(testi[i]);
        EXPECT_EQ(*trovata, QSize(i, i)) << qPrintable(testi[i]);
    }
    // Longer than an entry holds: never stored here, so never found here.
    archivio.ricorda(7, u"abcdefghijklmn", QSize(1, 1));
    EXPECT_EQ(archivio.size(), qsizetype(std::size(testi)));
    EXPECT_EQ(archivio.cerca(7, u"abcdefghijklmn"), nullptr);
}

} // namespace
