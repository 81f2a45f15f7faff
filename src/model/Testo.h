#pragma once

#include "model/PassoModifica.h"
#include "model/veskOBJ.h"

#include <QFont>

class EditorInPosto;
class StatoModifica;

// A piece of text drawn in its style: operator signs, brackets, names, typed numbers. The
// user edits it in place: a double click or a key typed on the selected text opens an
// edit box over it, and Enter or moving the focus away stores what was typed.
class Testo : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(QString s READ s WRITE setS)
public:
    Q_INVOKABLE explicit Testo(TPannelloEsterno* owner);
    // A text destroyed while edited closes its editor and stores nothing.
    ~Testo() override;

    // Made in code as a child of padre, with the given text.
    static Testo* creaTesto(TPannelloEsterno* owner, const QString& testo, Componente* padre);

    QString s() const { return m_s; }
    // Marks the text for measuring and repainting when it really changes.
    virtual void setS(const QString& testo);

    // Opens the editor with the text as it stands.
    void doppioClick() override;
    // Typing on the selected text replaces it by what is typed.
    void tasto(const QString& testo) override;
    // While edited, the width follows the edit box's text.
    QSize misura(Canvas& canvas) override;
    // Nothing is drawn while edited: the edit box shows the text.
    void disegna(Canvas& canvas) override;
    void valore(listaParametri* parametri, Valore& risultato) override;

    // Opens the edit box over this text, closing any other edit of the page first; none
    // opens while an edit of the page holds a refused text.
    virtual void iniziaModifica(const QString& iniziale);
    // Stores what the edit box holds and closes it; nothing when this text is not being
    // edited. Text the leaf refuses is not stored: the status line says why and the box
    // stays open with it, the old text unchanged.
    virtual void fineModifica();
    // What the status line says when validaTesto refused testo at posizione.
    virtual QString motivoRifiuto(const QString& testo, int posizione) const;
    // Closes the editor and keeps the text as it was (Escape).
    void annullaModifica();

    bool inModificaInPosto() const;
    // The edit box's font: the style's family and style, as high as the text's box.
    QFont fontCasella() const;

protected:
    void impostaTestoGrezzo(const QString& testo) { m_s = testo; }
    // The text without a copy, for subclasses that read it on every evaluation.
    const QString& testoCorrente() const { return m_s; }

    // The page's editing state; none without a page.
    StatoModifica* statoModifica() const;
    // The steps every editor shares before it opens: close what is open, put the panel in
    // its editing state. None when the text lies in no panel.
    VeskPanel* preparaModifica();
    // The editor is open over this text: wire its focus loss and Escape, give it the focus.
    void registraEditor(EditorInPosto& editor);
    // The editor is gone: the panel leaves its editing state and the text shows again.
    void chiudiStatoPannello(VeskPanel* pannello);
    // What storing a new text reaches, for the editing history.
    Portate portataModifica() const;

private:
    void perditaFuocoEditor();
    // Closes the editor open over this text, without storing; false when none is.
    bool chiudiEditor();

    QString m_s = QStringLiteral("__");
};
