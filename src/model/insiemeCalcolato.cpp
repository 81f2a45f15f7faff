#include "model/insiemeCalcolato.h"

#include "text/StileTesto.h"

insiemeCalcolato::insiemeCalcolato(TPannelloEsterno* owner)
    : VeskPanel(owner)
{
    SetStile(tabellaStili::voce(20));
}

int insiemeCalcolato::indiceMembro(const VeskPanel* p) const
{
    for (int i = 0; i < m_membri.size(); ++i) {
        if (m_membri.at(i).data() == p)
            return i;
    }
    return -1;
}

void insiemeCalcolato::inserisciMembro(int pos, VeskPanel* pannello)
{
    const int attuale = indiceMembro(pannello);
    if (attuale >= 0)
        m_membri.removeAt(attuale);
    if (pos < m_membri.size())
        m_membri.insert(pos, pannello);
    else
        m_membri.append(pannello);
    pannello->impostaGruppoGrezzo(this);
}

void insiemeCalcolato::aggiungiMembro(VeskPanel* pannello)
{
    if (!pannello)
        return;
    inserisciMembro(numeroMembri() + 1, pannello);
}

void insiemeCalcolato::ricostruisciDescrizioni()
{
}

void insiemeCalcolato::dimenticaMembro(VeskPanel* pannello)
{
    const int i = indiceMembro(pannello);
    if (i >= 0)
        m_membri.removeAt(i);
}
