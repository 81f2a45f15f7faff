#pragma once

#include <QMainWindow>
#include <memory>

class TPannelloEsterno;
class VistaPagina;

// The main window: the page in a scrolling area.
class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraPrincipale(QWidget* parent = nullptr);
    ~FinestraPrincipale() override;

    TPannelloEsterno* pagina() const { return m_pagina.get(); }
    VistaPagina* vista() const { return m_vista; }
    // An empty page with one computed set on it.
    void nuovoDocumento();

private:
    std::unique_ptr<TPannelloEsterno> m_pagina;
    VistaPagina* m_vista;
};
