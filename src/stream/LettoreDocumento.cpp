#include "stream/LettoreDocumento.h"

#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/ErroreStream.h"
#include "model/OsservatoreOblio.h"
#include "model/ProfonditaAlbero.h"
#include "model/VeskPanel.h"
#include "model/veskOBJ.h"
#include "stream/AlberoDeiPadri.h"
#include "stream/CodificaLatin1.h"
#include "stream/LettoreBinario.h"
#include "stream/ProprietaPubblicate.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>
#include <QSet>

namespace {

// Window settings a control may carry in a document without the program modelling them.
bool eImpostazioneFinestraIgnorata(QByteArrayView nome)
{
    static const QSet<QByteArray> nomi = {
        "Caption",        "Color",       "ParentColor",
        "ParentFont",     "ParentBackground", "Visible",
        "Enabled",        "TabStop",     "BevelInner",
        "BevelWidth",     "BorderWidth", "BorderStyle",
        "Ctl3D",          "ParentCtl3D", "Alignment",
        "UseDockManager", "DragMode",    "DragKind",
        "Hint",           "FullRepaint", "Locked",
    };
    return nomi.contains(QByteArray::fromRawData(nome.data(), nome.size())) || nome.startsWith("Font.");
}

class Lettore final : private OsservatoreOblio {
public:
    Lettore(LettoreBinario& in, TPannelloEsterno* pagina, bool rinomina, bool cediNomi = false)
        : m_in(in)
        , m_pagina(pagina)
        , m_rinomina(rinomina)
        , m_cediNomi(cediNomi)
    {
        m_pagina->osservaOblio(this);
    }
    ~Lettore() { m_pagina->smettiDiOsservareOblio(this); }
    Lettore(const Lettore&) = delete;
    Lettore& operator=(const Lettore&) = delete;

    void leggiRadice()
    {
        m_in.leggiFirma();
        m_in.leggiPrefisso();
        m_in.leggiStringaCorta();  // the class of the root: the page is already there
        const QString nome = m_in.leggiStringaCorta();
        m_pagina->setName(nome);
        tieni(m_pagina);
        leggiProprieta(0, nessunRecord, 0);
        while (!m_in.saltaFineElenco())
            leggiFiglio(m_pagina, nessunRecord, 1);
    }

    Componente* leggiFrammento(Controllo* genitoreVisivo)
    {
        m_in.leggiFirma();
        return leggiFiglio(genitoreVisivo, nessunRecord, 1);
    }

    void concludi()
    {
        verificaProfondita();
        for (const Riferimento& r : m_riferimenti) {
            if (Componente* c = m_creati.at(r.creato))
                ProprietaPubblicate::applicaRiferimento(c, *r.proprieta, bersaglio(r));
        }
        chiamaLoaded();
    }

    // Every record read from now on must be of that class or derive from it.
    void ammettiSolo(const QMetaObject& ammessa) { m_ammessa = &ammessa; }

    // A fragment to paste: every reference is resolved and checked before any is applied, so
    // one that fails leaves its components as they were read, apart from each other and
    // from the page. The tree is built first: what a reference then sets off (a name
    // rebuilding its texts) meets the whole tree, and destroys only what hangs in it.
    void concludiFrammento()
    {
        const std::vector<RiferimentoRisolto> risolti = risolviFrammento();
        for (const bool padri : { true, false }) {
            for (const RiferimentoRisolto& r : risolti) {
                if (r.ePadre != padri)
                    continue;
                // A component destroyed meanwhile reads as none, here and as a target.
                if (Componente* c = m_creati.at(r.creato))
                    ProprietaPubblicate::applicaRiferimento(c, *r.proprieta, r.posto >= 0 ? m_creati.at(r.posto) : r.fuori.data());
            }
        }
        chiamaLoaded();
    }

    void eliminaCreati()
    {
        // Newest first; one that takes others with it clears their places through dimenticato.
        for (qsizetype i = m_creati.size() - 1; i >= 0; --i)
            delete m_creati.at(i);
        m_creati.clear();
    }

