#include "model/ProfonditaAlbero.h"

#include "model/Componente.h"
#include "model/TPannelloEsterno.h"

#include <QList>
#include <algorithm>
#include <utility>

int livelloNellAlbero(const Componente* x)
{
    // Past the limit the exact level no longer matters, and a walk to the top of a damaged
    // tree would cost its whole depth.
    int livello = 0;
    const Componente* cima = nullptr;
    for (const Componente* c = x; c && livello <= profonditaMassimaAlbero; c = c->padre()) {
        ++livello;
        cima = c;
    }
    // The page is the root of every tree but is no level of it.
    if (cima && !cima->padre() && qobject_cast<const TPannelloEsterno*>(cima))
        --livello;
    return livello;
}

int livelliDelSottoalbero(const Componente* x)
{
    if (!x)
        return 0;
    // Its own stack: the tree measured may be the one too deep for the call stack.
    QList<std::pair<const Componente*, int>> daVisitare { { x, 1 } };
    int massimo = 0;
    while (!daVisitare.isEmpty()) {
        const auto [c, livello] = daVisitare.takeLast();
        massimo = std::max(massimo, livello);
        for (const Componente* figlio : c->figli())
            daVisitare.append({ figlio, livello + 1 });
    }
    return massimo;
}

bool livelloAmmesso(int livello)
{
    return livello <= profonditaMassimaAlbero;
}

QString messaggioAlberoTroppoProfondo()
{
    return QStringLiteral("Expression nested too deeply (more than %1 levels)").arg(profonditaMassimaAlbero);
}
