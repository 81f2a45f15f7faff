#include "platform/Canvas.h"

#include "platform/MisureTesto.h"
#include "platform/StileTesto.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QScreen>
#include <QtMath>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Stands in for "Symbol": its mapped text needs an ordinary serif face with Greek and maths
// signs, and this is the family every other style uses.
const QString& famigliaSostitutaDiSymbol()
{
    static const QString famiglia = QStringLiteral("Times New Roman");
    return famiglia;
}

// The Symbol font's layout: which Unicode character each of its positions shows. Positions
// not listed show the Latin-1 character of the same code (digits, punctuation, brackets).
using MappaSymbol = std::array<char16_t, 256>;

MappaSymbol creaMappaSymbol()
{
    MappaSymbol mappa;
    for (std::size_t i = 0; i < mappa.size(); ++i)
        mappa[i] = char16_t(i);
    const std::pair<char16_t, char16_t> diverse[] = {
        { 0x22, 0x2200 }, { 0x24, 0x2203 }, { 0x27, 0x220B }, { 0x2A, 0x2217 }, { 0x2D, 0x2212 },
        { 0x40, 0x2245 },
        { 0x41, 0x0391 }, { 0x42, 0x0392 }, { 0x43, 0x03A7 }, { 0x44, 0x0394 }, { 0x45, 0x0395 },
        { 0x46, 0x03A6 }, { 0x47, 0x0393 }, { 0x48, 0x0397 }, { 0x49, 0x0399 }, { 0x4A, 0x03D1 },
        { 0x4B, 0x039A }, { 0x4C, 0x039B }, { 0x4D, 0x039C }, { 0x4E, 0x039D }, { 0x4F, 0x039F },
        { 0x50, 0x03A0 }, { 0x51, 0x0398 }, { 0x52, 0x03A1 }, { 0x53, 0x03A3 }, { 0x54, 0x03A4 },
        { 0x55, 0x03A5 }, { 0x56, 0x03C2 }, { 0x57, 0x03A9 }, { 0x58, 0x039E }, { 0x59, 0x03A8 },
        { 0x5A, 0x0396 },
        { 0x5C, 0x2234 }, { 0x5E, 0x22A5 }, { 0x60, 0x203E },
        { 0x61, 0x03B1 }, { 0x62, 0x03B2 }, { 0x63, 0x03C7 }, { 0x64, 0x03B4 }, { 0x65, 0x03B5 },
        { 0x66, 0x03C6 }, { 0x67, 0x03B3 }, { 0x68, 0x03B7 }, { 0x69, 0x03B9 }, { 0x6A, 0x03D5 },
        { 0x6B, 0x03BA }, { 0x6C, 0x03BB }, { 0x6D, 0x03BC }, { 0x6E, 0x03BD }, { 0x6F, 0x03BF },
        { 0x70, 0x03C0 }, { 0x71, 0x03B8 }, { 0x72, 0x03C1 }, { 0x73, 0x03C3 }, { 0x74, 0x03C4 },
        { 0x75, 0x03C5 }, { 0x76, 0x03D6 }, { 0x77, 0x03C9 }, { 0x78, 0x03BE }, { 0x79, 0x03C8 },
        { 0x7A, 0x03B6 },
        { 0x7E, 0x223C },
        { 0xA0, 0x20AC }, { 0xA1, 0x03D2 }, { 0xA2, 0x2032 }, { 0xA3, 0x2264 }, { 0xA4, 0x2044 },
        { 0xA5, 0x221E }, { 0xA6, 0x0192 }, { 0xA7, 0x2663 }, { 0xA8, 0x2666 }, { 0xA9, 0x2665 },
        { 0xAA, 0x2660 }, { 0xAB, 0x2194 }, { 0xAC, 0x2190 }, { 0xAD, 0x2191 }, { 0xAE, 0x2192 },
        { 0xAF, 0x2193 },
        { 0xB2, 0x2033 }, { 0xB3, 0x2265 }, { 0xB4, 0x00D7 }, { 0xB5, 0x221D }, { 0xB6, 0x2202 },
        { 0xB7, 0x2022 }, { 0xB8, 0x00F7 }, { 0xB9, 0x2260 }, { 0xBA, 0x2261 }, { 0xBB, 0x2248 },
        { 0xBC, 0x2026 }, { 0xBD, 0x23D0 }, { 0xBE, 0x23AF }, { 0xBF, 0x21B5 },
        { 0xC0, 0x2135 }, { 0xC1, 0x2111 }, { 0xC2, 0x211C }, { 0xC3, 0x2118 }, { 0xC4, 0x2297 },
        { 0xC5, 0x2295 }, { 0xC6, 0x2205 }, { 0xC7, 0x2229 }, { 0xC8, 0x222A }, { 0xC9, 0x2283 },
        { 0xCA, 0x2287 }, { 0xCB, 0x2284 }, { 0xCC, 0x2282 }, { 0xCD, 0x2286 }, { 0xCE, 0x2208 },
        { 0xCF, 0x2209 },
        { 0xD0, 0x2220 }, { 0xD1, 0x2207 }, { 0xD2, 0x00AE }, { 0xD3, 0x00A9 }, { 0xD4, 0x2122 },
        { 0xD5, 0x220F }, { 0xD6, 0x221A }, { 0xD7, 0x22C5 }, { 0xD8, 0x00AC }, { 0xD9, 0x2227 },
        { 0xDA, 0x2228 }, { 0xDB, 0x21D4 }, { 0xDC, 0x21D0 }, { 0xDD, 0x21D1 }, { 0xDE, 0x21D2 },
        { 0xDF, 0x21D3 },
        { 0xE0, 0x25CA }, { 0xE1, 0x2329 }, { 0xE2, 0x00AE }, { 0xE3, 0x00A9 }, { 0xE4, 0x2122 },
        { 0xE5, 0x2211 }, { 0xE6, 0x239B }, { 0xE7, 0x239C }, { 0xE8, 0x239D }, { 0xE9, 0x23A1 },
        { 0xEA, 0x23A2 }, { 0xEB, 0x23A3 }, { 0xEC, 0x23A7 }, { 0xED, 0x23A8 }, { 0xEE, 0x23A9 },
        { 0xEF, 0x23AA },
        { 0xF1, 0x232A }, { 0xF2, 0x222B }, { 0xF3, 0x2320 }, { 0xF4, 0x23AE }, { 0xF5, 0x2321 },
        { 0xF6, 0x239E }, { 0xF7, 0x239F }, { 0xF8, 0x23A0 }, { 0xF9, 0x23A4 }, { 0xFA, 0x23A5 },
        { 0xFB, 0x23A6 }, { 0xFC, 0x23AB }, { 0xFD, 0x23AC }, { 0xFE, 0x23AD },
    };
    for (const auto& [codice, unicode] : diverse)
        mappa[codice] = unicode;
    return mappa;
}

