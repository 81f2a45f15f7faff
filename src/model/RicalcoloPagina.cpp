#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"

void TPannelloEsterno::ricalcolaInsiemi()
{
    // A page at rest costs nothing here however long it is. The version is taken before the
    // work: the result texts the sets rewrite move it on and bring one more pass, which finds
    // nothing marked.
    if (m_versioneCalcolata != m_versioneImpaginazione) {
        m_versioneCalcolata = m_versioneImpaginazione;
        for (Controllo* c : controlli()) {
            if (VeskPanel* pannello = comePannello(c))
                pannello->primaDelCiclo();
        }
    }
    riportaErroreDelCiclo();
}
