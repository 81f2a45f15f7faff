#pragma once

#include "model/Testo.h"

#include <QStringList>

#include <memory>

// A text whose value is chosen from a list: editing it opens a drop-down of the choices.
// The list belongs to whoever made the text (a table column); the text only shares it.
class testoListBox : public Testo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit testoListBox(TPannelloEsterno* owner);

    bool selezionabile() const override { return true; }
    // An empty text takes no room at all.
    QSize misura(Canvas& canvas) override;
    // Opens the drop-down on the current choice; a typed key only opens it.
    void iniziaModifica(const QString& iniziale) override;
    // A click that selected the text: opens the drop-down with its list shown.
    void click();
    // The first click of a double click has opened the drop-down already.
    void doppioClick() override;
    // Takes the chosen item, if any, and closes the drop-down: Enter, a click on an item of
    // the list or the focus moving away.
    void fineModifica() override;

    // An empty text takes the first choice.
    void impostaElenco(std::shared_ptr<const QStringList> elenco);
    const QStringList* elenco() const { return m_elenco.get(); }

private:
    std::shared_ptr<const QStringList> m_elenco;
};
