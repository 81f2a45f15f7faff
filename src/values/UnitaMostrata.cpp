#include "values/UnitaMostrata.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// When a product of units is shown as a named SI unit. Base units that make one exactly always
// are (kg·m/s² is N). A force or a pressure made of other units without a factor is that unit
// too: it has no other reading (MPa·mm² is N), while N/mm² keeps its factor as engineers write
// it. A power is W from any units (N·m·rpm), but N·m stays: it may be a moment, not an energy.
enum class Presa { soloDaBasi, senzaFattore, sempre };

struct UnitaConNome {
    const char16_t* simbolo;
    Dimensione dimensione;
    Presa presa;
};

const QList<UnitaConNome>& unitaConNome()
{
    using D = Dimensione;
    static const QList<UnitaConNome> elenco{
        { u"N", Dimensione::di({ { D::massa, 1 }, { D::lunghezza, 1 }, { D::tempo, -2 } }), Presa::senzaFattore },
        { u"Pa", Dimensione::di({ { D::massa, 1 }, { D::lunghezza, -1 }, { D::tempo, -2 } }), Presa::senzaFattore },
        { u"J", Dimensione::di({ { D::massa, 1 }, { D::lunghezza, 2 }, { D::tempo, -2 } }), Presa::soloDaBasi },
        { u"W", Dimensione::di({ { D::massa, 1 }, { D::lunghezza, 2 }, { D::tempo, -3 } }), Presa::sempre },
    };
    return elenco;
}

bool simboloDiBase(const QString& s)
{
    static const QStringList basi{ QStringLiteral("kg"), QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("A"),
                                   QStringLiteral("K"), QStringLiteral("mol"), QStringLiteral("cd") };
    return basi.contains(s);
}

QString esponente(int mezzi)
{
    if (mezzi == 2)
        return QString();
    if (mezzi == 4)
        return QStringLiteral("\u00B2");
    if (mezzi == 6)
        return QStringLiteral("\u00B3");
    if (mezzi % 2 == 0)
        return u'^' + QString::number(mezzi / 2);
    return u'^' + QString::number(mezzi / 2.0);
}

QString testoDi(const QList<UnitaMostrata::Fattore>& fattori)
{
    QStringList sopra;
    QStringList sotto;
    for (const UnitaMostrata::Fattore& f : fattori) {
        if (f.mezzi > 0)
            sopra << f.simbolo + esponente(f.mezzi);
        else
            sotto << f.simbolo + esponente(-f.mezzi);
    }
    QString testo = sopra.isEmpty() ? QStringLiteral("1") : sopra.join(u'\u00B7');
    if (sotto.size() == 1)
        testo += u'/' + sotto.first();
    else if (sotto.size() > 1)
        testo += QStringLiteral("/(") + sotto.join(u'\u00B7') + u')';
    return testo;
}

// Units live as long as the program: values point at them from anywhere.
struct Registro {
    QMutex guardia;
    QHash<QString, const UnitaMostrata*> perTesto;
    std::vector<std::unique_ptr<UnitaMostrata>> tutte;
    // By the operands, one table for products and one for quotients.
    QHash<QPair<const void*, const void*>, const UnitaMostrata*> combinazioni[2];
};

Registro& registro()
{
    static Registro r;
    return r;
}

QList<UnitaMostrata::Fattore> fattoriDi(const UnitaMostrata* u)
{
    return u ? u->fattori() : QList<UnitaMostrata::Fattore>{};
}

std::optional<Dimensione> dimensioneTotale(const QList<UnitaMostrata::Fattore>& fattori)
{
    Dimensione totale;
    for (const UnitaMostrata::Fattore& f : fattori) {
        const auto parte = f.dimensione.potenza(f.mezzi);
        const auto somma = parte ? totale.per(*parte) : std::nullopt;
        if (!somma)
            return std::nullopt;
        totale = *somma;
    }
    return totale;
}

// Units of one kind written apart are one unit: the later takes the earlier's symbol, so that
// N·m/mm is N and mm·m is mm². The value is kept in SI, so only what it is shown in changes.
QList<UnitaMostrata::Fattore> unisciSimili(const QList<UnitaMostrata::Fattore>& fattori)
{
    QList<UnitaMostrata::Fattore> uniti;
    for (const UnitaMostrata::Fattore& f : fattori) {
        auto simile = std::find_if(uniti.begin(), uniti.end(),
                                   [&](const UnitaMostrata::Fattore& u) { return u.dimensione == f.dimensione; });
        if (simile == uniti.end())
            uniti << f;
        else
            simile->mezzi += f.mezzi;
    }
    uniti.removeIf([](const UnitaMostrata::Fattore& f) { return f.mezzi == 0; });
    return uniti;
}

double scalaDi(const QList<UnitaMostrata::Fattore>& fattori)
{
    double scala = 1;
    for (const UnitaMostrata::Fattore& f : fattori)
        scala *= std::pow(f.scala, f.mezzi / 2.0);
    return scala;
}

