#pragma once

#include "view/EditorSuVista.h"

class QLineEdit;
struct RichiestaEditor;

// The edit box: a frameless line edit in the panel's colour whose text stands exactly
// where the text leaf draws its own, so opening it does not move a letter.
class CasellaTestoInPosto : public EditorSuVista {
public:
    CasellaTestoInPosto(const RichiestaEditor& richiesta, QWidget* vista, QPoint ancora);

    QString testo() const override;
    void impostaFont(const QFont& font) override;
    bool haSelezione() const override;
    int inizioSelezione() const override;
    void impostaInizioSelezione(int posizione) override;
    int indiceScelto() const override { return -1; }
    int numeroVoci() const override { return 0; }

protected:
    void aggiornaGeometria() override;
    bool inghiottisce(const QKeyEvent&) const override { return false; }

private:
    QLineEdit* casella() const;
};
