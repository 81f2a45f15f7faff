#pragma once

#include "model/AlberoOperazioni.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "platform/HostFinestra.h"
#include "values/FunzioniValore.h"
#include "model/Testo.h"
#include "values/Valore.h"
#include "model/numero.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <initializer_list>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// An operand that answers a given value, to feed operators with vectors, texts and Null.
class ValoreFisso : public veskOBJ {
public:
    ValoreFisso(TPannelloEsterno* owner, Valore v)
        : veskOBJ(owner)
        , fisso(std::move(v))
    {
    }
    void valore(listaParametri*, Valore& risultato) override { risultato = fisso; }
    Valore fisso;
};

inline Valore reali(std::initializer_list<double> elementi)
{
    QList<Valore> lista;
    for (double x : elementi)
        lista << Valore(x);
    return Valore::daLista(lista);
}

// Same kind, same bounds, same elements; Null and Empty equal themselves here.
inline ::testing::AssertionResult stessoValore(const Valore& atteso, const Valore& ottenuto)
{
    const auto diverso = [&] {
        return ::testing::AssertionFailure()
               << "atteso " << atteso.descrizione().toStdString() << ", ottenuto " << ottenuto.descrizione().toStdString();
    };
    if (atteso.tipo() != ottenuto.tipo())
        return diverso();
    if (atteso.isVuotoONull())
        return ::testing::AssertionSuccess();
    if (!atteso.isArray())
        return variantiUguali(atteso, ottenuto) ? ::testing::AssertionSuccess() : diverso();
    if (atteso.dimensioni() != 1 || ottenuto.dimensioni() != 1 || atteso.limiteInferiore() != ottenuto.limiteInferiore()
        || atteso.limiteSuperiore() != ottenuto.limiteSuperiore())
        return diverso();
    for (int i = atteso.limiteInferiore(); i <= atteso.limiteSuperiore(); ++i) {
        if (!stessoValore(atteso.elemento(i), ottenuto.elemento(i)))
            return diverso();
    }
    return ::testing::AssertionSuccess();
}

// A headless page with one panel whose expression starts as a "0.0" number.
struct PaginaConEspressione : ::testing::Test {
    TPannelloEsterno pagina;
    HostSenzaFinestra host;
    VeskPanel* pannello;

    PaginaConEspressione()
    {
        pagina.impostaHost(&host);
        pannello = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
        pannello->setOggettoMat(numero::creaNumero(&pagina, pannello));
    }
    ~PaginaConEspressione() override { pagina.impostaHost(nullptr); }

    // Carries out an object-bar command on bersaglio and answers the object now in its place.
    veskOBJ* comando(int codice, veskOBJ* bersaglio)
    {
        Componente* padre = bersaglio->padre();
        const int indice = indiceInPadre(bersaglio);
        EXPECT_TRUE(pannello->eseguiComando(codice, bersaglio)) << codice;
        return qobject_cast<veskOBJ*>(padre->figlio(indice));
    }

    // Puts an operand of fixed value in place of vecchio.
    ValoreFisso* fisso(veskOBJ* vecchio, const Valore& v)
    {
        auto* nuovo = new ValoreFisso(&pagina, v);
        sostituisci(vecchio, nuovo);
        return nuovo;
    }

    Valore valoreDi(veskOBJ* o, listaParametri* parametri = nullptr)
    {
        Valore v;
        o->valore(parametri, v);
        return v;
    }

    veskOBJ* espressione() const { return pannello->oggettoMat(); }

    void svuotaPannello()
    {
        while (!pannello->figli().isEmpty())
            delete pannello->figli().first();
    }
};

// The texts of every leaf in display order: "(0.0 + 0.0) 0.0".
inline QString testoDelleFoglie(const Componente* c)
{
    if (c->figli().isEmpty()) {
        auto* t = qobject_cast<const Testo*>(c);
        return t ? t->s() : QString();
    }
    QString testo;
    for (const Componente* f : c->figli())
        testo += testoDelleFoglie(f);
    return testo;
}

// Gives the numbers of a tree the texts in leaf order.
inline void assegnaNumeri(Componente* c, QStringList& testi)
{
    if (auto* n = qobject_cast<numero*>(c); n && !testi.isEmpty()) {
        n->setS(testi.takeFirst());
        return;
    }
    const auto figli = c->figli();
    for (Componente* f : figli)
        assegnaNumeri(f, testi);
}
