#pragma once

#include "platform/EditorInPosto.h"

#include <QObject>
#include <QPointer>

#include <memory>

class TPannelloEsterno;
class Testo;
Q_MOC_INCLUDE("model/Testo.h")

// The in-place editing of a document: at most one edit box or drop-down is open, over one
// text leaf. The state hangs on the page, so it goes with the document's window and never
// outlives the widgets it holds.
class StatoModifica : public QObject {
    Q_OBJECT
public:
    // The page's state, made on first use.
    static StatoModifica& di(TPannelloEsterno* pagina);
    // None while the page never edited anything.
    static StatoModifica* trova(const TPannelloEsterno* pagina);
    // Ends the page's open edit, if any, keeping what was typed.
    static void concludi(const TPannelloEsterno* pagina);

    std::unique_ptr<EditorInPosto> casella; // the open edit box
    std::unique_ptr<EditorInPosto> tendina; // the open drop-down
    QPointer<Testo> oggetto;                // the text being edited
    // Set by a double click: the focus loss that follows it does not end the edit.
    bool ignoraPerditaFuoco = false;

    bool inModifica(const Testo* t) const { return t && oggetto == t && (casella || tendina); }
    EditorInPosto* editorAperto() const { return casella ? casella.get() : tendina.get(); }

private:
    explicit StatoModifica(QObject* parent);
};
