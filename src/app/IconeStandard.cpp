/*
 * Turns an index 0..13 into the desktop theme name, the resource path ":/icone/azioni/<name>.svg"
 * built from it, and from that a pixmap or an icon. The icon comes from the theme first and falls
 * back to the resource file.
 */
#include "app/IconeStandard.h"

#include "app/DisegnoSvg.h"

#include <array>

namespace {

// The desktop's standard icon names; the program's icon goes by the name its
// desktop entry gives it.
constexpr std::array<const char*, IconeStandard::numero> nomi = {
    "vesk", "help-about", "application-exit", "window-close", "document-save-as", "edit-copy", "document-save",
    "edit-paste", "document-print", "document-page-setup", "document-open", "document-new", "zoom-in", "zoom-out",
};

QString percorso(int indice)
{
    const QString n = IconeStandard::nome(indice);
    // An index outside the table gives an empty name and so an empty path, which reaches neither
    // the resources nor the theme.
    return n.isEmpty() ? QString() : QStringLiteral(":/icone/azioni/%1.svg").arg(n);
}

} // namespace

QString IconeStandard::nome(int indice)
{
    if (indice < 0 || indice >= numero)
        return {};
    return QString::fromLatin1(nomi[static_cast<std::size_t>(indice)]);
}

QPixmap IconeStandard::immagine(int indice, int lato)
{
    return disegnoSvg(percorso(indice), lato);
}

QIcon IconeStandard::icona(int indice)
{
    const QString file = percorso(indice);
    if (file.isEmpty())
        return {};
    // QIcon::fromTheme returns the second argument, the icon built from the resource file, when
    // the theme has no icon of that name.
    return QIcon::fromTheme(nome(indice), QIcon(file));
}
