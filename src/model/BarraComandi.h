#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Componente;

// The commands that build an expression around a selected operand: the four operations,
// the functions and the constants, in the order the bar shows them.
inline const QList<int>& comandiDiCalcolo()
{
    static const QList<int> comandi = { 109, 113, 114, 115, 121, 123, 148, 149, 150, 151, 139, 140 };
    return comandi;
}

// One command on the object bar: its number (also the number of its picture) and the
// object or panel it applies to.
struct RComando {
    int codice = 0;
    QPointer<Componente> oggetto;
};

// The content of the object bar, filled from the selection. The bar widget shows it.
class BarraComandi : public QObject {
    Q_OBJECT
public:
    const QList<RComando>& comandi() const { return m_comandi; }
    void svuotaBarra();
    // False (nothing added) when the number is already on the bar.
    bool aggiungiComando(int codice, Componente* oggetto);

Q_SIGNALS:
    void cambiata();

private:
    QList<RComando> m_comandi;
};
