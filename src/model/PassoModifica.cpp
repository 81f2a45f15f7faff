#include "model/PassoModifica.h"

#include "model/TPannelloEsterno.h"

PassoModifica::PassoModifica(TPannelloEsterno* pagina, const QString& descrizione)
    : m_pagina(pagina)
    , m_registro(pagina ? pagina->registroModifiche() : nullptr)
{
    if (m_registro)
        m_registro->apriPasso(descrizione);
}

PassoModifica::~PassoModifica()
{
    if (RegistroModifiche* registro = registroAncoraSullaPagina())
        registro->chiudiPasso();
}

void PassoModifica::tocca(Componente* c, Portate portata)
{
    RegistroModifiche* registro = registroAncoraSullaPagina();
    if (registro && c)
        registro->tocca(c, portata);
}

RegistroModifiche* PassoModifica::registroAncoraSullaPagina() const
{
    // The history may have been taken off the page (or the page closed) while the step was open.
    return m_registro && m_pagina && m_pagina->registroModifiche() == m_registro ? m_registro : nullptr;
}
