/*
 * Serializes a component and its subtree into a binary stream that starts with a signature.
 * scriviRecord writes each record as the class name, the component name, each stored published
 * property that has a value to write, and then the custom data under "xaltre" when the component
 * has any. A zero closes the properties, the children's records follow recursively, and a second
 * zero closes the children. The writer is a ScrittoreComponenti, so custom data can itself nest
 * whole component records through scriviComponente.
 */
#include "stream/ScrittoreDocumento.h"

#include "model/TPannelloEsterno.h"
#include "stream/ProprietaPubblicate.h"
#include "stream/ScrittoreBinario.h"

namespace {

QList<Componente*> componentiFigli(Componente* c)
{
    // On an outer page only the controls it owns count as children; controls whose owner is
    // another component are left out of the page's own child list.
    auto* pagina = qobject_cast<TPannelloEsterno*>(c);
    if (!pagina)
        return c->GetChildren();
    QList<Componente*> figli;
    for (Controllo* controllo : pagina->controlli()) {
        if (controllo->owner() == pagina)
            figli.append(controllo);
    }
    return figli;
}

void scriviRecord(ScrittoreBinario& out, Componente* c);

// The document writer: custom data may hold whole component records.
class ScrittoreComponenti : public ScrittoreBinario {
public:
    void scriviComponente(Componente* c) override { scriviRecord(*this, c); }
};

void scriviRecord(ScrittoreBinario& out, Componente* c)
{
    out.scriviStringaCortaGrezza(c->metaObject()->className());
    out.scriviStringaCorta(c->Name());
    for (const QMetaProperty& p : ProprietaPubblicate::classe(c->metaObject()).memorizzate) {
        if (const std::optional<ValoreFlusso> v = ProprietaPubblicate::valoreDaScrivere(c, p)) {
            out.scriviNomeProprietaGrezzo(p.name());
            out.scriviValore(*v);
        }
    }
    if (c->haAltre()) {
        out.scriviNomeProprietaGrezzo("xaltre");
        c->scriviAltre(out);
    }
    out.scriviFineElenco();
    for (Componente* figlio : componentiFigli(c))
        scriviRecord(out, figlio);
    out.scriviFineElenco();
}

} // namespace

QByteArray scriviDocumento(TPannelloEsterno* pagina)
{
    return scriviFrammento(pagina);
}

QByteArray scriviFrammento(Componente* radice)
{
    ScrittoreComponenti out;
    out.scriviFirma();
    scriviRecord(out, radice);
    return out.dati();
}
