/*
 * Keeps the recent-documents list in QSettings under a single key, capped at massimo entries, and
 * rebuilds the menu on every change. usato and togli change the list and then go through salva,
 * which writes the settings and refills the menu. Choosing an entry checks that the file still
 * exists before asking for it to be opened.
 */
#include "app/DocumentiRecenti.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString chiave = QStringLiteral("documentiRecenti");

} // namespace

DocumentiRecenti::DocumentiRecenti(QMenu* menu, QObject* parent)
    : QObject(parent)
    , m_menu(menu)
{
    // mid caps a longer stored list at massimo entries.
    m_elenco = QSettings().value(chiave).toStringList().mid(0, massimo);
    riempiMenu();
}

void DocumentiRecenti::usato(const QString& file)
{
    // Removing before prepending keeps each path once, so using the third entry moves it to the
    // top. Paths are compared as exact strings, so two spellings of one file stay separate
    // entries.
    m_elenco.removeAll(file);
    m_elenco.prepend(file);
    while (m_elenco.size() > massimo)
        m_elenco.removeLast();
    salva();
}

void DocumentiRecenti::togli(const QString& file)
{
    // Settings and menu are rewritten only when something was actually removed.
    if (m_elenco.removeAll(file) > 0)
        salva();
}

void DocumentiRecenti::scegli(const QString& file)
{
    if (!QFileInfo::exists(file)) {
        togli(file);
        Q_EMIT fileMancante(file);
        return;
    }
    Q_EMIT apriRichiesto(file);
}

void DocumentiRecenti::salva()
{
    QSettings().setValue(chiave, m_elenco);
    riempiMenu();
}

void DocumentiRecenti::riempiMenu()
{
    if (!m_menu)
        return;
    // Each rebuild starts from an empty menu, so old entries and their numbers never linger.
    m_menu->clear();
    for (int i = 0; i < m_elenco.size(); ++i) {
        const QString file = m_elenco.at(i);
        // "&1 name" gives each entry its number as access key; a "&" in the name stays a "&".
        QString testo = QDir::toNativeSeparators(file);
        testo.replace(u'&', QStringLiteral("&&"));
        QAction* voce = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(testo));
        voce->setStatusTip(QDir::toNativeSeparators(file));
        // The path is captured by value, so the entry keeps its file even after the list changes.
        connect(voce, &QAction::triggered, this, [this, file] { scegli(file); });
    }
    // With no recent files the submenu stays visible but disabled.
    m_menu->setEnabled(!m_elenco.isEmpty());
}
