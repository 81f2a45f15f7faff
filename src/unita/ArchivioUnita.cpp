/*
 * Reads unit text with udunits2 into a scale and a Dimensione. archivio() builds one Archivio on
 * first use. That Archivio loads the library's default database with error messages silenced, then
 * adds the symbols in aggiungiMancanti. Each misura call holds the Archivio's mutex from parsing
 * to the end. It walks the parsed unit with a ut_visitor whose callbacks gather base powers and
 * scale into a Visita. Only basic units, products and scaled units with zero origin get through.
 */
#include "unita/ArchivioUnita.h"

#include <QByteArray>
#include <QMutex>

#include <udunits2.h>

#include <cmath>
#include <array>

namespace {

struct Archivio {
    ut_system* sistema = nullptr;
    QMutex guardia; // the library keeps its state in globals

    Archivio()
    {
        ut_set_error_message_handler(ut_ignore);
        // When loading fails, sistema stays null and every misura call reports the database as
        // unavailable.
        sistema = ut_read_xml(nullptr);
        if (sistema)
            aggiungiMancanti();
    }
    ~Archivio()
    {
        ut_free_system(sistema);
    }

    // A symbol the database reads as "definizione": only where it reads nothing yet, so a
    // newer database keeps its own meaning.
    void aggiungi(const char* simbolo, const char* definizione)
    {
        if (ut_unit* esistente = ut_parse(sistema, simbolo, UT_UTF8)) {
            ut_free(esistente);
            return;
        }
        ut_unit* unita = ut_parse(sistema, definizione, UT_UTF8);
        if (!unita)
            return;
        ut_map_symbol_to_unit(simbolo, UT_UTF8, unita);
        ut_free(unita);
    }

    void aggiungiMancanti()
    {
        aggiungi("rpm", "0.10471975511965977 rad/s");
        aggiungi("deg", "0.017453292519943295 rad");
        aggiungi("°", "0.017453292519943295 rad");
        aggiungi("rev", "6.283185307179586 rad");
        aggiungi("kgf", "9.80665 kg.m.s-2");
        aggiungi("kp", "9.80665 kg.m.s-2");
        aggiungi("Nm", "N.m");
        aggiungi("Nmm", "N.mm");
    }
};

Archivio& archivio()
{
    // A function-local static is built once, on the first call, even when several threads make
    // that first call together.
    static Archivio a;
    return a;
}

// Filled by the visitor callbacks: scale is multiplied at each scaled layer, and potenze are added
// per base index.
struct Visita {
    double scala = 1;
    std::array<int, Dimensione::numeroBasi> potenze{};
    QString errore;
};

// Formats the unit as its ASCII symbol and matches it against the bases in Dimensione::Base order
// (kg at massa, rad at angolo). It gives -1 when formatting fails or the symbol is none of the
// eight; the callbacks turn -1 into UT_BAD_ARG.
int baseDi(const ut_unit* unita)
{
    static const char* const simboli[Dimensione::numeroBasi] = { "kg", "m", "s", "A", "K", "mol", "cd", "rad" };
    char simbolo[32] = {};
    if (ut_format(unita, simbolo, sizeof simbolo - 1, UT_ASCII) <= 0)
        return -1;
    for (int i = 0; i < Dimensione::numeroBasi; ++i) {
        if (qstrcmp(simbolo, simboli[i]) == 0)
            return i;
    }
    return -1;
}

ut_status visitaBase(const ut_unit* unita, void* arg)
{
    auto* v = static_cast<Visita*>(arg);
    const int base = baseDi(unita);
    if (base < 0)
        return UT_BAD_ARG;
    v->potenze[base] += 1;
    return UT_SUCCESS;
}

ut_status visitaProdotto(const ut_unit*, int numero, const ut_unit* const* basi, const int* potenze, void* arg)
{
    auto* v = static_cast<Visita*>(arg);
    for (int i = 0; i < numero; ++i) {
        const int base = baseDi(basi[i]);
        if (base < 0)
            return UT_BAD_ARG;
        // Product powers add up: kg.m.s-2 gives +1 to massa, +1 to lunghezza and -2 to tempo.
        v->potenze[base] += potenze[i];
    }
    return UT_SUCCESS;
}

// Declared ahead because it recurses through visitatore, which is defined below.
ut_status visitaGalileiana(const ut_unit*, double scala, const ut_unit* sotto, double origine, void* arg);

// Timestamp and logarithmic units have no scale-and-dimension form, so both are refused.
ut_status rifiuta(const ut_unit*, const ut_unit*, double, void*)
{
    return UT_BAD_ARG;
}

ut_status rifiutaLogaritmica(const ut_unit*, double, const ut_unit*, void*)
{
    return UT_BAD_ARG;
}

const ut_visitor visitatore{ visitaBase, visitaProdotto, visitaGalileiana, rifiuta, rifiutaLogaritmica };

ut_status visitaGalileiana(const ut_unit*, double scala, const ut_unit* sotto, double origine, void* arg)
{
    auto* v = static_cast<Visita*>(arg);
    // An offset unit such as degree Celsius has a nonzero origin that a scale cannot express. The
    // text set here is how misura tells this failure from the others.
    if (origine != 0) {
        v->errore = QStringLiteral("origine spostata");
        return UT_BAD_ARG;
    }
    // Scales compose by multiplication down the layers; "rpm" as added above gives
    // 0.10471975511965977 over rad/s.
    v->scala *= scala;
    return ut_accept_visitor(sotto, &visitatore, arg);
}

} // namespace

