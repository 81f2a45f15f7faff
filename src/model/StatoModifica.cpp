/*
 * Keeps one editing state per page, made lazily as a child of the page and found again among its
 * direct children. concludi and abbandona pass to whichever edit is open: a text leaf's own box
 * first, otherwise the operand typed as text.
 */
#include "model/StatoModifica.h"

#include "model/ScritturaComeTesto.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"

StatoModifica::StatoModifica(QObject* parent)
    : QObject(parent)
{
}

StatoModifica::~StatoModifica() = default;

StatoModifica& StatoModifica::di(TPannelloEsterno* pagina)
{
    if (StatoModifica* esistente = trova(pagina))
        return *esistente;
    // The page, as parent, owns the new state, so later calls to trova find it.
    return *new StatoModifica(pagina);
}

StatoModifica* StatoModifica::trova(const TPannelloEsterno* pagina)
{
    return pagina ? pagina->findChild<StatoModifica*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void StatoModifica::concludi(const TPannelloEsterno* pagina)
{
    if (StatoModifica* stato = trova(pagina)) {
        // A text leaf being edited takes precedence over an operand typed as text, and
        // oggettoSottoEditor answers in the same order.
        if (Testo* inCorso = stato->oggetto.data())
            inCorso->fineModifica();
        else if (stato->comeTesto)
            ScritturaComeTesto::concludi(*stato);
    }
}

void StatoModifica::abbandona(const TPannelloEsterno* pagina)
{
    if (StatoModifica* stato = trova(pagina)) {
        if (Testo* inCorso = stato->oggetto.data())
            inCorso->annullaModifica();
        else if (stato->comeTesto)
            ScritturaComeTesto::annulla(*stato);
    }
}

veskOBJ* StatoModifica::oggettoSottoEditor() const
{
    if (oggetto)
        return oggetto.data();
    return comeTesto ? comeTesto->operando() : nullptr;
}
