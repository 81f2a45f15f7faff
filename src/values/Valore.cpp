/*
 * Valore holds one worksheet value in a std::variant: Null, a 32-bit integer, a real, a text, a
 * shared array, or a quantity that carries an SI magnitude, a dimension and a unit pointer, and
 * that tipo reports as Reale. Arrays live in a reference-counted DatiArray of one or two
 * dimensions with inclusive bounds and row-major elements. Every indexed read or write goes
 * through posizione, which checks the number of dimensions and the bounds before computing an
 * offset. Writes copy the new value first, then detach shared storage through
 * datiArrayModificabili. Misuse throws ErroreCalcolo with a message often built from descrizione.
 */
#include "values/Valore.h"

#include "values/ErroreCalcolo.h"
#include "values/FunzioniValore.h"
#include "values/UnitaMostrata.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>

// Shared through Array, so copies of a Valore share one DatiArray until a write detaches it. The
// defaults 0..-1 make an empty one-dimensional array; the second entry of each bound pair matters
// only when dimensioni is 2.
struct Valore::DatiArray : QSharedData
{
    int dimensioni = 1;
    std::array<int, 2> inferiore{0, 0};
    std::array<int, 2> superiore{-1, -1};
    QList<Valore> elementi; // row after row in two dimensions
};

namespace {

qint64 contaElementi(int inferiore, int superiore)
{
    // Worked in 64 bits so that the full int range -2147483648..2147483647 gives 4294967296
    // without overflow; 5..4 gives 0, an empty array, while 5..3 gives -1 and throws.
    const qint64 n = qint64(superiore) - inferiore + 1;
    if (n < 0)
        throw ErroreCalcolo(QStringLiteral("Limiti dell'array non validi: %1..%2").arg(inferiore).arg(superiore));
    return n;
}

void verificaDimensione(qint64 n)
{
    if (n > Valore::massimoElementi)
        throw ErroreCalcolo(QStringLiteral("Array troppo grande: %1 elementi (al massimo %2)")
                                .arg(n)
                                .arg(Valore::massimoElementi));
}

} // namespace

Valore::Valore() = default;
Valore::Valore(qint32 i) : m_dato(i) {}
Valore::Valore(double d) : m_dato(d) {}
Valore::Valore(const QString& s) : m_dato(s) {}
Valore::Valore(Array dati) : m_dato(std::move(dati)) {}
Valore::Valore(const Valore& altro) = default;
Valore::Valore(Valore&& altro) noexcept = default;
Valore& Valore::operator=(const Valore& altro) = default;
Valore& Valore::operator=(Valore&& altro) noexcept = default;
Valore::~Valore() = default;

Valore Valore::null()
{
    Valore v;
    v.m_dato = Nullo{};
    return v;
}

// A null unit yields a plain Reale rather than a Grandezza, so unit-less arithmetic keeps ordinary
// doubles. The dimension is copied from the unit when the value is made.
Valore Valore::grandezza(double magnitudineSI, const UnitaMostrata* unita)
{
    if (!unita)
        return Valore(magnitudineSI);
    Valore v;
    v.m_dato = Grandezza{ magnitudineSI, unita->dimensione(), unita };
    return v;
}

const UnitaMostrata* Valore::unita() const
{
    const auto* g = std::get_if<Grandezza>(&m_dato);
    return g ? g->unita : nullptr;
}

Dimensione Valore::dimensione() const
{
    const auto* g = std::get_if<Grandezza>(&m_dato);
    return g ? g->dimensione : Dimensione{};
}

Valore Valore::vettore(int limiteInferiore, int limiteSuperiore)
{
    const qint64 n = contaElementi(limiteInferiore, limiteSuperiore);
    verificaDimensione(n);
    Array dati(new DatiArray);
    dati->inferiore[0] = limiteInferiore;
    dati->superiore[0] = limiteSuperiore;
    // The n elements are default-constructed Valore objects; vettore(1, 3) holds three of them at
    // storage positions 0..2.
    dati->elementi.resize(n);
    return Valore(std::move(dati));
}

Valore Valore::matrice(int inf1, int sup1, int inf2, int sup2)
{
    const qint64 righe = contaElementi(inf1, sup1);
    const qint64 colonne = contaElementi(inf2, sup2);
    // Checked factor by factor so that the product cannot overflow.
    verificaDimensione(righe);
    verificaDimensione(colonne);
    verificaDimensione(righe * colonne);
    Array dati(new DatiArray);
    dati->dimensioni = 2;
    dati->inferiore = {inf1, inf2};
    dati->superiore = {sup1, sup2};
    // For matrice(1, 2, 0, 2) this allocates 2 × 3 = 6 elements, row 1 first, then row 2.
    dati->elementi.resize(righe * colonne);
    return Valore(std::move(dati));
}

