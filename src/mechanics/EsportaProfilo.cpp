/*
 * Builds an exportable cam profile and writes it to a file. profiloDaEsportare samples the cam and
 * turns its failures into a single error message, and its undercut and roller separation into
 * warnings. fileProfilo turns a profile into CSV or DXF bytes. esportaProfilo chains the two at
 * the default step with no tool radius, then hands the bytes to scriviFileSicuro.
 */
#include "mechanics/EsportaProfilo.h"

#include "esportazione/ProfiloCsv.h"
#include "esportazione/ProfiloDxf.h"
#include "mechanics/TCamma.h"
#include "model/listaParametri.h"
#include "platform/ScritturaSicura.h"

namespace {

// Prints up to six significant digits in 'g' style, so 12.5 shows as "12.5".
QString gradi(double angolo)
{
    return QString::number(angolo, 'g', 6);
}

} // namespace

ProfiloEsportato profiloDaEsportare(TCamma& camma, double passo, std::optional<double> raggioUtensile)
{
    ProfiloEsportato esito;
    listaParametri parametri;
    camma.raccogliParametri(parametri);
    // Each parameter's abscissa is set to its minimum before sampling. With no parameters the loop
    // does nothing.
    for (int k = 0; k < parametri.numero(); ++k)
        parametri.impostaAscissa(k, parametri.minimo(k));
    QString motivo;
    std::optional<ProfiloCamma> profilo = camma.profilo(&parametri, passo, raggioUtensile, &motivo);
    // A reason from the cam wins over the checks below, even when a profile came back with it.
    if (!motivo.isEmpty()) {
        esito.errore = QStringLiteral("la camma non ha profilo: ") + motivo;
        return esito;
    }
    // No profile and no reason, or a profile without points, share one generic message.
    if (!profilo || profilo->punti.empty()) {
        esito.errore = QStringLiteral("la camma non ha profilo: manca la legge di moto o un dato della camma");
        return esito;
    }
    // A profile with a gap cannot be made: no file rather than a wrong one.
    if (profilo->angoloSenzaRisultato) {
        esito.errore = QStringLiteral("la camma non ha risultato a θ = %1°").arg(gradi(*profilo->angoloSenzaRisultato));
        return esito;
    }
    // Warnings never stop the export: the profile is kept and each finding adds one line to
    // avvisi.
    if (const std::optional<double> a = angoloSottosquadro(*profilo, profilo->raggioRullo))
        esito.avvisi.append(QStringLiteral("sottosquadro a θ = %1°").arg(gradi(*a)));
    if (const std::optional<double> a = angoloDistacco(*profilo))
        esito.avvisi.append(QStringLiteral("distacco del rullo a θ = %1°").arg(gradi(*a)));
    esito.profilo = std::move(profilo);
    return esito;
}

std::optional<QByteArray> fileProfilo(const ProfiloCamma& profilo, FormatoProfilo formato, bool conUtensile,
                                      QString* errore)
{
    if (formato == FormatoProfilo::csv)
        return profiloCsv(profilo, conUtensile);
    return profiloDxf(profilo, conUtensile, errore);
}

QString esportaProfilo(TCamma& camma, const QString& percorso, FormatoProfilo formato, QStringList* avvisi)
{
    ProfiloEsportato esito = profiloDaEsportare(camma, passoProfiloPredefinito, std::nullopt);
    // errore is returned only when there is no profile. The warnings are copied out only once a
    // profile exists.
    if (!esito.profilo)
        return esito.errore;
    if (avvisi)
        *avvisi = esito.avvisi;
    QString errore;
    const std::optional<QByteArray> dati = fileProfilo(*esito.profilo, formato, false, &errore);
    if (!dati)
        return errore;
    // The writer's answer becomes this function's answer.
    return scriviFileSicuro(percorso, *dati);
}
