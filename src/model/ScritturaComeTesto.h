#pragma once

#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class StatoModifica;
class VeskPanel;
class veskOBJ;

// An operand of an expression edited as one line of text: the page's one edit box opens over
// the operand holding it written out, Return puts what the text builds in its place as one
// step of the history, Escape leaves the document as it was. A text the panel refuses keeps
// the box open with what was typed, and the status line says why, as a number's box does.
// The panel says how a text is checked and built; the box only knows where it stands.
class ScritturaComeTesto {
public:
    struct Azioni {
        // Why the text cannot stand in the operand's place; none when it can.
        std::function<std::optional<QString>(const QString&)> rifiuto;
        // Builds it there; the operand may be gone afterwards.
        std::function<void(const QString&)> scrivi;
    };

    // False when no box opens: the operand lies in no panel of a page, or the box of
    // another edit holds a refused text.
    static bool apri(veskOBJ* operando, const QString& testo, Azioni azioni);
    // Return, or the focus moving away. A text left as it was changes nothing.
    static void concludi(StatoModifica& stato);
    static void annulla(StatoModifica& stato);

    ~ScritturaComeTesto();
    ScritturaComeTesto(const ScritturaComeTesto&) = delete;
    ScritturaComeTesto& operator=(const ScritturaComeTesto&) = delete;

    veskOBJ* operando() const { return m_operando.data(); }

private:
    ScritturaComeTesto(veskOBJ* operando, const QString& iniziale, const QFont& font, Azioni azioni);
    static void chiudi(StatoModifica& stato);
    // The box as wide as the operand, or as its text when that is wider.
    static void adattaLarghezza(StatoModifica& stato);
    int larghezzaPer(const QString& testo) const;

    QPointer<veskOBJ> m_operando;
    QPointer<VeskPanel> m_pannello;
    QString m_iniziale;
    QFont m_font;
    Azioni m_azioni;
    QMetaObject::Connection m_finito;
};