    // The record around this one is given by its place in m_creati, or nessunRecord when
    // it is the page, a window outside the stream or nothing.
    Componente* leggiFiglio(Componente* racchiudente, qint32 recordRacchiudente, int profondita)
    {
        // A record nested as deep as its component stands in the tree: a document the
        // program wrote nests no deeper than the trees it lets the user build.
        if (!livelloAmmesso(profondita))
            throw ErroreStream(messaggioAlberoTroppoProfondo());
        m_in.leggiPrefisso();
        const QByteArrayView classe = m_in.leggiStringaCortaGrezza();
        const QString nome = m_in.leggiStringaCorta();
        if (m_ammessa) {
            // A pasted panel brings its math objects along; nothing else ever comes with it.
            const QMetaObject* meta = RegistroClassi::metaOggetto(classe);
            const bool radice = recordRacchiudente == nessunRecord;
            if (meta && !meta->inherits(m_ammessa) && (radice || !meta->inherits(&veskOBJ::staticMetaObject)))
                throw ErroreStream(QStringLiteral("Class %1 cannot be pasted here").arg(decodificaLatin1(classe)));
        }
        Componente* c = RegistroClassi::crea(classe, m_pagina);
        if (!c)
            throw ErroreStream(QStringLiteral("Class %1 not found").arg(decodificaLatin1(classe)));
        const qint32 creato = tieni(c);
        if (m_rinomina) {
            c->assegnaNomeAutomatico();
            m_nomiLetti.append(nome);
            if (!nome.isEmpty()) {
                const QString chiave = nome.toLower();
                if (m_rinominati.contains(chiave))
                    throw ErroreStream(QStringLiteral("A component named %1 already exists").arg(nome));
                m_rinominati.insert(chiave, creato);
            }
        } else if (!c->setName(nome)) {
            // A name freed earlier may have been taken since by a component made in the
            // meantime; that one takes a fresh name, the component coming back its own.
            Componente* intruso = m_cediNomi ? m_pagina->cercaComponente(nome) : nullptr;
            if (!intruso || !intruso->setName(m_pagina->primoNomeLibero(QStringLiteral("x"))) || !c->setName(nome))
                throw ErroreStream(QStringLiteral("A component named %1 already exists").arg(nome));
        }
        auto* controllo = qobject_cast<Controllo*>(c);
        auto* contenitore = qobject_cast<Controllo*>(racchiudente);
        if (controllo && contenitore)
            controllo->impostaGenitoreVisivo(contenitore);
        ProprietaPubblicate::azzeraTesti(c);
        leggiProprieta(creato, recordRacchiudente, profondita);
        while (!m_in.saltaFineElenco())
            leggiFiglio(c, creato, profondita + 1);
        return c;
    }

private:
    // Records may stand side by side and chain through their padre references alone, so the
    // depth of the trees they make is known only from those references. It is checked before
    // any of them is applied: a tree too deep is never built, and joining one that deep link
    // by link would cost its depth at every link.
    void verificaProfondita() const
    {
        const qsizetype quanti = m_creati.size();
        // The padre each component will have: the last padre reference of its record, else
        // the one it was given while read (a panel's). One read here is its place in
        // m_creati; one outside it, the page above all (which a document's root record
        // fills), stands at the level given in livelloFuori.
        std::vector<qint32> padreLetto(quanti, nessunRecord);
        std::vector<int> livelloFuori(quanti, 0);
        auto impostaPadre = [&](qint32 creato, const Componente* padre) {
            const qint32 posto = padre && padre != m_pagina ? padre->postoNelLotto() : nessunRecord;
            const bool letto = posto >= 0 && posto < quanti && m_creati.at(posto) == padre;
            padreLetto[creato] = letto ? posto : nessunRecord;
            livelloFuori[creato] = letto ? 0 : livelloNellAlbero(padre);
        };
        for (qint32 i = 0; i < quanti; ++i) {
            if (const Componente* c = m_creati.at(i))
                impostaPadre(i, c->padre());
        }
        for (const Riferimento& r : m_riferimenti) {
            if (qstrcmp(r.proprieta->name(), "padre") == 0)
                impostaPadre(r.creato, qobject_cast<Componente*>(bersaglio(r)));
        }

        // Each component's level, from the top of its chain down; a chain is walked once. A
        // walk that comes back onto itself met a circle, which joining breaks where it closes.
        constexpr int ignoto = 0;
        constexpr int inCammino = -1;
        std::vector<int> livelli(quanti, ignoto);
        std::vector<qint32> cammino;
        for (qint32 i = 0; i < quanti; ++i) {
            cammino.clear();
            qint32 j = i;
            while (j != nessunRecord && livelli[j] == ignoto) {
                livelli[j] = inCammino;
                cammino.push_back(j);
                if (!livelloAmmesso(int(cammino.size())))
                    throw ErroreStream(messaggioAlberoTroppoProfondo());
                j = padreLetto[j];
            }
            if (cammino.empty())
                continue;
            int livello = 0;
            if (j == nessunRecord)
                livello = livelloFuori[cammino.back()];
            else if (livelli[j] != inCammino)
                livello = livelli[j];
            for (auto k = cammino.crbegin(); k != cammino.crend(); ++k) {
                if (!livelloAmmesso(++livello))
                    throw ErroreStream(messaggioAlberoTroppoProfondo());
                livelli[*k] = livello;
            }
        }
    }