namespace ArchivioUnita {

Misura misura(const QString& testo)
{
    Misura m;
    Archivio& a = archivio();
    QMutexLocker blocco(&a.guardia);
    if (!a.sistema) {
        m.errore = QStringLiteral("archivio delle unità non disponibile");
        return m;
    }
    const QByteArray utf8 = testo.trimmed().toUtf8();
    // Text that is empty after trimming is not parsed and falls into the error below.
    ut_unit* unita = utf8.isEmpty() ? nullptr : ut_parse(a.sistema, utf8.constData(), UT_UTF8);
    if (!unita) {
        // ut_get_status reports the library's last call, so it is read straight after ut_parse and
        // still under the lock.
        m.errore = ut_get_status() == UT_UNKNOWN ? QStringLiteral("unità sconosciuta '%1'").arg(testo.trimmed())
                                                 : QStringLiteral("unità non valida '%1'").arg(testo.trimmed());
        return m;
    }
    Visita visita;
    const ut_status esito = ut_accept_visitor(unita, &visitatore, &visita);
    ut_free(unita);
    // Only visitaGalileiana sets visita.errore. Any other failure is a symbol outside the eight
    // bases or a refused kind of unit.
    if (esito != UT_SUCCESS) {
        m.errore = visita.errore.isEmpty()
            ? QStringLiteral("'%1' non è un'unità che il foglio sappia usare").arg(testo.trimmed())
            : QStringLiteral("'%1' ha l'origine spostata: scrivere la differenza in K").arg(testo.trimmed());
        return m;
    }
    for (int i = 0; i < Dimensione::numeroBasi; ++i) {
        // The cap keeps twice the power inside qint8: 60 becomes 120, which fits below 127.
        if (std::abs(visita.potenze[i]) > 60) {
            m.errore = QStringLiteral("unità non valida '%1'").arg(testo.trimmed());
            return m;
        }
        m.dimensione.mezzi[i] = qint8(2 * visita.potenze[i]);
    }
    // Angle is a base here, so "deg" passes with angolo 2. Only a unit with all exponents zero is
    // refused.
    if (m.dimensione.nulla()) {
        m.errore = QStringLiteral("'%1' è un numero, non un'unità").arg(testo.trimmed());
        return m;
    }
    m.scala = visita.scala;
    return m;
}

} // namespace ArchivioUnita