const MappaSymbol& mappaSymbol()
{
    static const MappaSymbol mappa = creaMappaSymbol();
    return mappa;
}

// The rectangle that QPainter outlines exactly over the pixels left..right-1, top..bottom-1
// with a one-pixel pen.
QRect rettangoloDisegnato(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

// Metrics are taken on the device, so its resolution is part of what a measure depends on.
int chiaveDispositivo(const QPaintDevice* dispositivo)
{
    return dispositivo ? dispositivo->logicalDpiX() * 10000 + dispositivo->logicalDpiY() : 0;
}

} // namespace

Canvas::Canvas(QPainter* painter)
    : m_painter(painter)
    , m_dispositivo(painter ? painter->device() : nullptr)
    , m_dpiDispositivo(chiaveDispositivo(m_dispositivo))
{
    m_penna.setCapStyle(Qt::FlatCap);
    m_penna.setJoinStyle(Qt::MiterJoin);
    if (m_painter) {
        m_painter->setPen(m_penna);
        m_painter->setBrush(Qt::NoBrush);
    }
    applicaStile(*tabellaStili::voce(Stile::Oggetto), 100);
}

Canvas::Canvas(QPaintDevice* dispositivo)
    : Canvas(static_cast<QPainter*>(nullptr))
{
    m_dispositivo = dispositivo;
    m_dpiDispositivo = chiaveDispositivo(dispositivo);
}

