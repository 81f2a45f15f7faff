#pragma once

#include "platform/EditorInPosto.h"

#include <QObject>
#include <QPointer>

#include <memory>

class ScritturaComeTesto;
class TPannelloEsterno;
class Testo;
class veskOBJ;
Q_MOC_INCLUDE("model/Testo.h")

// The in-place editing of a document: at most one edit box or drop-down is open, over one
// text leaf or over an operand typed as text. The state hangs on the page, so it goes with
// the document's window and never outlives the widgets it holds.
class StatoModifica : public QObject {
    Q_OBJECT
public:
    // The page's state, made on first use.
    static StatoModifica& di(TPannelloEsterno* pagina);
    // None while the page never edited anything.
    static StatoModifica* trova(const TPannelloEsterno* pagina);
    // Ends the page's open edit, if any, keeping what was typed.
    static void concludi(const TPannelloEsterno* pagina);
    // Closes the page's open edit, if any, keeping the document as it was.
    static void abbandona(const TPannelloEsterno* pagina);
    ~StatoModifica() override;

    std::unique_ptr<EditorInPosto> casella; // the open edit box
    std::unique_ptr<EditorInPosto> tendina; // the open drop-down
    QPointer<Testo> oggetto;                // the text being edited
    std::unique_ptr<ScritturaComeTesto> comeTesto; // or the operand being typed as text
    // Set by a double click: the focus loss that follows it does not end the edit.
    bool ignoraPerditaFuoco = false;

    bool inModifica(const Testo* t) const { return t && oggetto == t && (casella || tendina); }
    EditorInPosto* editorAperto() const { return casella ? casella.get() : tendina.get(); }
    // What the open editor lies over; none when nothing is edited.
    veskOBJ* oggettoSottoEditor() const;

private:
    explicit StatoModifica(QObject* parent);
};
