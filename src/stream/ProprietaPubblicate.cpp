#include "stream/ProprietaPubblicate.h"

#include "model/Componente.h"
#include "model/TPannelloEsterno.h"
#include "model/ErroreStream.h"

#include <QHash>
#include <QMetaClassInfo>
#include <limits>
#include <unordered_map>
#include <vector>

namespace ProprietaPubblicate {

namespace {

// The declared default of a property, kept as class info "default:<name>" by the class
// that declares it. Looked up once per class: writing asks it of every property of every
// record, and records of one class tend to follow each other.
const std::optional<QString>& predefinito(const QMetaObject* meta, const QMetaProperty& p)
{
    using Predefiniti = std::vector<std::optional<QString>>;
    static std::unordered_map<const QMetaObject*, Predefiniti> perClasse;
    static const QMetaObject* ultimaClasse = nullptr;
    static const Predefiniti* ultimi = nullptr;
    if (meta != ultimaClasse) {
        auto [it, nuova] = perClasse.try_emplace(meta);
        if (nuova) {
            it->second.resize(size_t(meta->propertyCount()));
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QByteArray chiave = QByteArrayLiteral("default:") + meta->property(i).name();
                const int info = meta->indexOfClassInfo(chiave.constData());
                if (info >= 0)
                    it->second[size_t(i)] = QString::fromLatin1(meta->classInfo(info).value());
            }
        }
        ultimaClasse = meta;
        ultimi = &it->second;
    }
    return ultimi->at(size_t(p.propertyIndex()));
}

QString nomeRiferimento(const Componente* c, const QObject* bersaglio)
{
    auto* componente = qobject_cast<const Componente*>(bersaglio);
    TPannelloEsterno* pagina = c->owner() ? c->owner() : qobject_cast<TPannelloEsterno*>(const_cast<Componente*>(c));
    if (componente == pagina)
        return QStringLiteral("Owner");
    if (componente && componente->owner() && componente->owner() != pagina)
        return componente->owner()->Name() + u'.' + componente->Name();
    return componente ? componente->Name() : bersaglio->objectName();
}

[[noreturn]] void valoreNonValido()
{
    throw ErroreStream::valoreNonValido();
}

} // namespace

// Classes do not change while the program runs: what is looked up for one is kept, since a
// document asks the same questions for every one of its components.
const QList<QMetaProperty>& memorizzate(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, QList<QMetaProperty>> perClasse;
    auto it = perClasse.find(meta);
    if (it == perClasse.end()) {
        QList<QMetaProperty> risultato;
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.isStored() && p.isWritable())
                risultato.append(p);
        }
        it = perClasse.insert(meta, risultato);
    }
    return it.value();
}

const QMetaProperty* trova(const QMetaObject* meta, QByteArrayView nome)
{
    // Every record names a few properties of its class: a short list per class, compared
    // byte by byte, answers without making a string of each name, and hands out the property
    // made once (making one looks its enumeration up by name). Records of one class tend to
    // follow each other, so the last class's list is at hand. The lists never change once
    // made, so what they hand out stays valid.
    struct Voce {
        QByteArrayView nome;
        QMetaProperty proprieta;
    };
    static std::unordered_map<const QMetaObject*, std::vector<Voce>> perClasse;
    static const QMetaObject* ultimaClasse = nullptr;
    static const std::vector<Voce>* ultimoElenco = nullptr;
    if (meta != ultimaClasse) {
        auto [it, nuova] = perClasse.try_emplace(meta);
        if (nuova) {
            for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
                const QMetaProperty p = meta->property(i);
                it->second.push_back({ QByteArrayView(p.name()), p });
            }
        }
        ultimaClasse = meta;
        ultimoElenco = &it->second;
    }
    // A class that declares a name again hides its base's: the last declaration wins.
    for (auto it = ultimoElenco->crbegin(); it != ultimoElenco->crend(); ++it) {
        if (it->nome == nome)
            return &it->proprieta;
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
        const QObject* bersaglio = *static_cast<QObject* const*>(v.constData());
        if (!bersaglio)
            return std::nullopt;
        return ValoreFlusso::ident(nomeRiferimento(c, bersaglio));
    }
    const std::optional<QString>& difetto = predefinito(c->metaObject(), p);
    if (p.isEnumType()) {
        const QString chiave = QString::fromLatin1(p.enumerator().valueToKey(v.toInt()));
        if (difetto && *difetto == chiave)
            return std::nullopt;
        return ValoreFlusso::ident(chiave);
    }
    switch (p.metaType().id()) {
    case QMetaType::Bool:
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
        if (v.toString().isEmpty())
            return std::nullopt;
        return ValoreFlusso::testo(v.toString());
    default:
        return std::nullopt;
    }
}

void applica(Componente* c, const QMetaProperty& p, const ValoreFlusso& valore)
{
    QVariant v;
    if (p.isEnumType()) {
        if (valore.tag() != TagValore::Ident)
            valoreNonValido();
        bool ok = false;
        const int n = p.enumerator().keyToValue(valore.comeTesto().toLatin1().constData(), &ok);
        if (!ok)
            valoreNonValido();
        v = QVariant(p.metaType(), &n);
    } else {
        switch (p.metaType().id()) {
        case QMetaType::Bool:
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
            if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
                valoreNonValido();
            v = int(n);
            break;
        }
        case QMetaType::Double:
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
    if (!p.write(c, v))
        valoreNonValido();
}

void azzeraTesti(Componente* c)
{
    static QHash<const QMetaObject*, QList<QMetaProperty>> testiPerClasse;
    const QMetaObject* meta = c->metaObject();
    auto it = testiPerClasse.find(meta);
    if (it == testiPerClasse.end()) {
        QList<QMetaProperty> testi;
        for (const QMetaProperty& p : memorizzate(meta)) {
            if (p.metaType().id() == QMetaType::QString)
                testi.append(p);
        }
        it = testiPerClasse.insert(meta, testi);
    }
    for (const QMetaProperty& p : it.value()) {
        if (!p.read(c).toString().isEmpty())
            p.write(c, QString());
    }
}

void applicaRiferimento(Componente* c, const QMetaProperty& p, QObject* bersaglio)
{
    const QMetaObject* atteso = p.metaType().metaObject();
    if (bersaglio && atteso && !bersaglio->metaObject()->inherits(atteso))
        bersaglio = nullptr;
    p.write(c, QVariant(p.metaType(), &bersaglio));
}

} // namespace ProprietaPubblicate