    // The custom data of one record: its values, and the component records a class may embed
    // there. An embedded record repeats components the document holds elsewhere under the same
    // names, so it is read into a page of its own, which drops it.
    class Altre : public LettoreValori {
    public:
        Altre(LettoreBinario& in, int profondita)
            : m_in(in)
            , m_profondita(profondita)
        {
        }
        qint32 leggiIntero() override { return m_in.leggiIntero(); }
        QString leggiTesto() override { return m_in.leggiTesto(); }
        double leggiReale() override { return m_in.leggiReale(); }
        bool leggiBooleano() override { return m_in.leggiBooleano(); }
        bool seguonoComponenti() override { return m_in.guardaByte() != 0; }
        void scartaComponente() override
        {
            TPannelloEsterno scarto;
            scarto.impostaCaricamentoInCorso(true);
            Lettore(m_in, &scarto, false).leggiFiglio(nullptr, nessunRecord, m_profondita + 1);
        }

    private:
        LettoreBinario& m_in;
        int m_profondita;
    };

    static constexpr qint32 nessunRecord = -1;

    // A reference read before its target may exist, applied once the whole stream is read.
    // Every component record holds one (its padre), so an entry is kept small. Most name the
    // page or the record around their own: those are known while the record is read and kept
    // by place, because on a large document a look-up by name at the end would fetch every
    // name and every target back from memory long after the reading left them.
    struct Riferimento {
        qint32 creato;     // the referring component's place in m_creati
        qint32 bersaglio;  // the target's place in m_creati, laPagina or daRisolvere
        const QMetaProperty* proprieta;
        QString nome;      // only for daRisolvere
    };
    static constexpr qint32 daRisolvere = -1;
    static constexpr qint32 laPagina = -2;

    qint32 bersaglioNoto(const QString& nome, qint32 recordRacchiudente) const
    {
        if (nome.compare(u"Owner", Qt::CaseInsensitive) == 0)
            return laPagina;
        // Reading a whole document gives no name away, so the record around this one still
        // holds its name at the end and the look-up would find it.
        if (m_rinomina || m_cediNomi || recordRacchiudente == nessunRecord)
            return daRisolvere;
        const Componente* racchiudente = m_creati.at(recordRacchiudente);
        return racchiudente && !nome.isEmpty() && nome == racchiudente->Name() ? recordRacchiudente : daRisolvere;
    }

    QObject* bersaglio(const Riferimento& r) const
    {
        switch (r.bersaglio) {
        case laPagina: return m_pagina;
        case daRisolvere: return risolvi(r.nome);
        default: return m_creati.at(r.bersaglio);
        }
    }

    void chiamaLoaded()
    {
        // A component's Loaded may destroy others, which dimenticato then clears here.
        for (qsizetype i = 0; i < m_creati.size(); ++i) {
            if (Componente* c = m_creati.at(i))
                c->Loaded();
        }
    }

    // Never "Owner": bersaglioNoto keeps that one as the page.
    QObject* risolvi(const QString& nome) const { return m_pagina->cercaComponente(nome); }

    // A reference of a fragment, its target known before any is applied: a record of the
    // fragment by its place, or else what the page held before the fragment was read.
    struct RiferimentoRisolto {
        qint32 creato;
        const QMetaProperty* proprieta;
        bool ePadre;
        qint32 posto;  // the target's place in m_creati, or -1
        QPointer<QObject> fuori;
    };

