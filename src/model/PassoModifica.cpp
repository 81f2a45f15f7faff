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
    // The history may have been taken off the page while the step was open.
    if (m_registro && m_pagina && m_pagina->registroModifiche() == m_registro)
        m_registro->chiudiPasso();
}

void PassoModifica::tocca(Componente* c, Portate portata)
{
    if (m_registro && c && m_pagina && m_pagina->registroModifiche() == m_registro)
        m_registro->tocca(c, portata);
}
