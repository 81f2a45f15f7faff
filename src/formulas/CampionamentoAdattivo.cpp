#include "formulas/CampionamentoAdattivo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The grid is at most this many pixels apart: a midpoint test on a coarser grid can step
// over whole periods of a curve and never see them.
constexpr double passoGrigliaPixel = 4;
// The midpoint of an interval is only near where its chord is farthest from the curve: the
// test asks for a little less than the half pixel it promises.
constexpr double scartoAmmesso = 0.4;
// An interval this narrow is not halved again: what is left there is a jump or the edge of
// a gap, which no number of samples makes smooth.
constexpr double intervalloMinimoPixel = 1.0 / 16;
// The search for an extreme stops when its three samples agree to this much.
constexpr double precisioneEstremoPixel = 1e-3;
constexpr int iterazioniEstremoMassime = 60;
// As the plot's mapping: a margin of 5 % on each side, a flat range taken as 1e-5.
constexpr double allargamento = 1.1;
constexpr double ampiezzaMinima = 1e-5;

// Pixels per unit of x and y at the current box of the samples.
struct Scala {
    double x = 0;
    double y = 0;
};

Scala scalaDi(const RichiestaCampionamento& r, const QList<CampioneGrafico>& punti)
{
    Scala s;
    const double wx = std::max(std::abs(r.xmax - r.xmin) * allargamento, ampiezzaMinima);
    s.x = r.larghezzaPixel / wx;
    if (const std::optional<RiquadroCampioni> box = riquadroDi(punti)) {
        const double wy = std::max(std::abs(box->ymax - box->ymin) * allargamento, ampiezzaMinima);
        s.y = r.altezzaPixel / wy;
    }
    if (!std::isfinite(s.x))
        s.x = 0;
    if (!std::isfinite(s.y))
        s.y = 0;
    return s;
}

// True when the chord from a to b passes within half a pixel of m, and all three agree on
// having a value.
bool entroMezzoPixel(const CampioneGrafico& a, const CampioneGrafico& m, const CampioneGrafico& b, const Scala& s)
{
    if (!a.disegnato && !b.disegnato)
        return !m.disegnato;
    if (a.disegnato != m.disegnato || b.disegnato != m.disegnato)
        return false;
    const double t = (m.x - a.x) / (b.x - a.x);
    const double corda = a.y + (b.y - a.y) * t;
    return std::abs(m.y - corda) * s.y <= scartoAmmesso;
}

QList<CampioneGrafico> griglia(const RichiestaCampionamento& r, const ValutaCampione& valuta)
{
    const int minimi = std::max(r.puntiMinimi, 2);
    // Each step of the least grid cut in k, so its samples stay among the grid's.
    const double passoMinimoPixel = r.larghezzaPixel / (minimi - 1);
    int k = std::max(1, int(std::ceil(passoMinimoPixel / passoGrigliaPixel)));
    while (k > 1 && qint64(minimi - 1) * k + 1 > r.puntiMassimi)
        --k;
    const int n = (minimi - 1) * k + 1;
    const double passo = (r.xmax - r.xmin) / (n - 1);

    QList<CampioneGrafico> punti;
    punti.reserve(n);
    punti.append(valuta(r.xmin, r.xmin));
    for (int j = 1; j < n; ++j) {
        // Both ends of a window come from one expression, so each window starts exactly
        // where the one before ended.
        const double inferiore = r.xmin + (2 * j - 1) * passo / 2;
        const double superiore = r.xmin + (2 * j + 1) * passo / 2;
        punti.append(valuta(inferiore, superiore));
    }
    return punti;
}

void inOrdine(QList<CampioneGrafico>& punti)
{
    std::stable_sort(punti.begin(), punti.end(),
                     [](const CampioneGrafico& a, const CampioneGrafico& b) { return a.x < b.x; });
    punti.erase(std::unique(punti.begin(), punti.end(),
                            [](const CampioneGrafico& a, const CampioneGrafico& b) { return a.x == b.x; }),
                punti.end());
}

void aggiungiObbligate(const RichiestaCampionamento& r, const ValutaCampione& valuta, QList<CampioneGrafico>& punti)
{
    const double da = std::min(r.xmin, r.xmax);
    const double a = std::max(r.xmin, r.xmax);
    for (double x : r.ascisseObbligate) {
        if (da < x && x < a && punti.size() < r.puntiMassimi)
            punti.append(valuta(x, x));
    }
    inOrdine(punti);
}