Valore Valore::daLista(const QList<Valore>& elementi)
{
    verificaDimensione(elementi.size());
    Array dati(new DatiArray);
    // A list always becomes a 0-based one-dimensional array; an empty list gives bounds 0..-1.
    dati->superiore[0] = int(elementi.size()) - 1;
    dati->elementi = elementi;
    return Valore(std::move(dati));
}

Valore::Tipo Valore::tipo() const
{
    using Dato = decltype(m_dato);
    static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Tipo::Null), Dato>, Nullo>);
    static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Tipo::Intero), Dato>, qint32>);
    static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Tipo::Reale), Dato>, double>);
    static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Tipo::Testo), Dato>, QString>);
    static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(Tipo::Array), Dato>, Array>);
    static_assert(std::is_same_v<std::variant_alternative_t<indiceGrandezza, Dato>, Grandezza>);
    // The static_asserts pin the variant order to Tipo, so every index except the quantity's casts
    // directly. The quantity index folds into Reale so callers treat quantities as reals.
    const std::size_t indice = m_dato.index();
    return indice == indiceGrandezza ? Tipo::Reale : static_cast<Tipo>(indice);
}

const Valore::DatiArray& Valore::datiArray() const
{
    if (!isArray())
        throw ErroreCalcolo(QStringLiteral("Il valore %1 non è un array").arg(descrizione()));
    return *std::get<Array>(m_dato);
}

Valore::DatiArray& Valore::datiArrayModificabili()
{
    datiArray(); // same check and message as for reading
    return *std::get<Array>(m_dato); // non-const access detaches a shared array
}

int Valore::dimensioni() const
{
    return isArray() ? datiArray().dimensioni : 0;
}

int Valore::limiteInferiore(int dimensione) const
{
    const DatiArray& dati = datiArray();
    if (dimensione < 1 || dimensione > dati.dimensioni)
        throw ErroreCalcolo(QStringLiteral("L'array non ha la dimensione %1").arg(dimensione));
    return dati.inferiore[dimensione - 1];
}

int Valore::limiteSuperiore(int dimensione) const
{
    const DatiArray& dati = datiArray();
    if (dimensione < 1 || dimensione > dati.dimensioni)
        throw ErroreCalcolo(QStringLiteral("L'array non ha la dimensione %1").arg(dimensione));
    return dati.superiore[dimensione - 1];
}

int Valore::numeroElementi() const
{
    return int(datiArray().elementi.size());
}

static void verificaIndice(int indice, int inferiore, int superiore)
{
    if (indice < inferiore || indice > superiore)
        throw ErroreCalcolo(
            QStringLiteral("Indice %1 fuori dai limiti dell'array %2..%3").arg(indice).arg(inferiore).arg(superiore));
}

static void verificaDimensioni(const auto& dati, int richieste)
{
    if (dati.dimensioni != richieste)
        throw ErroreCalcolo(QStringLiteral("L'array ha %1 dimensioni, non %2").arg(dati.dimensioni).arg(richieste));
}

qsizetype Valore::posizione(int i) const
{
    const DatiArray& dati = datiArray();
    verificaDimensioni(dati, 1);
    verificaIndice(i, dati.inferiore[0], dati.superiore[0]);
    // With bounds 3..7, index 5 is storage position 2.
    return qsizetype(i) - dati.inferiore[0];
}

qsizetype Valore::posizione(int i, int j) const
{
    const DatiArray& dati = datiArray();
    verificaDimensioni(dati, 2);
    verificaIndice(i, dati.inferiore[0], dati.superiore[0]);
    verificaIndice(j, dati.inferiore[1], dati.superiore[1]);
    // With rows 1..2 and columns 0..2, colonne is 3, and element (2, 1) sits at (2 - 1) * 3 + (1 -
    // 0) = 4.
    const qsizetype colonne = qsizetype(dati.superiore[1]) - dati.inferiore[1] + 1;
    return (qsizetype(i) - dati.inferiore[0]) * colonne + (qsizetype(j) - dati.inferiore[1]);
}

Valore Valore::elemento(int i) const
{
    return datiArray().elementi.at(posizione(i));
}

Valore Valore::elemento(int i, int j) const
{
    return datiArray().elementi.at(posizione(i, j));
}

void Valore::impostaElemento(int i, const Valore& v)
{
    // The copy is taken before detaching: v may be this very array (or share its storage), and the
    // element must hold the value as it was, never a reference back into the array being changed.
    Valore copia(v);
    // posizione also throws for a non-array or an out-of-range index before any detach happens.
    const qsizetype k = posizione(i);
    datiArrayModificabili().elementi[k] = std::move(copia);
}

