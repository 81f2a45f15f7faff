#include "formulas/TaccheAssi.h"

#include <cmath>

double passoTondo(double grezzo)
{
    if (!(grezzo > 0) || !std::isfinite(grezzo))
        return 0;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    // log10 may land a hair below a power of ten: 1, 2, 5, then 10 of the same power.
    for (double fattore : { 1.0, 2.0, 5.0, 10.0 }) {
        const double passo = fattore * potenza;
        if (passo >= grezzo * (1 - 1e-12))
            return passo;
    }
    return 10 * potenza;
}

QList<double> tacche(double da, double a, double passo, int taccheMassime)
{
    QList<double> valori;
    if (!(passo > 0) || !std::isfinite(passo) || !std::isfinite(da) || !std::isfinite(a) || da > a)
        return valori;
    // A tick that misses an end by a rounding error still counts as on it.
    const double tolleranza = 1e-9;
    const double primo = std::ceil(da / passo - tolleranza);
    const double ultimo = std::floor(a / passo + tolleranza);
    if (!(ultimo - primo < taccheMassime))
        return valori;
    for (double k = primo; k <= ultimo; ++k)
        valori.append(k == 0 ? 0.0 : k * passo);
    return valori;
}

QString testoTacca(double valore, double passo)
{
    if (!std::isfinite(valore) || !(passo > 0))
        return QStringLiteral("0");
    const int esponentePasso = int(std::floor(std::log10(passo) + 1e-9));
    QString testo;
    if (std::abs(valore) >= 1e6 || passo < 1e-4) {
        if (valore == 0)
            return QStringLiteral("0");
        const int esponenteValore = int(std::floor(std::log10(std::abs(valore))));
        testo = QString::number(valore, 'g', qBound(1, esponenteValore - esponentePasso + 1, 17));
    } else {
        testo = QString::number(valore, 'f', qMax(0, -esponentePasso));
    }
    // A value rounded to zero keeps no sign.
    if (testo.startsWith(u'-') && testo.mid(1).toDouble() == 0)
        testo.remove(0, 1);
    return testo;
}
