#pragma once

#include "formulas/TRisultato.h"
#include "values/Valore.h"

#include <QList>
#include <QStringList>

class tabellaValori;

// The grid of a table of values, drawn in place of a result text: a title row with the
// names of the variable and of the columns' functions, then one row per value of the
// variable, each number in the result format and "err" where the function failed. The
// texts are made when the page recalculates; measuring and painting only lay them out.
class TRisultatoTabella : public TRisultato {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TRisultatoTabella(TPannelloEsterno* owner);

    // The texts of the cells, rows in order, the variable's column first; no rows without a
    // variable or while the grid shows an error.
    const QList<QStringList>& celle() const { return m_celle; }

    void aggiornaRisultato() override;
    void mostraValore(const Valore& valore) override;
    void mostraErrore(const QString& motivo) override;
    QString motivoErrore() const override { return m_motivo; }

    QSize misura(Canvas& canvas) override;
    void disegna(Canvas& canvas) override;

private:
    struct Titolo {
        QString nome;
        QString indice;
    };
    tabellaValori* tabella() const;
    QList<Titolo> titoli() const;
    int larghezzaTitolo(Canvas& canvas, const Titolo& titolo) const;
    void scriviTitolo(Canvas& canvas, const Titolo& titolo, int x, int y) const;
    int margine() const;

    QList<QStringList> m_celle;
    QString m_motivo;
    // From the last measure: what painting needs to place the texts.
    QList<int> m_larghezze;
    int m_altezzaTitoli = 0;
    int m_altezzaRiga = 0;
};
