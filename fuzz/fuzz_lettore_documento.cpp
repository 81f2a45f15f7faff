// libFuzzer entry: any bytes fed to the document reader must end in a document or an
// ErroreStream, never in a crash, a hang or a runaway allocation.
#include "model/TPannelloEsterno.h"
#include "stream/ClassiDocumento.h"
#include "stream/Documento.h"
#include "model/ErroreStream.h"
#include "stream/ScrittoreDocumento.h"

#include <QGuiApplication>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t quanti)
{
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = { nome, nullptr };
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        registraClassiDocumento();
        return app;
    }();

    TPannelloEsterno pagina;
    try {
        caricaDocumento(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(quanti)), &pagina);
        // Whatever was read must be writable again.
        scriviDocumento(&pagina);
    } catch (const ErroreStream&) {
    }
    return 0;
}
