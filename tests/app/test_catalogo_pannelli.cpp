#include "app/NomiComandi.h"
#include "app/TPopUpMenu_1.h"
#include "formulas/EquazioneComposta.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/formula.h"
#include "mechanics/TleggeMoto.h"
#include "model/BarraComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"
#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "stream/Documento.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

// A kind that exists only here: what a new kind of panel brings is its class and one line.
class pannelloDiProva : public VeskPanel {
    Q_OBJECT
public:
    Q_INVOKABLE explicit pannelloDiProva(TPannelloEsterno* owner)
        : VeskPanel(owner)
    {
    }
};

namespace {

constexpr int comandoDiProva = 990;
constexpr int voceDiProva = 17;

// Registers the kind for one test and takes it out again, so that no other test sees it.
struct TipoDiProva {
    TipoDiProva()
    {
        CatalogoPannelli::registra<pannelloDiProva>({ .comando = comandoDiProva,
                                                      .nomeComando = QStringLiteral("nuovo pannello di prova"),
                                                      .postoNellaBarra = 6,
                                                      .voceMenu = voceDiProva,
                                                      .didascalia = QStringLiteral("&Pannello di prova") });
    }
    ~TipoDiProva() { CatalogoPannelli::togli(&pannelloDiProva::staticMetaObject); }
};

class CatalogoPannelliTest : public ::testing::Test {
protected:
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = nullptr;

    void SetUp() override
    {
        nuovoDocumento(&pagina);
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        ASSERT_NE(insieme, nullptr);
    }

    QList<int> barraDellInsieme()
    {
        pagina.barraOggetti().svuotaBarra();
        insieme->inserisciComandi();
        QList<int> codici;
        for (const RComando& c : pagina.barraOggetti().comandi())
            codici << c.codice;
        return codici;
    }

    // A panel of the page with its standard children, in no computed set.
    template <class T>
    T* fuoriDaInsiemi()
    {
        auto* p = new T(&pagina);
        p->inizializza(&pagina, nullptr);
        return p;
    }

    static QStringList vociOggetti(const TPopUpMenu_1& menu)
    {
        QStringList voci;
        for (QMenu* sotto : menu.menu()->findChildren<QMenu*>()) {
            if (sotto->title() != QStringLiteral("&Oggetti"))
                continue;
            for (QAction* a : sotto->actions())
                voci << a->text();
        }
        return voci;
    }
};

const QList<int> barraStandard = { Comando::NuovaFormula, Comando::NuovaLeggeMoto, Comando::NuovoGrafico,
                                   Comando::NuovoBloccoFunzioni, Comando::NuovaProvaComp };
const QStringList oggettiStandard = { "&Insieme calcolato", "&Equazione", "&Grafico", "&Legge di Moto", "&Camma",
                                      "&Disegno 2D" };

TEST_F(CatalogoPannelliTest, ARegisteredKindIsOfferedEverywhereAndGoneOnceTakenOut)
{
    QWidget finestra;
    {
        TipoDiProva tipo;
        EXPECT_EQ(barraDellInsieme(), barraStandard + QList<int> { comandoDiProva });
        EXPECT_EQ(NomiComandi::nome(comandoDiProva), QStringLiteral("nuovo pannello di prova"));
        EXPECT_TRUE(RegistroClassi::conosce(QStringLiteral("pannelloDiProva"))) << "documents may hold it";

        // The set's command makes one beside the set, as a member.
        const int membri = insieme->numeroMembri();
        ASSERT_TRUE(insieme->eseguiComando(comandoDiProva, insieme));
        ASSERT_EQ(insieme->numeroMembri(), membri + 1);
        auto* dalComando = qobject_cast<pannelloDiProva*>(insieme->membro(membri));
        ASSERT_NE(dalComando, nullptr);
        EXPECT_EQ(dalComando->padre(), insieme->padre());

        // The context menu's entry makes one beside the clicked panel, outside any set.
        TPopUpMenu_1 menu(&pagina, &finestra);
        EXPECT_EQ(vociOggetti(menu), oggettiStandard + QStringList { "&Pannello di prova" });
        pagina.menuContestuale().pannello = insieme;
        menu.esegui(voceDiProva);
        auto* dalMenu = qobject_cast<pannelloDiProva*>(pagina.controlli().last());
        ASSERT_NE(dalMenu, nullptr);
        EXPECT_NE(dalMenu, dalComando);
        EXPECT_EQ(dalMenu->gruppo(), nullptr);

        EXPECT_NE(menu.creaInFondoAllaPagina(voceDiProva), nullptr) << "the menu bar's entry";
    }
    EXPECT_EQ(barraDellInsieme(), barraStandard);
    EXPECT_EQ(NomiComandi::nome(comandoDiProva), QStringLiteral("comando 990"));
    const int membri = insieme->numeroMembri();
    EXPECT_FALSE(insieme->eseguiComando(comandoDiProva, insieme));
    EXPECT_EQ(insieme->numeroMembri(), membri);
    TPopUpMenu_1 menu(&pagina, &finestra);
    EXPECT_EQ(vociOggetti(menu), oggettiStandard);
    EXPECT_EQ(menu.creaInFondoAllaPagina(voceDiProva), nullptr);
}

// Which panels a computed set takes when one is dropped on it, and what joins with them.
TEST_F(CatalogoPannelliTest, ASetTakesFormulasAndCompoundsWithTheirOutputsOnly)
{
    auto* libera = fuoriDaInsiemi<formula>();
    auto* composta = fuoriDaInsiemi<TleggeMoto>();
    auto* semplice = fuoriDaInsiemi<VeskPanel>();
    ASSERT_FALSE(composta->membriInterni().isEmpty()) << "a law has output lines";
    auto* uscita = qobject_cast<EquazioneOutput*>(composta->membriInterni().first());
    ASSERT_NE(uscita, nullptr);

    EXPECT_TRUE(insieme->trascinaSopra(libera, {}));
    EXPECT_TRUE(insieme->trascinaSopra(composta, {}));
    EXPECT_FALSE(insieme->trascinaSopra(uscita, {})) << "an output goes only with its compound";
    EXPECT_FALSE(insieme->trascinaSopra(semplice, {}));

    const int prima = insieme->numeroMembri();
    insieme->rilascia(composta, {});
    QList<VeskPanel*> aggiunti;
    for (int i = prima; i < insieme->numeroMembri(); ++i)
        aggiunti << insieme->membro(i);
    EXPECT_EQ(aggiunti, QList<VeskPanel*> { composta } + composta->membriInterni());
}

} // namespace

#include "test_catalogo_pannelli.moc"
