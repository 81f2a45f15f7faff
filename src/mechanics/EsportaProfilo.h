#pragma once

#include "calcolo/ProfiloCamma.h"

#include <QString>
#include <QStringList>

#include <optional>

class TCamma;

// A cam's profile as it is exported: every parameter of the cam at its interval minimum (as a
// drawing shows it), the law swept over the whole turn.
struct ProfiloEsportato {
    std::optional<ProfiloCamma> profilo;
    // Why there is no profile: the cam has no result at all, or none at some angle.
    QString errore;
    // Undercut and separation, one line each: the profile is written all the same.
    QStringList avvisi;
};

ProfiloEsportato profiloDaEsportare(TCamma& camma, double passo, std::optional<double> raggioUtensile);

enum class FormatoProfilo { csv, dxf };

// The file's bytes in that format; none with the reason in errore.
std::optional<QByteArray> fileProfilo(const ProfiloCamma& profilo, FormatoProfilo formato, bool conUtensile,
                                      QString* errore);

// Writes the profile at the default step (a tenth of a degree) to the file, the way every file
// of the program is written. Answers an empty string when done, otherwise the message to show;
// the warnings, if any, in avvisi.
QString esportaProfilo(TCamma& camma, const QString& percorso, FormatoProfilo formato, QStringList* avvisi = nullptr);

inline constexpr double passoProfiloPredefinito = 0.1;
