#pragma once

#include "view/EditorSuVista.h"

class QComboBox;
struct RichiestaEditor;

// The drop-down: a choose-only combo box in the panel's colour over the text, as wide as
// the text plus its arrow button.
class TendinaInPosto : public EditorSuVista {
public:
    TendinaInPosto(const RichiestaEditor& richiesta, QWidget* vista, QPoint ancora);
    ~TendinaInPosto() override;

    QString testo() const override;
    void impostaFont(const QFont& font) override;
    bool haSelezione() const override { return false; }
    int inizioSelezione() const override { return 0; }
    void impostaInizioSelezione(int) override {}
    int indiceScelto() const override;
    int numeroVoci() const override;

protected:
    void aggiornaGeometria() override;
    // Enter only chooses; it goes no further than the drop-down.
    bool inghiottisce(const QKeyEvent& evento) const override;

private:
    QComboBox* tendina() const;
    int m_altezza;
};
