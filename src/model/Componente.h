#pragma once

#include "model/Modifiche.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

struct classeOBJ;
class TPannelloEsterno;
class LettoreValori;
class ScrittoreValori;

// Everything a document is made of: owned by the page for lifetime, names and streaming,
// and placed in the logical tree through `padre` and `figli`. The page itself is also a
// component, without a padre.
class Componente : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_CLASSINFO("default:Tag", "0")
public:
    explicit Componente(TPannelloEsterno* owner);
    ~Componente() override;

    TPannelloEsterno* owner() const { return m_owner; }

    // The component name: unique among the owner's components, compared without case.
    QString Name() const { return m_nome; }
    // False when another component of the owner already carries the name.
    bool setName(const QString& nome);
    // "x" (or "y" while a document is read) followed by the first free number.
    void assegnaNomeAutomatico();

    int Tag() const { return m_tag; }
    void setTag(int t) { m_tag = t; }

    bool inDistruzione() const { return m_inDistruzione; }

    // What the component is, known without a walk through the meta-objects: layout asks it
    // of every object of the page in every cycle. Set by the constructors of the kinds.
    enum class Genere : quint8 { Altro, OggettoMat, Controllo, Pannello };
    Genere genere() const { return m_genere; }
    bool inCaricamento() const;

    Componente* padre() const { return m_padre.data(); }
    const QList<Componente*>& figli() const { return m_figli; }
    int numeroFigli() const { return int(m_figli.size()); }
    Componente* figlio(int i) const { return i >= 0 && i < m_figli.size() ? m_figli.at(i) : nullptr; }

    const classeOBJ* stile() const { return m_stile; }
    // Marks the change only when the entry really differs.
    void SetStile(const classeOBJ* stile);
    void SetStile(int indice);
    int indiceStile() const;

    quint32 modifiche() const { return m_modifiche; }
    bool haModifica(quint32 m) const { return (m_modifiche & m) != 0; }
    void aggiungiModifiche(quint32 m);
    void togliModifiche(quint32 m) { m_modifiche &= ~m; }

    virtual void SetPadre(Componente* p) = 0;
    // Called once the whole document has been read, in creation order.
    virtual void Loaded();
    // The custom "xaltre" data written after the published properties.
    virtual void leggiAltre(LettoreValori& lettore);
    virtual void scriviAltre(ScrittoreValori& scrittore);
    // Whether the component writes the custom data at all (the page does not).
    virtual bool haAltre() const { return true; }
    // Whether panels sit among its children in the document, each shown in a window of its
    // own (a table column's formula cells).
    virtual bool ospitaPannelli() const { return false; }
    // The components written nested inside this one.
    virtual QList<Componente*> GetChildren() const { return m_figli; }

    // Structural access for the shared tree operations; callers keep `padre` and `figli` in step.
    QList<Componente*>& figliModificabili() { return m_figli; }

    // The place given to this component by the one that made it in a batch (the document
    // reader), so that it finds the component again at once when the page forgets it; -1 if none.
    qint32 postoNelLotto() const { return m_postoNelLotto; }
    void impostaPostoNelLotto(qint32 posto) { m_postoNelLotto = posto; }

protected:
    // The name alone, outside any owner's index: for the page's own name.
    void impostaNomeProprio(const QString& nome) { m_nome = nome; }
    void impostaPadreGrezzo(Componente* p) { m_padre = p; }
    void segnaInizioDistruzione() { m_inDistruzione = true; }
    void impostaGenere(Genere g) { m_genere = g; }
    // Moves every panel among the children back to its stored position.
    void ripristinaPosizioniFigli();
    // Takes this component out of its padre's list, leaving the padre field as it is.
    void staccaDalPadre();

private:
    friend class RegistroComponenti;

    TPannelloEsterno* m_owner;
    qsizetype m_postoNelRegistro = -1;
    // Kept here rather than as the QObject's name, which costs an extra allocation per
    // object: a large document has hundreds of thousands of components.
    QString m_nome;
    Genere m_genere = Genere::Altro;
    qint32 m_postoNelLotto = -1;
    QPointer<Componente> m_padre;
    QList<Componente*> m_figli;
    const classeOBJ* m_stile;
    quint32 m_modifiche = 0;
    bool m_inDistruzione = false;
    int m_tag = 0;
};