    // Within the fragment the padre links make one tree under the root, and outside it a
    // fragment reaches only panels of the page (a name's formula); anything else it names
    // is refused, as it could tear the page's own trees or the fragment's apart.
    std::vector<RiferimentoRisolto> risolviFrammento() const
    {
        QList<qint32> padreDi(m_creati.size(), -1);
        std::vector<RiferimentoRisolto> risolti;
        for (const Riferimento& r : m_riferimenti) {
            RiferimentoRisolto risolto { r.creato, r.proprieta, qstrcmp(r.proprieta->name(), "padre") == 0, -1, nullptr };
            if (r.bersaglio == laPagina)
                risolto.fuori = m_pagina;
            else if (risolto.posto = m_rinominati.value(r.nome.toLower(), -1); risolto.posto < 0)
                risolto.fuori = componenteDiPrima(r.nome);
            if (risolto.ePadre && r.creato == 0) {
                // The root's place is the caller's to give; inside its own tree it has none.
                if (risolto.posto >= 0)
                    throw ErroreStream(QStringLiteral("%1 hangs from a component inside it").arg(m_nomiLetti.at(0)));
                continue;
            }
            if (risolto.ePadre) {
                if (risolto.posto < 0)
                    throw ErroreStream(QStringLiteral("%1 hangs from a component outside the fragment").arg(m_nomiLetti.at(r.creato)));
                padreDi[r.creato] = risolto.posto;
            } else if (risolto.fuori && !qobject_cast<VeskPanel*>(risolto.fuori.data())) {
                throw ErroreStream(QStringLiteral("%1.%2 refers to %3 outside the fragment")
                                       .arg(m_nomiLetti.at(r.creato), QLatin1String(r.proprieta->name()), r.nome));
            }
            risolti.push_back(risolto);
        }
        const FormaDellAlbero forma = formaDellAlbero(padreDi);
        if (forma.primoFuori >= 0)
            throw ErroreStream(QStringLiteral("%1 is not in the fragment's tree").arg(m_nomiLetti.at(forma.primoFuori)));
        // Too deep a tree is refused before it is joined; where it goes, the paste checks.
        if (!livelloAmmesso(forma.livelli))
            throw ErroreStream(messaggioAlberoTroppoProfondo());
        return risolti;
    }

    // By name, what the page held before this reading: a name that only this reading gave
    // out (a pasted component's fresh name) finds none.
    Componente* componenteDiPrima(const QString& nome) const
    {
        Componente* c = m_pagina->cercaComponente(nome);
        if (!c)
            return nullptr;
        const qint32 posto = c->postoNelLotto();
        return posto >= 0 && posto < m_creati.size() && m_creati.at(posto) == c ? nullptr : c;
    }

    // The component whose properties are being read: what every one of them asks of it is
    // found once per record.
    struct Record {
        Componente* componente;
        qint32 creato;  // its place in m_creati
        qint32 racchiudente;  // the place of the record around it, or nessunRecord
        bool eControllo;
    };

    void leggiProprieta(qint32 creato, qint32 recordRacchiudente, int profondita)
    {
        Componente* c = m_creati.at(creato);
        const Record record { c, creato, recordRacchiudente, comeControllo(c) != nullptr };
        while (!m_in.saltaFineElenco()) {
            const QByteArrayView nome = m_in.leggiStringaCortaGrezza();
            try {
                leggiUnaProprieta(record, nome, profondita);
            } catch (const ErroreStream& errore) {
                throw ErroreStream(QStringLiteral("Error reading %1%2%3: %4")
                                       .arg(c->Name(), QStringLiteral("."), decodificaLatin1(nome), errore.messaggio()));
            }
        }
    }

