/*
 * Keeps the state an in-place editor would show, starting with the caret after the last character
 * and nothing selected. scegli changes the chosen item silently. scegliDallElenco and perdiFuoco
 * first close the list or drop the focus, then call the handler the leaf registered.
 */
#include "platform/EditorSenzaFinestra.h"

#include <algorithm>

EditorSenzaFinestra::EditorSenzaFinestra(const RichiestaEditor& richiesta)
    : m_tipo(richiesta.tipo)
    , m_area(richiesta.area)
    , m_font(richiesta.font)
    , m_colore(richiesta.colore)
    , m_testo(richiesta.testo)
    , m_voci(richiesta.voci)
    , m_indice(richiesta.indiceScelto)
    , m_inizioSelezione(int(richiesta.testo.size()))
{
}

QString EditorSenzaFinestra::testo() const
{
    // A drop-down shows its chosen item and nothing else.
    if (m_tipo == RichiestaEditor::Tipo::tendina)
        return m_indice >= 0 && m_indice < m_voci.size() ? m_voci.at(m_indice) : QString();
    return m_testo;
}

void EditorSenzaFinestra::impostaInizioSelezione(int posizione)
{
    // A position outside the text is clamped to 0..length, so 9 on a 4-character text gives 4.
    m_inizioSelezione = std::clamp(posizione, 0, int(m_testo.size()));
    m_lunghezzaSelezione = 0;
}

void EditorSenzaFinestra::scrivi(const QString& testo)
{
    m_testo = testo;
    m_inizioSelezione = int(testo.size());
    m_lunghezzaSelezione = 0;
}

void EditorSenzaFinestra::scegli(int indice)
{
    m_indice = indice;
}

void EditorSenzaFinestra::scegliDallElenco(int indice)
{
    m_indice = indice;
    m_elencoMostrato = false;
    // Called last, because the handler may destroy this editor.
    segnalaScelta();
}

void EditorSenzaFinestra::perdiFuoco()
{
    m_fuoco = false;
    segnalaPerditaFuoco();
}