void Valore::impostaElemento(int i, int j, const Valore& v)
{
    Valore copia(v);
    const qsizetype k = posizione(i, j);
    datiArrayModificabili().elementi[k] = std::move(copia);
}

qint32 Valore::intero() const
{
    if (!isIntero())
        throw ErroreCalcolo(QStringLiteral("Il valore %1 non è un intero").arg(descrizione()));
    return std::get<qint32>(m_dato);
}

double Valore::reale() const
{
    // A quantity answers its SI magnitude, not the number it is shown with: with a unit scale of
    // 0.001, a value created from 0.06 returns 0.06 even if it displays near 60.
    if (const auto* g = std::get_if<Grandezza>(&m_dato))
        return g->si;
    if (!isReale())
        throw ErroreCalcolo(QStringLiteral("Il valore %1 non è un reale").arg(descrizione()));
    return std::get<double>(m_dato);
}

QString Valore::testo() const
{
    if (!isTesto())
        throw ErroreCalcolo(QStringLiteral("Il valore %1 non è un testo").arg(descrizione()));
    return std::get<QString>(m_dato);
}

double Valore::comeReale() const
{
    // Integers widen and quantities give their SI magnitude. Texts must match the worksheet number
    // syntax, so "1e" throws.
    switch (tipo()) {
    case Tipo::Vuoto:
        return 0.0;
    case Tipo::Intero:
        return std::get<qint32>(m_dato);
    case Tipo::Reale:
        return reale();
    case Tipo::Testo: {
        double x = 0.0;
        if (!testoInNumero(std::get<QString>(m_dato), x))
            throw ErroreCalcolo(QStringLiteral("Il testo \"%1\" non è un numero").arg(std::get<QString>(m_dato)));
        return x;
    }
    case Tipo::Null:
        throw ErroreCalcolo(QStringLiteral("Un valore Null non è un numero"));
    case Tipo::Array:
        break;
    }
    throw ErroreCalcolo(QStringLiteral("Un array non è un numero"));
}

static QString descriviReale(double d)
{
    // This is the shortest text that reads back as the same double. A finite value with neither
    // "." nor "e" gains ".0", so 2.0 prints "2.0" and not "2"; "inf", "nan" and "1e+20" stay as
    // they are.
    QString t = QString::number(d, 'g', QLocale::FloatingPointShortest);
    // Keep a real distinguishable from an integer of the same value.
    if (std::isfinite(d) && !t.contains(u'.') && !t.contains(u'e'))
        t += QStringLiteral(".0");
    return t;
}

QString Valore::descrizione() const
{
    switch (tipo()) {
    case Tipo::Vuoto:
        return QStringLiteral("<vuoto>");
    case Tipo::Null:
        return QStringLiteral("<null>");
    case Tipo::Intero:
        return QString::number(std::get<qint32>(m_dato));
    case Tipo::Reale:
        if (const auto* g = std::get_if<Grandezza>(&m_dato))
            return unisciNumeroEUnita(descriviReale(g->si / g->unita->scala()), g->unita->testo());
        return descriviReale(std::get<double>(m_dato));
    case Tipo::Testo:
        return u'"' + std::get<QString>(m_dato) + u'"';
    case Tipo::Array:
        break;
    }

    const DatiArray& dati = datiArray();
    const auto riga = [](int inferiore, const QStringList& parti) {
        // A lower bound of 0 adds no prefix. Any other bound is written out, so a vector 1..3
        // reads "[1..3: a, b, c]"; the upper bound comes from the number of parts.
        const QString limiti = inferiore == 0 ? QString()
                                              : QStringLiteral("%1..%2: ").arg(inferiore).arg(inferiore + parti.size() - 1);
        return u'[' + limiti + parti.join(QStringLiteral(", ")) + u']';
    };
    if (dati.dimensioni == 1) {
        QStringList parti;
        for (const Valore& e : dati.elementi)
            parti << e.descrizione();
        return riga(dati.inferiore[0], parti);
    }
    QStringList righe;
    // Rows are walked by their own indices, while columns are walked 0-based within the row-major
    // storage. Each row is printed with the column bounds, then the rows are wrapped once more
    // with the row bounds.
    const qsizetype colonne = qsizetype(dati.superiore[1]) - dati.inferiore[1] + 1;
    for (int i = dati.inferiore[0]; i <= dati.superiore[0]; ++i) {
        QStringList parti;
        for (qsizetype j = 0; j < colonne; ++j)
            parti << dati.elementi.at((qsizetype(i) - dati.inferiore[0]) * colonne + j).descrizione();
        righe << riga(dati.inferiore[1], parti);
    }
    return riga(dati.inferiore[0], righe);
}