// Halves, pass after pass, every interval whose middle is off its chord.
void affina(const RichiestaCampionamento& r, const ValutaCampione& valuta, QList<CampioneGrafico>& punti)
{
    std::vector<bool> fatto(punti.size() > 0 ? punti.size() - 1 : 0, false);
    while (punti.size() < r.puntiMassimi) {
        const Scala s = scalaDi(r, punti);
        QList<CampioneGrafico> nuovi;
        std::vector<bool> nuoviFatti;
        nuovi.reserve(punti.size() * 2);
        bool diviso = false;
        qsizetype totale = punti.size();
        for (qsizetype i = 0; i + 1 < punti.size(); ++i) {
            const CampioneGrafico& a = punti.at(i);
            const CampioneGrafico& b = punti.at(i + 1);
            nuovi.append(a);
            if (fatto[i] || totale >= r.puntiMassimi || std::abs(b.x - a.x) * s.x < intervalloMinimoPixel) {
                nuoviFatti.push_back(true);
                continue;
            }
            const double mezzo = a.x + (b.x - a.x) / 2;
            const CampioneGrafico m = valuta(mezzo, mezzo);
            ++totale;
            const bool buono = entroMezzoPixel(a, m, b, s);
            nuovi.append(m);
            nuoviFatti.push_back(buono);
            nuoviFatti.push_back(buono);
            diviso = true;
        }
        if (!punti.isEmpty())
            nuovi.append(punti.last());
        punti = std::move(nuovi);
        fatto = std::move(nuoviFatti);
        if (!diviso)
            break;
    }
}

// The samples the search for extremes took, by abscissa: a peak next to a valley asks for the
// same midpoint twice.
using CampioniTrovati = std::map<double, CampioneGrafico>;

// Narrows the samples around a peak or a valley until they agree on its height.
void cercaEstremo(const RichiestaCampionamento& r, const ValutaCampione& valuta, const Scala& s,
                  CampioneGrafico a, CampioneGrafico c, CampioneGrafico b, bool massimo,
                  CampioniTrovati& trovati, qsizetype& totale)
{
    auto valutaUnaVolta = [&](double x) {
        const auto gia = trovati.find(x);
        if (gia != trovati.end())
            return gia->second;
        ++totale;
        return trovati.emplace(x, valuta(x, x)).first->second;
    };
    auto meglio = [massimo](const CampioneGrafico& p, const CampioneGrafico& q) {
        return massimo ? p.y > q.y : p.y < q.y;
    };
    for (int i = 0; i < iterazioniEstremoMassime && totale + 2 <= r.puntiMassimi; ++i) {
        const double scarto = std::max(std::abs(a.y - c.y), std::abs(b.y - c.y)) * s.y;
        if (scarto < precisioneEstremoPixel || std::abs(b.x - a.x) * s.x < precisioneEstremoPixel)
            return;
        const double xs = a.x + (c.x - a.x) / 2;
        const double xd = c.x + (b.x - c.x) / 2;
        const CampioneGrafico sinistro = valutaUnaVolta(xs);
        const CampioneGrafico destro = valutaUnaVolta(xd);
        if (!sinistro.disegnato || !destro.disegnato)
            return;
        if (meglio(sinistro, c) && !meglio(destro, sinistro)) {
            b = c;
            c = sinistro;
        } else if (meglio(destro, c)) {
            a = c;
            c = destro;
        } else {
            a = sinistro;
            b = destro;
        }
    }
}

void rifinisciEstremi(const RichiestaCampionamento& r, const ValutaCampione& valuta, QList<CampioneGrafico>& punti)
{
    const Scala s = scalaDi(r, punti);
    if (s.y <= 0)
        return;
    CampioniTrovati trovati;
    qsizetype totale = punti.size();
    for (qsizetype i = 1; i + 1 < punti.size(); ++i) {
        const CampioneGrafico& a = punti.at(i - 1);
        const CampioneGrafico& c = punti.at(i);
        const CampioneGrafico& b = punti.at(i + 1);
        if (!a.disegnato || !b.disegnato || !c.disegnato)
            continue;
        const bool picco = c.y > a.y && c.y > b.y;
        const bool valle = c.y < a.y && c.y < b.y;
        if (picco || valle)
            cercaEstremo(r, valuta, s, a, c, b, picco, trovati, totale);
    }
    for (const auto& [x, campione] : trovati)
        punti.append(campione);
    inOrdine(punti);
}

} // namespace

QList<CampioneGrafico> campionaAdattivo(const RichiestaCampionamento& richiesta, const ValutaCampione& valuta)
{
    QList<CampioneGrafico> punti = griglia(richiesta, valuta);
    // An interval of one point, or one that is no interval at all, has nothing to refine.
    if (!(richiesta.xmax > richiesta.xmin) || !std::isfinite(richiesta.xmax - richiesta.xmin))
        return punti;
    aggiungiObbligate(richiesta, valuta, punti);
    affina(richiesta, valuta, punti);
    rifinisciEstremi(richiesta, valuta, punti);
    return punti;
}