// A ratio of like quantities (m/mm) is a plain number; units that make up a named unit are that
// unit (see Presa); a result of the kind of one of its units is shown in it, so that
// F·L³/(E·I) is a length in mm, not N/(mm·GPa), and r·φ an arc in mm. A radian, a ratio of
// lengths, is left out of these comparisons.
QList<UnitaMostrata::Fattore> semplifica(const QList<UnitaMostrata::Fattore>& scritti)
{
    const QList<UnitaMostrata::Fattore> fattori = unisciSimili(scritti);
    const std::optional<Dimensione> totale = dimensioneTotale(fattori);
    if (!totale)
        return fattori;
    if (totale->nulla())
        return {};
    if (fattori.size() < 2)
        return fattori;
    const bool diBase = std::all_of(fattori.cbegin(), fattori.cend(), [](const UnitaMostrata::Fattore& f) {
        return simboloDiBase(f.simbolo) && f.scala == 1.0;
    });
    const bool senzaFattore = std::abs(scalaDi(fattori) - 1) < 1e-12;
    for (const UnitaConNome& n : unitaConNome()) {
        const bool preso = diBase || n.presa == Presa::sempre || (n.presa == Presa::senzaFattore && senzaFattore);
        if (preso && n.dimensione.compatibile(*totale))
            return { UnitaMostrata::Fattore{ QString::fromUtf16(n.simbolo), 2, 1.0, n.dimensione } };
    }
    for (const UnitaMostrata::Fattore& f : fattori) {
        if (f.dimensione.compatibile(*totale)) {
            UnitaMostrata::Fattore solo = f;
            solo.mezzi = 2;
            return { solo };
        }
    }
    return fattori;
}

enum class Operazione { per, diviso };

const UnitaMostrata* combina(const UnitaMostrata* a, const UnitaMostrata* b, Operazione op)
{
    Registro& r = registro();
    const QPair<const void*, const void*> chiave(a, b);
    auto& combinazioni = r.combinazioni[int(op)];
    {
        QMutexLocker blocco(&r.guardia);
        if (auto trovata = combinazioni.constFind(chiave); trovata != combinazioni.cend())
            return trovata.value();
    }
    QList<UnitaMostrata::Fattore> fattori = fattoriDi(a);
    for (UnitaMostrata::Fattore f : fattoriDi(b)) {
        if (op == Operazione::diviso)
            f.mezzi = -f.mezzi;
        fattori << f;
    }
    const UnitaMostrata* risultato = UnitaMostrata::da(semplifica(fattori));
    QMutexLocker blocco(&r.guardia);
    combinazioni.insert(chiave, risultato);
    return risultato;
}

} // namespace

const UnitaMostrata* UnitaMostrata::da(QList<Fattore> fattori)
{
    // Merged in the order they first appear: kg·m² stays written as the user wrote it.
    QList<Fattore> uniti;
    for (const Fattore& f : fattori) {
        auto stesso = std::find_if(uniti.begin(), uniti.end(), [&](const Fattore& u) { return u.simbolo == f.simbolo; });
        if (stesso == uniti.end())
            uniti << f;
        else
            stesso->mezzi += f.mezzi;
    }
    uniti.removeIf([](const Fattore& f) { return f.mezzi == 0; });
    if (uniti.isEmpty())
        return nullptr;

    const QString testo = testoDi(uniti);
    Registro& r = registro();
    QMutexLocker blocco(&r.guardia);
    if (const UnitaMostrata* esistente = r.perTesto.value(testo))
        return esistente;
    auto nuova = std::unique_ptr<UnitaMostrata>(new UnitaMostrata);
    nuova->m_testo = testo;
    nuova->m_fattori = uniti;
    nuova->m_scala = scalaDi(uniti);
    nuova->m_dimensione = dimensioneTotale(uniti).value_or(Dimensione{});
    const UnitaMostrata* risultato = nuova.get();
    r.tutte.push_back(std::move(nuova));
    r.perTesto.insert(testo, risultato);
    return risultato;
}

const UnitaMostrata* UnitaMostrata::semplice(const QString& simbolo, double scala, const Dimensione& dimensione)
{
    return da({ Fattore{ simbolo, 2, scala, dimensione } });
}

const UnitaMostrata* UnitaMostrata::per(const UnitaMostrata* a, const UnitaMostrata* b)
{
    if (!a || !b)
        return a ? a : b;
    return combina(a, b, Operazione::per);
}

const UnitaMostrata* UnitaMostrata::diviso(const UnitaMostrata* a, const UnitaMostrata* b)
{
    if (!b)
        return a;
    return combina(a, b, Operazione::diviso);
}

const UnitaMostrata* UnitaMostrata::potenza(const UnitaMostrata* a, int mezziEsponente, bool& ok)
{
    ok = true;
    QList<Fattore> fattori = fattoriDi(a);
    for (Fattore& f : fattori) {
        const int doppio = f.mezzi * mezziEsponente;
        if (doppio % 2 != 0) {
            ok = false;
            return nullptr;
        }
        f.mezzi = doppio / 2;
    }
    return da(semplifica(fattori));
}

const UnitaMostrata* UnitaMostrata::si(const Dimensione& dimensione)
{
    static const char16_t* const simboli[Dimensione::numeroBasi] = { u"kg", u"m", u"s", u"A", u"K", u"mol", u"cd", u"rad" };
    QList<Fattore> fattori;
    for (int i = 0; i < Dimensione::numeroBasi; ++i) {
        if (dimensione.mezzi[i] != 0)
            fattori << Fattore{ QString::fromUtf16(simboli[i]), dimensione.mezzi[i], 1.0,
                                Dimensione::di(Dimensione::Base(i)) };
    }
    return da(semplifica(fattori));
}

QString unisciNumeroEUnita(const QString& numero, const QString& unita)
{
    if (unita.isEmpty())
        return numero;
    // Every result with a unit is written through here: one allocation, not one per piece.
    const bool staccata = !unita.startsWith(u'\u00B0');
    QString testo;
    testo.reserve(numero.size() + unita.size() + 1);
    testo += numero;
    if (staccata)
        testo += u' ';
    testo += unita;
    return testo;
}