void Canvas::applicaStile(const classeOBJ& stile, int scalaY)
{
    impostaSpessorePenna(stile.spessorePenna);
    impostaColorePenna(QColor::fromRgb(stile.colorePenna));
    impostaStilePenna(stilePennaDaCodice(stile.stilePenna));
    impostaFont(stile.nomeFont, stile.dimensione * scalaY / 100, stile.stileFont);
}

QSize Canvas::estensioneTesto(const QString& testo) const
{
    // Shaping a text costs tens of microseconds and a page cycle measures every leaf of every
    // changed panel, mostly texts seen before: the extents are kept process-wide.
    if (m_numeroFont == 0)
        m_numeroFont = MisureTesto::numeroFont(m_famiglia, m_punti, m_stileFont, m_dpiDispositivo);
    const MisureTesto::Chiave chiave { m_numeroFont, testo };
    if (const QSize* nota = MisureTesto::cerca(chiave))
        return *nota;
    const QFontMetrics& fm = metriche();
    const QSize estensione(fm.horizontalAdvance(testoVisibile(m_famiglia, testo)), fm.height());
    MisureTesto::ricorda(chiave, estensione);
    return estensione;
}

void Canvas::scriviTesto(int x, int y, const QString& testo)
{
    if (!m_painter)
        return;
    // QPainter fills glyphs with the pen, so a dashed or invisible pen must not reach the text.
    const bool pennaSpeciale = m_penna.style() != Qt::SolidLine;
    if (pennaSpeciale)
        m_painter->setPen(QPen(m_penna.color()));
    m_painter->drawText(QPoint(x, y + metriche().ascent()), testoVisibile(m_famiglia, testo));
    if (pennaSpeciale)
        m_painter->setPen(m_penna);
}

void Canvas::muoviA(int x, int y)
{
    m_posizione = QPoint(x, y);
}

void Canvas::lineaA(int x, int y)
{
    const QPoint arrivo(x, y);
    if (m_painter)
        m_painter->drawLine(m_posizione, arrivo);
    m_posizione = arrivo;
}

void Canvas::polilinea(const QPolygon& punti)
{
    if (punti.isEmpty())
        return;
    if (m_painter && punti.size() > 1)
        m_painter->drawPolyline(punti);
    m_posizione = punti.last();
}

void Canvas::rettangolo(int left, int top, int right, int bottom)
{
    if (m_painter)
        m_painter->drawRect(rettangoloDisegnato(left, top, right, bottom));
}

void Canvas::ellisse(int left, int top, int right, int bottom)
{
    if (m_painter)
        m_painter->drawEllipse(rettangoloDisegnato(left, top, right, bottom));
}

