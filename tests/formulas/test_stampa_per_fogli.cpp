// Printing draws on each sheet what shows on it: a sheet costs the same however long the
// document, and nothing that reaches into a sheet is left out of it.
#include "DisegnoRegistrato.h"
#include "FogliRegistrati.h"
#include "FoglioDiLavoro.h"

#include "model/CodiciComando.h"
#include "model/DisegnoPagina.h"

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// x_k for k = 0..n-1, in turn a number, a fraction and a square root: the fraction's bar and
// the radical's bar are strokes of their own beside the texts.
void riempi(FoglioDiLavoro& foglio, int n)
{
    for (int k = 0; k < n; ++k) {
        formula* f = foglio.nuovaFormula(QStringLiteral("x"), QString::number(k));
        qobject_cast<numero*>(f->oggettoMat())->setS(QString::number(k + 1));
        if (k % 3 == 1)
            f->eseguiComando(Comando::Quoziente, f->oggettoMat());
        else if (k % 3 == 2)
            f->eseguiComando(Comando::RadiceQuadrata, f->oggettoMat());
    }
    foglio.ciclo();
}

std::deque<TracceDisegno> stampa(FoglioDiLavoro& foglio)
{
    FogliRegistrati stampante;
    stampaPagina(&foglio.pagina, stampante, QStringLiteral("prova"));
    return std::move(stampante.fogli);
}

int altezzaRiga(const FoglioDiLavoro& foglio)
{
    return foglio.insieme->membro(0)->Height();
}

qsizetype tracceDi(const std::deque<TracceDisegno>& fogli)
{
    qsizetype n = 0;
    for (const TracceDisegno& f : fogli)
        n += f.testi.size() + f.linee.size();
    return n;
}

TEST(StampaPerFogli, FourTimesTheFormulasDrawAtMostFourTimesAsMuch)
{
    FoglioDiLavoro piccolo;
    riempi(piccolo, 45);
    FoglioDiLavoro grande;
    riempi(grande, 180);
    const std::deque<TracceDisegno> fogliPiccolo = stampa(piccolo);
    const std::deque<TracceDisegno> fogliGrande = stampa(grande);
    ASSERT_GT(fogliGrande.size(), fogliPiccolo.size());
    // A little over four times: the lines at a sheet's edge are drawn on both sheets, and every
    // sheet has its footer. Drawing every line of a tall panel on every sheet is twice that.
    EXPECT_LE(tracceDi(fogliGrande), 4 * tracceDi(fogliPiccolo) + tracceDi(fogliPiccolo) / 2)
        << fogliPiccolo.size() << " and " << fogliGrande.size() << " sheets";
}

// What a band of the page receives, translated and clipped as a printed sheet is, with the band
// as the area to draw or with no area at all.
TracceDisegno dipingiStriscia(TPannelloEsterno& pagina, const QRect& striscia, bool soloLaStriscia)
{
    DisegnoRegistrato registro;
    registro.registraNelDispositivo();
    QPainter painter(&registro);
    painter.translate(0, -striscia.top());
    painter.setClipRect(striscia);
    disegnaPagina(&pagina, painter, soloLaStriscia ? striscia : QRect());
    painter.end();
    return registro.tracce;
}

QString chiave(const TracceDisegno::TestoDisegnato& t)
{
    return QStringLiteral("%1,%2 %3").arg(t.base.x()).arg(t.base.y()).arg(t.testo);
}

QString chiave(const QLine& l)
{
    return QStringLiteral("%1,%2-%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

// Bands of an odd height cut through lines of text, fraction bars and radicals alike.
constexpr int altezzaStriscia = 97;

TEST(StampaPerFogli, ABandDrawsOnlyWhatReachesIntoIt)
{
    FoglioDiLavoro foglio;
    riempi(foglio, 120);
    // A panel that reaches into the band is drawn whole; a line of a tall one only near it.
    int margine = 2 * altezzaRiga(foglio);
    for (int k = 0; k < foglio.insieme->numeroMembri(); ++k)
        margine = std::max(margine, foglio.insieme->membro(k)->Height());
    const QSize estensione = foglio.pagina.estensioneDisegno();
    for (int alto = 0; alto < estensione.height(); alto += altezzaStriscia) {
        const QRect striscia(0, alto, estensione.width(), altezzaStriscia);
        const TracceDisegno disegnato = dipingiStriscia(foglio.pagina, striscia, true);
        // Coordinates are the sheet's: the band runs from 0 to its height.
        for (const auto& t : disegnato.testi) {
            EXPECT_GE(t.base.y(), -margine) << "band at " << alto << ": " << chiave(t).toStdString();
            EXPECT_LE(t.base.y(), altezzaStriscia + margine) << "band at " << alto << ": " << chiave(t).toStdString();
        }
        for (const QLine& l : disegnato.linee) {
            EXPECT_GE(std::max(l.y1(), l.y2()), -margine) << "band at " << alto << ": " << chiave(l).toStdString();
            EXPECT_LE(std::min(l.y1(), l.y2()), altezzaStriscia + margine) << "band at " << alto << ": " << chiave(l).toStdString();
        }
    }
}

TEST(StampaPerFogli, ABandStillDrawsEverythingThatReachesIntoIt)
{
    FoglioDiLavoro foglio;
    riempi(foglio, 60);
    const int riga = altezzaRiga(foglio);
    const int altezzaPagina = foglio.pagina.estensioneDisegno().height();
    int barre = 0;
    for (int alto = 0; alto < altezzaPagina; alto += altezzaStriscia) {
        const QRect striscia(0, alto, foglio.pagina.estensioneDisegno().width(), altezzaStriscia);
        const TracceDisegno tutto = dipingiStriscia(foglio.pagina, striscia, false);
        const TracceDisegno soloStriscia = dipingiStriscia(foglio.pagina, striscia, true);
        QSet<QString> disegnati;
        for (const auto& t : soloStriscia.testi)
            disegnati.insert(chiave(t));
        for (const QLine& l : soloStriscia.linee)
            disegnati.insert(chiave(l));
        // Coordinates are the sheet's: the band runs from 0 to its height.
        for (const auto& t : tutto.testi) {
            if (t.base.y() >= 0 && t.base.y() < altezzaStriscia + riga / 2) {
                EXPECT_TRUE(disegnati.contains(chiave(t))) << "band at " << alto << ": " << chiave(t).toStdString();
            }
        }
        for (const QLine& l : tutto.linee) {
            if (std::max(l.y1(), l.y2()) >= 0 && std::min(l.y1(), l.y2()) < altezzaStriscia) {
                ++barre;
                EXPECT_TRUE(disegnati.contains(chiave(l))) << "band at " << alto << ": " << chiave(l).toStdString();
            }
        }
    }
    EXPECT_GT(barre, 40) << "the fractions and radicals draw their bars";
}

} // namespace

