#include "unita/LetturaUnita.h"

#include "unita/ArchivioUnita.h"
#include "values/FunzioniValore.h"
#include "values/UnitaMostrata.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

bool moltiplica(QChar c)
{
    return c == u'*' || c == u'\u00B7' || c == u'\u22C5' || c == u'\u00D7' || c == u'.' || c == u' ';
}

// "m", "m^2", "s^-1", "mm²", "m2": the symbol and its power; none for anything else.
std::optional<UnitaMostrata::Fattore> fattore(QStringView parte, bool sotto)
{
    static const QRegularExpression forma(QStringLiteral("^([^\\d\\^\u00B2\u00B3\\-+]+)(?:\\^?([+-]?\\d+)|(\u00B2)|(\u00B3))?$"));
    const QRegularExpressionMatch m = forma.match(parte.toString());
    if (!m.hasMatch())
        return std::nullopt;
    int potenza = 1;
    if (m.hasCaptured(2))
        potenza = m.captured(2).toInt();
    else if (m.hasCaptured(3))
        potenza = 2;
    else if (m.hasCaptured(4))
        potenza = 3;
    if (potenza == 0 || std::abs(potenza) > 20)
        return std::nullopt;
    const QString simbolo = m.captured(1);
    const ArchivioUnita::Misura misura = ArchivioUnita::misura(simbolo);
    if (!misura.errore.isEmpty())
        return std::nullopt;
    return UnitaMostrata::Fattore{ simbolo, 2 * (sotto ? -potenza : potenza), misura.scala, misura.dimensione };
}

// The named units of the text, when it is a plain product and quotient of them.
std::optional<QList<UnitaMostrata::Fattore>> fattori(const QString& testo)
{
    QList<UnitaMostrata::Fattore> elenco;
    bool sotto = false;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i <= testo.size(); ++i) {
        const bool fine = i == testo.size();
        if (!fine && !moltiplica(testo.at(i)) && testo.at(i) != u'/')
            continue;
        if (i > inizio) {
            const auto f = fattore(QStringView(testo).mid(inizio, i - inizio), sotto);
            if (!f)
                return std::nullopt;
            elenco << *f;
            sotto = false;
        }
        if (!fine && testo.at(i) == u'/') {
            if (sotto)
                return std::nullopt;
            sotto = true;
        }
        inizio = i + 1;
    }
    if (sotto || elenco.isEmpty())
        return std::nullopt;
    return elenco;
}

UnitaLetta leggiDallArchivio(const QString& testo)
{
    const QString t = testo.trimmed();
    const ArchivioUnita::Misura intera = ArchivioUnita::misura(t);
    if (!intera.errore.isEmpty())
        return { nullptr, intera.errore };
    if (const auto elenco = fattori(t)) {
        const UnitaMostrata* u = UnitaMostrata::da(*elenco);
        // The split must mean what the database reads; where it does not, the text stays whole.
        if (u && u->dimensione() == intera.dimensione && std::abs(u->scala() / intera.scala - 1) < 1e-12)
            return { u, QString() };
    }
    return { UnitaMostrata::semplice(t, intera.scala, intera.dimensione), QString() };
}

} // namespace

UnitaLetta leggiUnita(const QString& testo)
{
    // A result shown in a chosen unit and a plot's axes read their unit at every recalculation
    // and paint; a unit, once read, stands for the life of the program, so the database is asked
    // once per text.
    static QMutex guardia;
    static QHash<QString, const UnitaMostrata*> lette;
    {
        QMutexLocker blocco(&guardia);
        if (const auto letta = lette.constFind(testo); letta != lette.cend())
            return { letta.value(), QString() };
    }
    UnitaLetta letta = leggiDallArchivio(testo);
    if (letta.unita) {
        QMutexLocker blocco(&guardia);
        lette.insert(testo, letta.unita);
    }
    return letta;
}

QString unitaScritta(const QString& testo)
{
    const QString t = testo.trimmed();
    const UnitaMostrata* u = leggiUnita(t).unita;
    if (!u || u->testo() == t)
        return t;
    const NumeroConUnita riletto = dividiNumeroEUnita(QStringLiteral("1 ") + u->testo());
    const UnitaMostrata* r = riletto.unita == u->testo() ? leggiUnita(riletto.unita).unita : nullptr;
    if (!r || r->dimensione() != u->dimensione() || std::abs(r->scala() / u->scala() - 1) > 1e-12)
        return t;
    return u->testo();
}

NumeroConUnita dividiNumeroEUnita(const QString& testo)
{
    const int errore = posizioneErroreNumero(testo);
    if (errore == 0)
        return { testo, QString() };
    // The number syntax stops at the unit's first character: an "e" there may start the unit
    // as well as an exponent, so the number is taken as long as it stays a number.
    qsizetype fine = errore - 1;
    while (fine > 0 && posizioneErroreNumero(testo.left(fine)) != 0)
        --fine;
    const QString unita = testo.mid(fine).trimmed();
    // A unit starts with a letter or a degree sign: "1,5" is a decimal comma, not a unit. An
    // "e" on the digits is an exponent left unfinished ("1.5e"), not the elementary charge.
    const bool esponenteTronco = fine < testo.size() && (testo.at(fine) == u'e' || testo.at(fine) == u'E');
    if (fine == 0 || unita.isEmpty() || esponenteTronco || !(unita.front().isLetter() || unita.front() == u'\u00B0'))
        return { testo, QString() };
    return { testo.left(fine).trimmed(), unita };
}
