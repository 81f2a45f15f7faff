/*
 * Maps a component's published properties to stream values and back, working from Qt's meta-object
 * data. classe builds one cached Classe per meta-object: write order, text and reference subsets,
 * a name lookup and declared defaults. valoreDaScrivere and applica use it to write and read plain
 * values. nomeRiferimento, riferito and applicaRiferimento handle pointer properties by name or
 * address. Any value of the wrong kind ends in ErroreStream::valoreNonValido.
 */
#include "stream/ProprietaPubblicate.h"

#include "model/Componente.h"
#include "model/TPannelloEsterno.h"
#include "model/ErroreStream.h"

#include <QMetaClassInfo>
#include <limits>
#include <unordered_map>
#include <vector>

namespace ProprietaPubblicate {

namespace {

// The name written for a reference: "Owner" for the page itself, "Page.Name" for a component owned
// by another page, otherwise the bare name. The page is c's owner, or c itself when c has no owner
// and is the page.
QString nomeRiferimento(const Componente* c, const QObject* bersaglio)
{
    auto* componente = qobject_cast<const Componente*>(bersaglio);
    TPannelloEsterno* pagina = c->owner() ? c->owner() : qobject_cast<TPannelloEsterno*>(const_cast<Componente*>(c));
    if (componente == pagina)
        return QStringLiteral("Owner");
    if (componente && componente->owner() && componente->owner() != pagina)
        return componente->owner()->Name() + u'.' + componente->Name();
    // A target that is not a Componente is named by its objectName.
    return componente ? componente->Name() : bersaglio->objectName();
}

[[noreturn]] void valoreNonValido()
{
    throw ErroreStream::valoreNonValido();
}

} // namespace

namespace {

Classe descrivi(const QMetaObject* meta)
{
    Classe d;
    // Sized to the full property count, QObject's included, so that a property's own propertyIndex
    // picks its default without any offset.
    d.predefiniti.resize(size_t(meta->propertyCount()));
    // Starting past QObject's properties leaves objectName out of every list.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // perNome takes every published property, even one that is neither stored nor writable, so
        // trova can still find it.
        d.perNome.emplace_back(QByteArrayView(p.name()), p);
        const QByteArray chiave = QByteArrayLiteral("default:") + p.name();
        if (const int info = meta->indexOfClassInfo(chiave.constData()); info >= 0)
            d.predefiniti[size_t(i)] = QString::fromLatin1(meta->classInfo(info).value());
        // Only stored, writable properties go on the lists used for writing, clearing texts and
        // the history.
        if (!p.isStored() || !p.isWritable())
            continue;
        d.memorizzate.append(p);
        if (p.metaType().id() == QMetaType::QString)
            d.testi.append(p);
        if (eRiferimento(p) && qstrcmp(p.name(), "padre") != 0 && qstrcmp(p.name(), "gruppo") != 0)
            d.riferimentiEsterni.append(p);
    }
    return d;
}

} // namespace

const Classe& classe(const QMetaObject* meta)
{
    // Records of one class tend to follow each other: the last class asked for is at hand.
    // The map's nodes do not move, so what it hands out stays where it is.
    static std::unordered_map<const QMetaObject*, Classe> perClasse;
    static const QMetaObject* ultima = nullptr;
    static const Classe* ultimaDescritta = nullptr;
    // A lookup of the class asked for last skips the map entirely.
    if (meta != ultima) {
        auto it = perClasse.find(meta);
        // descrivi runs once per class; later calls reuse the stored entry.
        if (it == perClasse.end())
            it = perClasse.emplace(meta, descrivi(meta)).first;
        ultima = meta;
        ultimaDescritta = &it->second;
    }
    return *ultimaDescritta;
}

const QMetaProperty* trova(const QMetaObject* meta, QByteArrayView nome)
{
    // A record names a few properties of its class: its short list, compared byte by byte,
    // answers without making a string of each name.
    const auto& perNome = classe(meta).perNome;
    // A class that declares a name again hides its base's: the last declaration wins.
    for (auto it = perNome.crbegin(); it != perNome.crend(); ++it) {
        // Compared as raw bytes, so the match is case-sensitive.
        if (it->first == nome)
            return &it->second;
    }
    return nullptr;
}

