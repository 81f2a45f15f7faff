#include "app/TIcona.h"

#include "app/ImmaginiComandi.h"
#include "app/NomiComandi.h"
#include "model/Componente.h"

TIcona::TIcona(QWidget* owner)
    : QToolButton(owner)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TIcona::mostra(int codice, Componente* bersaglio)
{
    m_bersaglio = bersaglio;
    if (codice == m_tag && !icon().isNull())
        return;
    m_tag = codice;
    setIcon(ImmaginiComandi::icona(codice));
    // The main window's status line shows the status tip while the pointer is over the button.
    const QString nome = NomiComandi::nome(codice);
    setToolTip(nome);
    setStatusTip(nome);
}
