#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;

// The last documents opened or saved, newest first, kept in the user's settings and shown
// as a menu. Choosing an entry asks for the file to be opened; an entry whose file is gone
// leaves the list.
class DocumentiRecenti : public QObject {
    Q_OBJECT
public:
    static constexpr int massimo = 8;

    DocumentiRecenti(QMenu* menu, QObject* parent = nullptr);

    QStringList elenco() const { return m_elenco; }
    // Puts the file first; the ninth and later entries go.
    void usato(const QString& file);
    void togli(const QString& file);

Q_SIGNALS:
    void apriRichiesto(const QString& file);
    // The chosen file no longer exists and was taken off the list.
    void fileMancante(const QString& file);

private:
    void scegli(const QString& file);
    void salva();
    void riempiMenu();

    QPointer<QMenu> m_menu;
    QStringList m_elenco;
};
