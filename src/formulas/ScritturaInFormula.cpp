/*
 * Opens a box over an operand of a formula, showing the operand's linear text. The box checks
 * input through verificaInFormula, writes it through scriviEspressione, and then selects what was
 * built.
 */
#include "formulas/ScritturaInFormula.h"

#include "formulas/FormulaDaTesto.h"
#include "formulas/formula.h"
#include "model/AlberoOperazioni.h"
#include "model/ScritturaComeTesto.h"
#include "model/numero.h"
#include "operators/ScritturaLineare.h"
#include "operators/operazione.h"

bool scrivibileComeTesto(const formula* f, const veskOBJ* oggetto)
{
    if (!f || !oggetto || !f->oggettoMat() || !eAntenato(f->oggettoMat(), oggetto))
        return false;
    if (f->tipo() != formula::tf_equazione && f->tipo() != formula::tf_variabileReale)
        return false;
    return qobject_cast<const numero*>(oggetto) || qobject_cast<const operazione*>(oggetto);
}

bool apriScritturaInFormula(formula* f, veskOBJ* operando)
{
    if (!scrivibileComeTesto(f, operando))
        return false;
    // Guarded pointers let both actions notice when the formula or the operand is deleted while
    // the box is open.
    QPointer<formula> sorvegliata(f);
    QPointer<veskOBJ> posto(operando);
    ScritturaComeTesto::Azioni azioni;
    azioni.rifiuto = [sorvegliata, posto](const QString& testo) -> std::optional<QString> {
        if (!sorvegliata || !posto)
            return QStringLiteral("l'espressione non c'è più");
        if (const auto errore = verificaInFormula(sorvegliata, posto, testo))
            return errore->messaggio();
        return std::nullopt;
    };
    azioni.scrivi = [sorvegliata, posto](const QString& testo) {
        if (!sorvegliata || !posto)
            return;
        // What the text built stands where the operand stood: selected, it can be typed again.
        const bool intera = posto == sorvegliata->oggettoMat();
        // The parent and index are taken before writing because the operand is replaced, and the
        // formula itself may be gone afterwards.
        QPointer<Componente> padre = posto->padre();
        const int indice = indiceInPadre(posto);
        sorvegliata->scriviEspressione(posto, testo);
        if (!sorvegliata)
            return;
        // For the whole expression this is the new root; otherwise it is whatever now stands at
        // the operand's index in its old parent.
        veskOBJ* costruito = intera ? sorvegliata->oggettoMat() : padre ? comeOggetto(padre->figlio(indice)) : nullptr;
        if (costruito)
            sorvegliata->selezionaOggetto(costruito);
    };
    return ScritturaComeTesto::apri(operando, scriviLineare(operando), std::move(azioni));
}
