#include "model/RegistroClassi.h"

#include "model/Componente.h"

#include <QHash>
#include <QMetaObject>

namespace {

QHash<QString, const QMetaObject*>& tabella()
{
    static QHash<QString, const QMetaObject*> classi;
    return classi;
}

} // namespace

namespace RegistroClassi {

void registra(const QMetaObject* meta)
{
    tabella().insert(QString::fromLatin1(meta->className()), meta);
}

const QMetaObject* metaOggetto(const QString& nomeClasse)
{
    return tabella().value(nomeClasse, nullptr);
}

bool conosce(const QString& nomeClasse)
{
    return metaOggetto(nomeClasse) != nullptr;
}

bool eDiClasse(const QObject* oggetto, const QString& nomeClasse)
{
    const QMetaObject* meta = metaOggetto(nomeClasse);
    return meta && oggetto && oggetto->metaObject()->inherits(meta);
}

Componente* crea(const QString& nomeClasse, TPannelloEsterno* owner)
{
    const QMetaObject* meta = metaOggetto(nomeClasse);
    if (!meta)
        return nullptr;
    QObject* oggetto = meta->newInstance(Q_ARG(TPannelloEsterno*, owner));
    return qobject_cast<Componente*>(oggetto);
}

} // namespace RegistroClassi
