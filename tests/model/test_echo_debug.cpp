/*
 * Tests the debug echo lines. The fixture builds a computed set on the page, a panel inside it and
 * a text "ab" in that panel, named x7 and x3. rigaDebug assembles one line from the columns the
 * switches enable. classeAbbreviata shortens class names. A destination installed with
 * installaDestinazione receives the echoed lines until its token is removed.
 */
#include "StampaQt.h"

#include "model/EchoDebug.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/Testo.h"

#include <gtest/gtest.h>

namespace {

struct Eco : ::testing::Test {
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    VeskPanel* pannello = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    Testo* testo = Testo::creaTesto(&pagina, QStringLiteral("ab"), pannello);

    Eco()
    {
        testo->setName(QStringLiteral("x7"));
        pannello->setName(QStringLiteral("x3"));
    }
};

TEST_F(Eco, LinesCarryTheColumnsTheSwitchesAskFor)
{
    InterruttoriDebug nessuno;
    InterruttoriDebug tutti { true, true, true, true, true, true };
    const QString pos = QStringLiteral("comandi ");
    const QString mess = QStringLiteral("131");
    const QString nomeInsieme = insieme->Name();

    // With every switch off, only the name column appears, right-aligned in six characters. A text
    // also adds tx=, and a null object is named nil.
    EXPECT_EQ(EchoDebug::rigaDebug(pannello, pos, mess, nessuno), QStringLiteral(" nome=    x3"));
    EXPECT_EQ(EchoDebug::rigaDebug(testo, pos, mess, nessuno), QStringLiteral(" nome=    x7   tx=ab"));
    EXPECT_EQ(EchoDebug::rigaDebug(nullptr, pos, mess, nessuno), QStringLiteral(" nome=   nil"));
    // The group name is padded to six characters by arg(…, 6), as the other columns are.
    EXPECT_EQ(EchoDebug::rigaDebug(pannello, pos, mess, tutti),
              QStringLiteral("owner=panEst   tipo=   VeskPan  nome=    x3    padre=panEst     gruppo=%1"
                             "  pos=  comandi    mess=                 131")
                  .arg(nomeInsieme, 6));
    // With pos and mess empty, and for this text, the line ends after tx= and has no gruppo, pos
    // or mess columns.
    EXPECT_EQ(EchoDebug::rigaDebug(testo, QString(), QString(), tutti),
              QStringLiteral("owner=panEst   tipo=     Testo  nome=    x7    padre=    x3   tx=ab"));
}

TEST(EchoDebugClassi, ClassNamesLoseCharactersEightToTwentySeven)
{
    EXPECT_EQ(EchoDebug::classeAbbreviata(QStringLiteral("insiemeCalcolato")), QStringLiteral("insieme"));
    EXPECT_EQ(EchoDebug::classeAbbreviata(QStringLiteral("Testo")), QStringLiteral("Testo"));
    // Thirty characters: "abcdefg" stays, h through z and 0 (the 8th to 27th characters) are
    // dropped, and "123" stays.
    EXPECT_EQ(EchoDebug::classeAbbreviata(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123")),
              QStringLiteral("abcdefg123"));
}

TEST_F(Eco, TheComputedSetReportsCommandsAndRecalculations)
{
    QStringList righe;
    // The destination keeps only lines about the computed set and joins pos and mess with '|'.
    const int token = EchoDebug::installaDestinazione(
        [&](const Componente* o, const QString& pos, const QString& mess) {
            if (o == insieme)
                righe << pos + u'|' + mess;
        });
    insieme->eseguiComando(12345, nullptr);
    insieme->aggiungiModifiche(relazioniDaAggiornare | valoreDaRicalcolare);
    insieme->ricalcola();
    EchoDebug::rimuoviDestinazione(token);
    // Sent after the destination is removed, so the expected list has no line for 131.
    insieme->eseguiComando(131, nullptr);

    // The recalculation lines use the class name as pos, and the primo/dopo line comes before the
    // valore line.
    EXPECT_EQ(righe, QStringList({ QStringLiteral("comandi |12345"),
                                   QStringLiteral("insiemeCalcolato |ricalcolato primo/dopo"),
                                   QStringLiteral("insiemeCalcolato |ricalcolato valore") }));
}

} // namespace
