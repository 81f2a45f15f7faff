// libFuzzer entry: any text typed as an expression, or imported as lines of formulas, must end
// in built objects or in a refusal with a position, never in a crash, a hang or a runaway
// allocation; and an expression that was built, written back and read again builds the same.
#include "ApplicazioneFuzz.h"
#include "formulas/FormulaDaTesto.h"
#include "formulas/formula.h"
#include "model/CodiciComando.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/ScritturaLineare.h"
#include "stream/Documento.h"

#include <cstdint>
#include <cstdlib>

namespace {

formula* nuova(insiemeCalcolato* insieme, const QString& nome, const QString& indice)
{
    insieme->eseguiComando(Comando::NuovaFormula, insieme);
    auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
    qobject_cast<TNome*>(f->nome())->impostaNome(nome, indice);
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t quanti)
{
    avviaApplicazioneFuzz();
    const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(dati), qsizetype(quanti));

    TPannelloEsterno pagina;
    nuovoDocumento(&pagina);
    auto* insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
    nuova(insieme, QStringLiteral("a"), QString());
    nuova(insieme, QStringLiteral("x"), QStringLiteral("1"));
    nuova(insieme, QString::fromUtf8("μ"), QString());
    formula* y = nuova(insieme, QStringLiteral("y"), QString());
    nuova(insieme, QStringLiteral("z"), QString());

    if (!scriviInFormula(y, nullptr, testo)) {
        // Read back into a formula made after the text was built, so the text cannot name it:
        // a formula naming itself is refused, and rightly.
        formula* w = nuova(insieme, QStringLiteral("w"), QString());
        const QString scritto = scriviLineare(y->oggettoMat());
        if (scriviInFormula(w, nullptr, scritto) || scriviLineare(w->oggettoMat()) != scritto)
            std::abort();
    }
    pagina.ricalcolaInsiemi();

    TPannelloEsterno importata;
    nuovoDocumento(&importata);
    importaFormule(qobject_cast<insiemeCalcolato*>(importata.controlli().first()), testo);
    importata.ricalcolaInsiemi();
    return 0;
}
