#include "app/FinestraPrincipale.h"

#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "view/VistaPagina.h"

#include <QScrollArea>

FinestraPrincipale::FinestraPrincipale(QWidget* parent)
    : QMainWindow(parent)
    , m_pagina(std::make_unique<TPannelloEsterno>())
{
    setWindowTitle(QStringLiteral("Vesk"));
    m_pagina->setAllineaVerticale(true);
    m_vista = new VistaPagina(m_pagina.get());
    auto* scorrimento = new QScrollArea(this);
    scorrimento->setWidget(m_vista);
    scorrimento->setWidgetResizable(true);
    setCentralWidget(scorrimento);
    resize(900, 700);
    nuovoDocumento();
}

void FinestraPrincipale::nuovoDocumento()
{
    m_pagina->svuota();
    VeskPanel::creaFiglio<insiemeCalcolato>(m_pagina.get(), m_pagina.get(), nullptr);
}

FinestraPrincipale::~FinestraPrincipale()
{
    // The view goes first: it is the page's window host.
    delete takeCentralWidget();
}
