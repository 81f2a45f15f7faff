#include "formulas/TabellaValoriCsv.h"

#include "formulas/formula.h"
#include "formulas/tabellaValori.h"
#include "model/TNome.h"
#include "platform/ScritturaSicura.h"

#include <QStringList>

#include <cmath>
#include <exception>

namespace {

QString campo(const QString& testo)
{
    if (!testo.contains(u',') && !testo.contains(u'"') && !testo.contains(u'\n'))
        return testo;
    return u'"' + QString(testo).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString nomeColonna(const VeskPanel* p)
{
    auto* nome = p ? qobject_cast<TNome*>(p->nome()) : nullptr;
    return campo(nome ? nome->simbolo() : QString());
}

QString testoNumero(const Valore& v)
{
    if (v.isNumero() && std::isfinite(v.comeReale()))
        return QString::asprintf("%.17g", v.comeReale());
    return QStringLiteral("err");
}

} // namespace

std::optional<QByteArray> tabellaValoriCsv(tabellaValori& tabella, QString* errore)
{
    auto fallito = [errore](const QString& motivo) -> std::optional<QByteArray> {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    if (!tabella.formulaVariabile())
        return fallito(QStringLiteral("la tabella non ha una variabile"));
    Valore griglia;
    try {
        tabella.valore(nullptr, griglia);
    } catch (const std::exception& e) {
        return fallito(QString::fromUtf8(e.what()));
    }
    if (!griglia.isArray() || griglia.dimensioni() != 2)
        return fallito(QStringLiteral("la tabella non ha valori"));

    QStringList intestazione { nomeColonna(tabella.formulaVariabile()) };
    for (const VeskPanel* f : tabella.funzioni())
        intestazione.append(nomeColonna(f));
    QString testo = intestazione.join(u',') + u'\n';
    for (int r = griglia.limiteInferiore(1); r <= griglia.limiteSuperiore(1); ++r) {
        QStringList riga;
        for (int c = griglia.limiteInferiore(2); c <= griglia.limiteSuperiore(2); ++c)
            riga.append(testoNumero(griglia.elemento(r, c)));
        testo += riga.join(u',') + u'\n';
    }
    return testo.toUtf8();
}

QString esportaTabellaValori(tabellaValori& tabella, const QString& percorso)
{
    QString errore;
    const std::optional<QByteArray> dati = tabellaValoriCsv(tabella, &errore);
    if (!dati)
        return errore;
    return scriviFileSicuro(percorso, *dati);
}
