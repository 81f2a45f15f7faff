#include "view/TendinaInPosto.h"

#include "platform/EditorInPosto.h"

#include <QComboBox>
#include <QKeyEvent>

TendinaInPosto::TendinaInPosto(const RichiestaEditor& richiesta, QWidget* vista, QPoint ancora)
    : EditorSuVista(new QComboBox(vista), vista, ancora, richiesta.area.width())
    , m_altezza(richiesta.area.height())
{
    QComboBox* c = tendina();
    c->setEditable(false);
    QPalette tavolozza = c->palette();
    for (QPalette::ColorRole ruolo : { QPalette::Base, QPalette::Button, QPalette::Window })
        tavolozza.setColor(ruolo, richiesta.colore);
    c->setPalette(tavolozza);
    c->setFont(richiesta.font);
    c->addItems(richiesta.voci);
    c->setCurrentIndex(richiesta.indiceScelto);
    aggiornaGeometria();
    c->show();
}

TendinaInPosto::~TendinaInPosto()
{
    if (tendina())
        tendina()->hidePopup();
}

QComboBox* TendinaInPosto::tendina() const
{
    return static_cast<QComboBox*>(widget());
}

QString TendinaInPosto::testo() const
{
    return tendina() ? tendina()->currentText() : QString();
}

void TendinaInPosto::impostaFont(const QFont& font)
{
    if (tendina())
        tendina()->setFont(font);
}

int TendinaInPosto::indiceScelto() const
{
    return tendina() ? tendina()->currentIndex() : -1;
}

int TendinaInPosto::numeroVoci() const
{
    return tendina() ? tendina()->count() : 0;
}

void TendinaInPosto::aggiornaGeometria()
{
    if (tendina())
        tendina()->setGeometry(m_ancora.x(), m_ancora.y(), m_larghezza, m_altezza);
}

bool TendinaInPosto::inghiottisce(const QKeyEvent& evento) const
{
    return evento.key() == Qt::Key_Return || evento.key() == Qt::Key_Enter;
}
