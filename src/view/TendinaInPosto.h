#pragma once

#include "view/EditorSuVista.h"

#include <QMetaObject>

class QComboBox;
class QObject;
struct RichiestaEditor;

// The drop-down: a choose-only combo box in the panel's colour over the text, as wide as
// the text plus its arrow button, and never narrower than its longest item. A click on an
// item of its list, or Enter, takes the item; Escape, in the list too, gives the edit up.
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
    void mostraElenco() override;

protected:
    void aggiornaGeometria() override;
    // Enter goes no further than the drop-down.
    bool inghiottisce(const QKeyEvent& evento) const override;
    bool fuocoInterno(const QWidget* conFuoco) const override;

private:
    QComboBox* tendina() const;
    int m_altezza;
    QMetaObject::Connection m_sceltaFatta;
    QObject* m_filtroElenco = nullptr;
};
