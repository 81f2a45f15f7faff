/*
 * Manages one table column. creaFigli puts the title cell at child 0, and aggiungiCella appends a
 * cell of the column's current type for each new row. impostaElenco shares one list of choices
 * with every drop-down cell. The title is kept in m_titolo and copied to the title cell whenever
 * that cell is a Testo; Loaded repeats this after reading.
 */
#include "formulas/colonna.h"

#include "formulas/formula.h"
#include "formulas/listaOBJInput.h"
#include "model/SegnaModifica.h"
#include "platform/StileTesto.h"
#include "model/Testo.h"
#include "model/numero.h"
#include "model/testoListBox.h"

colonna::colonna(TPannelloEsterno* owner)
    : veskOBJ(owner)
{
    segnaModifica(this, tutteLeModifiche);
}

void colonna::setTitolo(const QString& titolo)
{
    m_titolo = titolo;
    // When child 0 is not a Testo, only m_titolo changes.
    if (Testo* cella = cellaTitolo())
        cella->setS(titolo);
}

Testo* colonna::cellaTitolo() const
{
    return qobject_cast<Testo*>(figlio(0));
}

void colonna::impostaElenco(std::shared_ptr<const QStringList> elenco)
{
    m_elenco = std::move(elenco);
    // Starts at 1 so that the title cell is skipped.
    for (int r = 1; r < numeroFigli(); ++r) {
        if (auto* tendina = qobject_cast<testoListBox*>(figlio(r)))
            tendina->impostaElenco(m_elenco);
    }
}

Componente* colonna::aggiungiCella()
{
    TPannelloEsterno* pagina = owner();
    switch (m_tipo) {
    case tb_numero:
        return numero::creaNumero(pagina, this);
    case tb_txListBox: {
        auto* tendina = creaFiglio<testoListBox>(pagina, this);
        // An empty choice takes the first item of the list.
        tendina->setS(QString());
        tendina->impostaElenco(m_elenco);
        return tendina;
    }
    case tb_oggettoTabella:
        return creaFiglio<listaOBJInput>(pagina, this);
    case tb_formula: {
        VeskPanel* tabella = contenitore();
        // The formula joins the group of the panel that holds the column, or no group when there
        // is no such panel.
        return VeskPanel::creaFiglio<formula>(pagina, this, tabella ? tabella->gruppo() : nullptr);
    }
    case tb_Testo:
    case tb_valoreFunzione:
        break;
    }
    // Text and function-value columns get a Testo whose starting text is the column's title.
    return Testo::creaTesto(pagina, m_titolo, this);
}

void colonna::creaFigli()
{
    m_titolo = QStringLiteral("titolo");
    Testo::creaTesto(owner(), m_titolo, this)->SetStile(tabellaStili::voce(Stile::TitoloTabella));
    SetStile(tabellaStili::voce(Stile::ColonnaTabella));
    segnaModifica(this, tutteLeModifiche);
    m_tipo = tb_Testo;
}

void colonna::Loaded()
{
    veskOBJ::Loaded();
    setTitolo(m_titolo);
}
