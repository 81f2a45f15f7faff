#pragma once

#include "platform/EditorInPosto.h"

// An in-place editor without a window: it keeps what the leaf set and lets a test act as
// the user (type, choose, press a key, move the focus away).
class EditorSenzaFinestra : public EditorInPosto {
public:
    explicit EditorSenzaFinestra(const RichiestaEditor& richiesta);

    QString testo() const override;
    void daiFuoco() override { m_fuoco = true; }
    void impostaFont(const QFont& font) override { m_font = font; }
    void impostaLarghezza(int larghezza) override { m_area.setWidth(larghezza); }
    bool haSelezione() const override { return m_lunghezzaSelezione > 0; }
    int inizioSelezione() const override { return m_inizioSelezione; }
    void impostaInizioSelezione(int posizione) override;
    int indiceScelto() const override { return m_indice; }
    int numeroVoci() const override { return int(m_voci.size()); }
    void mostraElenco() override { m_elencoMostrato = true; }

    // --- what the user does ---
    // Replaces the text, caret at its end.
    void scrivi(const QString& testo);
    void scegli(int indice);
    // Takes the item from the shown list (a click on it).
    void scegliDallElenco(int indice);
    void premiTasto(bool invio) { segnalaTasto(invio); }
    void premiEsc() { segnalaAnnulla(); }
    void perdiFuoco();

    RichiestaEditor::Tipo tipo() const { return m_tipo; }
    bool haFuoco() const { return m_fuoco; }
    bool elencoMostrato() const { return m_elencoMostrato; }
    QRect area() const { return m_area; }
    QFont font() const { return m_font; }
    QColor colore() const { return m_colore; }
    QStringList voci() const { return m_voci; }

private:
    RichiestaEditor::Tipo m_tipo;
    QRect m_area;
    QFont m_font;
    QColor m_colore;
    QString m_testo;
    QStringList m_voci;
    int m_indice;
    int m_inizioSelezione;
    int m_lunghezzaSelezione = 0;
    bool m_fuoco = false;
    bool m_elencoMostrato = false;
};
