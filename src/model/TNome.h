#pragma once

#include "model/veskOBJ.h"

// The symbol of a quantity: a name and an optional subscript index, kept unique inside the
// computed set of the panel that holds it, and rendered into any object that shows it.
class TNome : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(QString nome READ nome WRITE setNome)
    Q_PROPERTY(QString indice READ indice WRITE setIndice)
public:
    Q_INVOKABLE explicit TNome(TPannelloEsterno* owner);
    // The lines of the sets that show this symbol are redone without it.
    ~TNome() override;
    static TNome* crea(TPannelloEsterno* owner, Componente* padre, const QString& nome, const QString& indice);

    QString nome() const { return m_nome; }
    QString indice() const { return m_indice; }
    void setNome(const QString& n) { impostaNome(n, m_indice); }
    void setIndice(const QString& i) { impostaNome(m_nome, i); }
    bool vuoto() const { return m_nome.isEmpty() && m_indice.isEmpty(); }
    // The symbol as plain text names it: "b", or "b_1" with an index.
    QString simbolo() const { return m_indice.isEmpty() ? m_nome : m_nome + u'_' + m_indice; }

    // Takes the pair; inside a computed set the index grows a digit until the pair is free.
    void impostaNome(const QString& nome, const QString& indice);
    // Replaces target's children by the name text and, when present, the index text.
    void mostraNome(veskOBJ* target) const;
    // True when target already shows exactly this symbol.
    bool nomeMostrato(const veskOBJ* target) const;

private:
    QString m_nome;
    QString m_indice;
};
