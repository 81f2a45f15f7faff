// libFuzzer entry: any bytes fed to the document reader must end in a document or an
// ErroreStream, never in a crash, a hang or a runaway allocation.
#include "ApplicazioneFuzz.h"
#include "model/TPannelloEsterno.h"
#include "stream/Documento.h"
#include "model/ErroreStream.h"
#include "stream/ScrittoreDocumento.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t quanti)
{
    avviaApplicazioneFuzz();

    TPannelloEsterno pagina;
    try {
        caricaDocumento(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(quanti)), &pagina);
        // Whatever was read must be writable again.
        scriviDocumento(&pagina);
    } catch (const ErroreStream&) {
    }
    return 0;
}
