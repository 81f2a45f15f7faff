#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class VeskPanel;

// What a text leaf asks for when the user edits it in place.
struct RichiestaEditor {
    enum class Tipo {
        casellaTesto, // a single-line edit box
        tendina,      // a drop-down whose items can only be chosen, not typed
    };
    Tipo tipo = Tipo::casellaTesto;
    // The panel the editor lies on; area is in its client coordinates.
    VeskPanel* pannello = nullptr;
    QRect area;
    // Family and style of the text; the pixel size is the height the text should take.
    QFont font;
    QColor colore;
    QString testo;
    // Drop-down only: the choices, and which of them is selected (-1 for none).
    QStringList voci;
    int indiceScelto = -1;
};

// The one in-place edit box or drop-down of the program, as the text leaves see it.
// Destroying it closes it; the callbacks are never called from the destructor.
class EditorInPosto {
public:
    virtual ~EditorInPosto() = default;

    virtual QString testo() const = 0;
    virtual void daiFuoco() = 0;
    virtual void impostaFont(const QFont& font) = 0;
    virtual void impostaLarghezza(int larghezza) = 0;

    // Edit box: the selection, or the caret position when nothing is selected.
    virtual bool haSelezione() const = 0;
    virtual int inizioSelezione() const = 0;
    virtual void impostaInizioSelezione(int posizione) = 0;

    // Drop-down: the chosen item, -1 for none.
    virtual int indiceScelto() const = 0;
    virtual int numeroVoci() const = 0;
    // Drop-down: shows the list of items, as a click on its arrow does.
    virtual void mostraElenco() {}

    void suPerditaFuoco(std::function<void()> f) { m_perditaFuoco = std::move(f); }
    // invio: the key is Enter.
    void suTasto(std::function<void(bool invio)> f) { m_tasto = std::move(f); }
    // Escape: the edit is abandoned.
    void suAnnulla(std::function<void()> f) { m_annulla = std::move(f); }
    // Drop-down: the user took an item from the list (a click on it, or Enter on it).
    void suScelta(std::function<void()> f) { m_scelta = std::move(f); }

protected:
    // A handler may destroy this editor: it runs on a copy, and nothing of the editor is
    // touched after it.
    void segnalaPerditaFuoco()
    {
        if (auto f = m_perditaFuoco)
            f();
    }
    void segnalaTasto(bool invio)
    {
        if (auto f = m_tasto)
            f(invio);
    }
    void segnalaAnnulla()
    {
        if (auto f = m_annulla)
            f();
    }
    void segnalaScelta()
    {
        if (auto f = m_scelta)
            f();
    }
    void scollegaSegnali()
    {
        m_perditaFuoco = nullptr;
        m_tasto = nullptr;
        m_annulla = nullptr;
        m_scelta = nullptr;
    }

private:
    std::function<void()> m_perditaFuoco;
    std::function<void(bool)> m_tasto;
    std::function<void()> m_annulla;
    std::function<void()> m_scelta;
};