void Canvas::arco(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    if (!m_painter)
        return;
    const QRect r = rettangoloDisegnato(left, top, right, bottom);
    // Doubled coordinates keep the centre integral, so "the same ray" is an exact test.
    const qint64 cx2 = 2 * qint64(r.left()) + r.width();
    const qint64 cy2 = 2 * qint64(r.top()) + r.height();
    const qint64 dx3 = 2 * qint64(x3) - cx2, dy3 = cy2 - 2 * qint64(y3);
    const qint64 dx4 = 2 * qint64(x4) - cx2, dy4 = cy2 - 2 * qint64(y4);
    const bool stessoRaggio = dx3 * dy4 - dy3 * dx4 == 0 && dx3 * dx4 + dy3 * dy4 >= 0;
    if (stessoRaggio) {
        // drawArc over 360 degrees leaves gaps where drawEllipse does not.
        m_painter->drawEllipse(r);
        return;
    }
    // QPainter's angles are those of the circle before it is stretched to the ellipse, so a
    // ray's direction is first scaled by the semi-axes.
    const double a = qMax(r.width(), 1);
    const double b = qMax(r.height(), 1);
    const double inizio = qRadiansToDegrees(std::atan2(dy3 / b, dx3 / a));
    const double fine = qRadiansToDegrees(std::atan2(dy4 / b, dx4 / a));
    double ampiezza = std::fmod(fine - inizio, 360.0);
    if (ampiezza <= 0)
        ampiezza += 360.0;
    m_painter->drawArc(r, qRound(inizio * 16), qRound(ampiezza * 16));
}

void Canvas::impostaSpessorePenna(int spessore)
{
    if (spessore < 0)
        spessore = 0;
    if (m_penna.width() == spessore)
        return;
    m_penna.setWidth(spessore);
    aggiornaPenna();
}

void Canvas::impostaColorePenna(QColor colore)
{
    if (m_penna.color() == colore)
        return;
    m_penna.setColor(colore);
    aggiornaPenna();
}

void Canvas::impostaStilePenna(Qt::PenStyle stile)
{
    if (m_penna.style() == stile)
        return;
    m_penna.setStyle(stile);
    aggiornaPenna();
}

void Canvas::impostaFont(const QString& famiglia, int punti, quint8 stileFont)
{
    punti = qMax(punti, 1);
    if (famiglia == m_famiglia && punti == m_punti && stileFont == m_stileFont)
        return;
    m_famiglia = famiglia;
    m_punti = punti;
    m_stileFont = stileFont;
    m_numeroFont = 0;

    m_font.reset();
    m_metriche.reset();
    // A measuring canvas mostly answers from the extents already known: the font is made
    // only when a text has to be shaped.
    if (m_painter)
        m_painter->setFont(font());
}

QFont Canvas::font() const
{
    if (!m_font) {
        QFont f(eSymbol(m_famiglia) ? famigliaSostitutaDiSymbol() : m_famiglia);
        // Point sizes turn into pixels at the screen's resolution on every device: the page
        // scale (not the device) decides how large the drawing is, so a printer page drawn at
        // printer scale keeps the proportions of the screen.
        f.setPixelSize(qMax(1, int(std::lround(m_punti * double(pixelPerPollice()) / 72.0))));
        f.setBold(m_stileFont & fontGrassetto);
        f.setItalic(m_stileFont & fontCorsivo);
        f.setUnderline(m_stileFont & fontSottolineato);
        f.setStrikeOut(m_stileFont & fontBarrato);
        m_font = f;
    }
    return *m_font;
}

int Canvas::pixelPerPollice()
{
    static const int ppi = [] {
        const QScreen* schermo = QGuiApplication::primaryScreen();
        return schermo ? qRound(schermo->logicalDotsPerInchY()) : 96;
    }();
    return ppi;
}

bool Canvas::eSymbol(const QString& famiglia)
{
    return famiglia.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString Canvas::testoVisibile(const QString& famiglia, const QString& testo)
{
    if (!eSymbol(famiglia))
        return testo;
    const MappaSymbol& mappa = mappaSymbol();
    QString visibile = testo;
    for (QChar& c : visibile) {
        if (c.unicode() < mappa.size())
            c = QChar(mappa[c.unicode()]);
    }
    return visibile;
}

Qt::PenStyle Canvas::stilePennaDaCodice(quint8 codice)
{
    switch (codice) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

void Canvas::aggiornaPenna()
{
    if (m_painter)
        m_painter->setPen(m_penna);
}

const QFontMetrics& Canvas::metriche() const
{
    if (!m_metriche)
        m_metriche.emplace(font(), m_dispositivo);
    return *m_metriche;
}