bool eRiferimento(const QMetaProperty& p)
{
    return p.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

std::optional<ValoreFlusso> valoreDaScrivere(const Componente* c, const QMetaProperty& p)
{
    const QVariant v = p.read(c);
    if (eRiferimento(p)) {
        // The variant's data is the pointer itself, read without converting the variant.
        const QObject* bersaglio = *static_cast<QObject* const*>(v.constData());
        if (!bersaglio)
            return std::nullopt;
        return ValoreFlusso::ident(nomeRiferimento(c, bersaglio));
    }
    // Enum, bool and int values equal to the class's declared default are left out; a double is
    // always written, whatever its default. For example, an int declared "default:" 0 that holds 0
    // writes nothing.
    const std::optional<QString>& difetto = classe(c->metaObject()).predefiniti.at(size_t(p.propertyIndex()));
    if (p.isEnumType()) {
        const QString chiave = QString::fromLatin1(p.enumerator().valueToKey(v.toInt()));
        if (difetto && *difetto == chiave)
            return std::nullopt;
        return ValoreFlusso::ident(chiave);
    }
    switch (p.metaType().id()) {
    case QMetaType::Bool:
        // The default text counts as true only when it is exactly "true"; any other text is
        // compared as false.
        if (difetto && (*difetto == QLatin1String("true")) == v.toBool())
            return std::nullopt;
        return ValoreFlusso::booleano(v.toBool());
    case QMetaType::Int:
        if (difetto && difetto->toInt() == v.toInt())
            return std::nullopt;
        return ValoreFlusso::intero(v.toInt());
    case QMetaType::Double:
        return ValoreFlusso::reale(v.toDouble());
    case QMetaType::QString:
        // An empty text is left out, which azzeraTesti matches on reading.
        if (v.toString().isEmpty())
            return std::nullopt;
        return ValoreFlusso::testo(v.toString());
    // Property types not handled here are never written.
    default:
        return std::nullopt;
    }
}

void applica(Componente* c, const QMetaProperty& p, const ValoreFlusso& valore)
{
    QVariant v;
    // An enum takes only an identifier that names one of its keys.
    if (p.isEnumType()) {
        if (valore.tag() != TagValore::Ident)
            valoreNonValido();
        bool ok = false;
        const int n = p.enumerator().keyToValue(valore.comeTesto().toLatin1().constData(), &ok);
        if (!ok)
            valoreNonValido();
        // The key's number is wrapped in the property's own enum type.
        v = QVariant(p.metaType(), &n);
    } else {
        switch (p.metaType().id()) {
        case QMetaType::Bool:
            // Accepts the boolean tags, or the identifiers True and False in any case.
            if (valore.tag() == TagValore::Vero || valore.tag() == TagValore::Falso)
                v = valore.comeBooleano();
            else if (valore.tag() == TagValore::Ident && valore.comeTesto().compare(u"True", Qt::CaseInsensitive) == 0)
                v = true;
            else if (valore.tag() == TagValore::Ident && valore.comeTesto().compare(u"False", Qt::CaseInsensitive) == 0)
                v = false;
            else
                valoreNonValido();
            break;
        case QMetaType::Int: {
            if (!valore.eIntero())
                valoreNonValido();
            const qint64 n = valore.comeIntero();
            // A stream integer outside the 32-bit range is refused rather than cut: 3000000000
            // fails here.
            if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
                valoreNonValido();
            v = int(n);
            break;
        }
        case QMetaType::Double:
            // A double also takes an integer value, converted.
            v = valore.eIntero() ? double(valore.comeIntero()) : valore.comeReale();
            break;
        case QMetaType::QString:
            if (!valore.eTesto())
                valoreNonValido();
            v = valore.comeTesto();
            break;
        default:
            valoreNonValido();
        }
    }
    // A write the property refuses counts as an invalid value too.
    if (!p.write(c, v))
        valoreNonValido();
}

void azzeraTesti(Componente* c)
{
    for (const QMetaProperty& p : classe(c->metaObject()).testi) {
        // Only a non-empty text is written over, so an already empty one is left untouched.
        if (!p.read(c).toString().isEmpty())
            p.write(c, QString());
    }
}

Componente* riferito(const Componente* c, const QMetaProperty& p)
{
    // Read straight into a pointer: the history reads every reference of the page for a
    // step, and a QVariant for each read costs more than the read. A reference property
    // holds a QObject subclass pointer, which is the object's QObject address.
    QObject* bersaglio = nullptr;
    void* argomenti[] = { &bersaglio };
    QMetaObject::metacall(const_cast<Componente*>(c), QMetaObject::ReadProperty, p.propertyIndex(), argomenti);
    // Empty, or a target that is not a Componente, gives nullptr.
    return qobject_cast<Componente*>(bersaglio);
}

void applicaRiferimento(Componente* c, const QMetaProperty& p, QObject* bersaglio)
{
    // When the property's type has no meta-object, the class check is skipped and any target is
    // written.
    const QMetaObject* atteso = p.metaType().metaObject();
    if (bersaglio && atteso && !bersaglio->metaObject()->inherits(atteso))
        bersaglio = nullptr;
    p.write(c, QVariant(p.metaType(), &bersaglio));
}

} // namespace ProprietaPubblicate
