#include "model/TPannelloEsterno.h"
#include "model/Testo.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The page's list of its components stays in creation order through any pattern of
// destruction, including the reclaiming of the places that destroyed components leave.
TEST(RegistroComponenti, CreationOrderSurvivesDestructionInAnyOrder)
{
    struct Caso {
        const char* nome;
        bool (*distruggi)(int i);
    } casi[] = {
        { "every other", [](int i) { return i % 2 == 0; } },
        { "all but every tenth", [](int i) { return i % 10 != 3; } },
        { "the first half", [](int i) { return i < 150; } },
        { "the last half", [](int i) { return i >= 150; } },
        { "none", [](int) { return false; } },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TPannelloEsterno pagina;
        std::vector<Testo*> creati;
        for (int i = 0; i < 300; ++i)
            creati.push_back(new Testo(&pagina));
        QList<Componente*> attesi;
        for (int i = 0; i < 300; ++i) {
            if (caso.distruggi(i))
                delete creati[size_t(i)];
            else
                attesi.append(creati[size_t(i)]);
        }
        EXPECT_EQ(pagina.componenti(), attesi);
        EXPECT_EQ(pagina.numeroComponenti(), attesi.size());

        // Made after the gaps, a component comes last.
        auto* nuovo = new Testo(&pagina);
        attesi.append(nuovo);
        EXPECT_EQ(pagina.componenti(), attesi);

        QPointer<Testo> guardia(nuovo);
        pagina.svuota();
        EXPECT_TRUE(guardia.isNull());
        EXPECT_EQ(pagina.numeroComponenti(), 0);
        EXPECT_TRUE(pagina.componenti().isEmpty());
    }
}

} // namespace
