#include "model/RegistroClassi.h"

#include "model/Componente.h"

#include <QHash>
#include <QMetaObject>

namespace {

// By the bytes of the class name, as a document stores it; class names are ASCII.
QHash<QByteArray, const QMetaObject*>& tabella()
{
    static QHash<QByteArray, const QMetaObject*> classi;
    return classi;
}

Componente* creaDi(const QMetaObject* meta, TPannelloEsterno* owner)
{
    if (!meta)
        return nullptr;
    // The constructor's index is looked up once per class: finding it by its signature
    // costs more than making the object.
    static QHash<const QMetaObject*, int> costruttori;
    auto it = costruttori.constFind(meta);
    if (it == costruttori.cend()) {
        const QByteArray firma = QByteArray(meta->className()) + "(TPannelloEsterno*)";
        it = costruttori.insert(meta, meta->indexOfConstructor(firma.constData()));
    }
    if (it.value() < 0)
        return qobject_cast<Componente*>(meta->newInstance(Q_ARG(TPannelloEsterno*, owner)));
    QObject* oggetto = nullptr;
    void* argomenti[] = { &oggetto, &owner };
    if (meta->static_metacall(QMetaObject::CreateInstance, it.value(), argomenti) >= 0)
        return nullptr;
    return qobject_cast<Componente*>(oggetto);
}

} // namespace

namespace RegistroClassi {

void registra(const QMetaObject* meta)
{
    tabella().insert(QByteArray(meta->className()), meta);
}

const QMetaObject* metaOggetto(const QString& nomeClasse)
{
    return tabella().value(nomeClasse.toLatin1(), nullptr);
}

const QMetaObject* metaOggetto(QByteArrayView nomeClasse)
{
    return tabella().value(QByteArray::fromRawData(nomeClasse.data(), nomeClasse.size()), nullptr);
}

bool conosce(const QString& nomeClasse)
{
    return metaOggetto(nomeClasse) != nullptr;
}

Componente* crea(const QString& nomeClasse, TPannelloEsterno* owner)
{
    return creaDi(metaOggetto(nomeClasse), owner);
}

Componente* crea(QByteArrayView nomeClasse, TPannelloEsterno* owner)
{
    return creaDi(metaOggetto(nomeClasse), owner);
}

Componente* crea(const QMetaObject* classe, TPannelloEsterno* owner)
{
    return creaDi(classe, owner);
}

} // namespace RegistroClassi
