#include "app/FinestraPrincipale.h"

#include "model/TPannelloEsterno.h"
#include "view/VistaPagina.h"

#include <QScrollArea>

FinestraPrincipale::FinestraPrincipale(QWidget* parent)
    : QMainWindow(parent)
    , m_pagina(std::make_unique<TPannelloEsterno>())
{
    setWindowTitle(QStringLiteral("Vesk"));
    m_pagina->setAllineaVerticale(true);
    m_vista = new VistaPagina(m_pagina.get());
    m_vista->setMinimumSize(800, 1100);
    auto* scorrimento = new QScrollArea(this);
    scorrimento->setWidget(m_vista);
    scorrimento->setWidgetResizable(true);
    setCentralWidget(scorrimento);
    resize(900, 700);
}

FinestraPrincipale::~FinestraPrincipale()
{
    // The view goes first: it is the page's window host.
    delete takeCentralWidget();
}
