#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Componente;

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
