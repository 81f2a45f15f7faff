// libFuzzer entry: any bytes pasted onto an expression must end in a pasted tree or in a
// refusal that leaves the page as it was, never in a crash, a hang or a runaway allocation.
#include "ApplicazioneFuzz.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "platform/Appunti.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"

#include <QImage>
#include <cstdint>
#include <cstdlib>

namespace {

// The page the seeds were copied from, made in the same order, so that the names they refer
// to (a's panel) are found here too.
VeskPanel* membro(TPannelloEsterno& pagina, insiemeCalcolato* insieme, const QString& nome, const QString& testo)
{
    auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    p->setNome(TNome::crea(&pagina, p, nome, QString()));
    numero* n = numero::creaNumero(&pagina, p);
    n->setS(testo);
    p->setOggettoMat(n);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t quanti)
{
    avviaApplicazioneFuzz();

    TPannelloEsterno pagina;
    nuovoDocumento(&pagina);
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    membro(pagina, insieme, QStringLiteral("a"), QStringLiteral("2"));
    VeskPanel* b = membro(pagina, insieme, QStringLiteral("b"), QStringLiteral("0.0"));
    const QByteArray prima = scriviDocumento(&pagina);

    Appunti::metti(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(quanti)));
    if (!b->incolla(b->oggettoMat())) {
        // A refused paste leaves nothing behind.
        if (scriviDocumento(&pagina) != prima)
            std::abort();
        return 0;
    }
    // What was pasted is calculated, laid out and written like the rest of the page.
    QImage immagine(200, 200, QImage::Format_ARGB32);
    Canvas canvas(&immagine);
    pagina.cicloPagina(canvas);
    scriviDocumento(&pagina);
    return 0;
}