    void leggiUnaProprieta(const Record& record, QByteArrayView nome, int profondita)
    {
        Componente* c = record.componente;
        if (nome == "xaltre") {
            if (!c->haAltre())
                throw ErroreStream(QStringLiteral("Property does not exist"));
            Altre altre(m_in, profondita);
            c->leggiAltre(altre);
            return;
        }
        if (record.eControllo && eImpostazioneFinestraIgnorata(nome)) {
            m_in.leggiValore();
            return;
        }
        if (nome.contains('.'))
            throw ErroreStream(QStringLiteral("Invalid property path"));
        const QMetaProperty* p = ProprietaPubblicate::trova(c->metaObject(), nome);
        if (!p || !p->isWritable())
            throw ErroreStream(QStringLiteral("Property does not exist"));
        const ValoreFlusso valore = m_in.leggiValore();
        if (ProprietaPubblicate::eRiferimento(*p)) {
            if (valore.tag() == TagValore::Nil || valore.tag() == TagValore::Null)
                ProprietaPubblicate::applicaRiferimento(c, *p, nullptr);
            else if (valore.tag() == TagValore::Ident)
                rimandaRiferimento(record, p, valore.comeTesto());
            else
                throw ErroreStream::valoreNonValido();
            return;
        }
        ProprietaPubblicate::applica(c, *p, valore);
    }

    void rimandaRiferimento(const Record& record, const QMetaProperty* p, const QString& nome)
    {
        const qint32 noto = bersaglioNoto(nome, record.racchiudente);
        m_riferimenti.push_back(Riferimento { record.creato, noto, p, noto == daRisolvere ? nome : QString() });
    }

    qint32 tieni(Componente* c)
    {
        const auto posto = qint32(m_creati.size());
        c->impostaPostoNelLotto(posto);
        m_creati.append(c);
        return posto;
    }

    void dimenticato(Componente* c) override
    {
        const qint32 posto = c->postoNelLotto();
        if (posto >= 0 && posto < m_creati.size() && m_creati.at(posto) == c)
            m_creati[posto] = nullptr;
    }

    LettoreBinario& m_in;
    TPannelloEsterno* m_pagina;
    bool m_rinomina;
    bool m_cediNomi;
    // Every component this reader made, by the place tieni gave it; nullptr once destroyed.
    QList<Componente*> m_creati;
    // In chunks: a list grown by doubling would hold its old and new copies at once.
    std::deque<Riferimento> m_riferimenti;
    // A fragment's records by the names it gave them, lower case, and those names by place.
    QHash<QString, qint32> m_rinominati;
    QStringList m_nomiLetti;
    const QMetaObject* m_ammessa = nullptr;
};

} // namespace

void leggiDocumento(const QByteArray& dati, TPannelloEsterno* pagina)
{
    // A stored component takes some fifty bytes or more.
    pagina->prevediComponenti(dati.size() / 64);
    LettoreBinario in(dati);
    Lettore lettore(in, pagina, false);
    lettore.leggiRadice();
    lettore.concludi();
}

Componente* leggiFrammento(const QByteArray& dati, TPannelloEsterno* pagina, Controllo* genitoreVisivo,
                           const QMetaObject& ammessa)
{
    LettoreBinario in(dati);
    Lettore lettore(in, pagina, true);
    try {
        lettore.ammettiSolo(ammessa);
        QPointer<Componente> radice = lettore.leggiFrammento(genitoreVisivo);
        lettore.concludiFrammento();
        return radice.data();
    } catch (const ErroreStream&) {
        // A fragment is all or nothing: nothing half-read stays in the document.
        lettore.eliminaCreati();
        throw;
    }
}

QList<Componente*> leggiFrammentiConNomi(const QList<QByteArray>& frammenti, TPannelloEsterno* pagina)
{
    // One reader per fragment, one resolution at the end: the fragments may refer to each
    // other, whatever their order.
    std::vector<std::unique_ptr<LettoreBinario>> ingressi;
    std::vector<std::unique_ptr<Lettore>> lettori;
    QList<QPointer<Componente>> radici;
    try {
        for (const QByteArray& dati : frammenti) {
            ingressi.push_back(std::make_unique<LettoreBinario>(dati));
            lettori.push_back(std::make_unique<Lettore>(*ingressi.back(), pagina, false, true));
            radici.append(lettori.back()->leggiFrammento(pagina));
        }
        for (auto& lettore : lettori)
            lettore->concludi();
    } catch (const ErroreStream&) {
        for (auto it = lettori.rbegin(); it != lettori.rend(); ++it)
            (*it)->eliminaCreati();
        throw;
    }
    QList<Componente*> risultato;
    for (const QPointer<Componente>& r : std::as_const(radici))
        risultato.append(r.data());
    return risultato;
}
