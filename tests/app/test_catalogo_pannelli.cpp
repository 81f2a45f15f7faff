/*
 * Tests for the panel catalogue: what one registration of a kind brings and what taking it out
 * removes. A registered kind gets a command on the computed set's bar with its name, a class that
 * documents may hold, an entry in the context menu's "&Oggetti" submenu and in the menu bar; togli
 * withdraws all of these. Other tests check which panels a computed set accepts when dropped on
 * it, the export entries a kind adds to the context menu with how the chosen file type reaches the
 * writer, and the cam's profile export to CSV or DXF.
 */
#include "CammaDiProva.h"
#include "DialoghiFinti.h"

#include "app/NomiComandi.h"
#include "app/TPopUpMenu_1.h"
#include "formulas/EquazioneComposta.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/formula.h"
#include "mechanics/TleggeMoto.h"
#include "model/BarraComandi.h"
#include "model/CatalogoPannelli.h"
#include "formulas/tabellaValori.h"
#include "model/CodiciComando.h"
#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "stream/Documento.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

// A kind that exists only here: what a new kind of panel brings is its class and one line.
class pannelloDiProva : public VeskPanel {
    Q_OBJECT
public:
    // Q_INVOKABLE on the constructor lets Qt's meta-object system build the class from its
    // staticMetaObject, given only the owning page.
    Q_INVOKABLE explicit pannelloDiProva(TPannelloEsterno* owner)
        : VeskPanel(owner)
    {
    }
};

namespace {

// The test's command code and menu entry share one value; both must stay clear of the codes of the
// real kinds.
constexpr int comandoDiProva = 990;
constexpr int voceDiProva = 990;

// Registers the kind for one test and takes it out again, so that no other test sees it.
struct TipoDiProva {
    TipoDiProva()
    {
        // The slot of 990 on the bar places the test command after all standard ones, which is
        // where the first test expects it.
        CatalogoPannelli::registra<pannelloDiProva>({ .comando = comandoDiProva,
                                                      .nomeComando = QStringLiteral("nuovo pannello di prova"),
                                                      .postoNellaBarra = 990,
                                                      .voceMenu = voceDiProva,
                                                      .didascalia = QStringLiteral("&Pannello di prova") });
    }
    // The kind is taken out by its meta-object, the same key registra was given through the
    // template.
    ~TipoDiProva() { CatalogoPannelli::togli(&pannelloDiProva::staticMetaObject); }
};

class CatalogoPannelliTest : public ::testing::Test {
protected:
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = nullptr;

    void SetUp() override
    {
        nuovoDocumento(&pagina);
        // A new document's first control is its computed set; the tests below work on it.
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        ASSERT_NE(insieme, nullptr);
    }

    QList<int> barraDellInsieme()
    {
        // Emptying first means only the set's own commands are read back.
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
        // Initialising with no group leaves the panel outside every computed set.
        p->inizializza(&pagina, nullptr);
        return p;
    }

    static QStringList vociOggetti(const TPopUpMenu_1& menu)
    {
        QStringList voci;
        // Only submenus titled "&Oggetti" are read, so the entries of other submenus don't count.
        for (QMenu* sotto : menu.menu()->findChildren<QMenu*>()) {
            if (sotto->title() != QStringLiteral("&Oggetti"))
                continue;
            for (QAction* a : sotto->actions())
                voci << a->text();
        }
        return voci;
    }
};

// The set's bar without any test kind, in the order the tests expect.
const QList<int> barraStandard = { Comando::NuovaFormula, Comando::NuovaLeggeMoto, Comando::NuovoGrafico,
                                   Comando::NuovoBloccoFunzioni, Comando::NuovaProvaComp,
                                   tabellaValori::comandoNuova };
const QStringList oggettiStandard = { "&Insieme calcolato", "&Equazione", "&Grafico", "&Legge di Moto", "&Camma",
                                      "&Disegno 2D", "&Tabella dei valori" };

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
        // The new panel is appended as the set's last member, at the index the old count gave.
        auto* dalComando = qobject_cast<pannelloDiProva*>(insieme->membro(membri));
        ASSERT_NE(dalComando, nullptr);
        // It shares the set's parent, so it stands beside the set and not inside it.
        EXPECT_EQ(dalComando->padre(), insieme->padre());

        // The context menu's entry makes one beside the clicked panel, outside any set.
        TPopUpMenu_1 menu(&pagina, &finestra);
        EXPECT_EQ(vociOggetti(menu), oggettiStandard + QStringList { "&Pannello di prova" });
        pagina.menuContestuale().pannello = insieme;
        // Choosing the entry with the set as the clicked panel puts the new panel last among the
        // page's controls.
        menu.esegui(voceDiProva);
        auto* dalMenu = qobject_cast<pannelloDiProva*>(pagina.controlli().last());
        ASSERT_NE(dalMenu, nullptr);
        EXPECT_NE(dalMenu, dalComando);
        // A panel made from the menu joins no set, unlike the one made by the set's command.
        EXPECT_EQ(dalMenu->gruppo(), nullptr);

        EXPECT_NE(menu.creaInFondoAllaPagina(voceDiProva), nullptr) << "the menu bar's entry";
    }
    EXPECT_EQ(barraDellInsieme(), barraStandard);
    // Once the kind is out its code has no name, and the generic "comando" text takes its place.
    EXPECT_EQ(NomiComandi::nome(comandoDiProva), QStringLiteral("comando 990"));
    const int membri = insieme->numeroMembri();
    // The set refuses the command and adds no member.
    EXPECT_FALSE(insieme->eseguiComando(comandoDiProva, insieme));
    EXPECT_EQ(insieme->numeroMembri(), membri);
    TPopUpMenu_1 menu(&pagina, &finestra);
    EXPECT_EQ(vociOggetti(menu), oggettiStandard);
    // The menu bar's entry builds nothing either.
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
    // An output line is refused on its own even though its compound is accepted.
    EXPECT_FALSE(insieme->trascinaSopra(uscita, {})) << "an output goes only with its compound";
    // A plain panel is neither a formula nor a compound, so the set refuses it.
    EXPECT_FALSE(insieme->trascinaSopra(semplice, {}));

    const int prima = insieme->numeroMembri();
    insieme->rilascia(composta, {});
    QList<VeskPanel*> aggiunti;
    for (int i = prima; i < insieme->numeroMembri(); ++i)
        aggiunti << insieme->membro(i);
    // The compound joins first and its output lines follow in their own order.
    EXPECT_EQ(aggiunti, QList<VeskPanel*> { composta } + composta->membriInterni());
}

} // namespace

// A kind's own entries of the context menu come from its registration: shown for its panels
// (and for a line inside one), not for others, each asking for a file and writing it in the
// type chosen.
TEST_F(CatalogoPannelliTest, AKindsExportEntriesAppearOnItsPanelsAndWriteTheChosenType)
{
    QList<std::pair<QString, int>> scritti;
    // This registration gives only an export entry; its writer records each path and filter index
    // and returns an error text for filter 1, an empty text meaning success.
    CatalogoPannelli::registra<pannelloDiProva>(
        { .esportazioni = { { QStringLiteral("Esporta &prova…"),
                              { QStringLiteral("Testo (*.txt)"), QStringLiteral("Dati (*.dat)") },
                              [&scritti](VeskPanel*, const QString& percorso, int filtro) {
                                  scritti.append({ percorso, filtro });
                                  return filtro == 1 ? QStringLiteral("disco pieno") : QString();
                              } } } });
    // The kind is taken out at the end of the test, so no other test sees this registration.
    struct Togli {
        ~Togli() { CatalogoPannelli::togli(&pannelloDiProva::staticMetaObject); }
    } togli;
    QWidget finestra;
    TPopUpMenu_1 menu(&pagina, &finestra);
    DialoghiFinti dialoghi;
    menu.impostaDialoghi(&dialoghi);
    // Opens the context menu as if clicked on the given panel, hides it at once, and returns the
    // texts of the entries that the panel's kind added.
    auto apriSu = [&](VeskPanel* pannello) {
        pagina.menuContestuale().pannello = pannello;
        menu.apri(QPoint());
        menu.menu()->hide();
        QStringList voci;
        for (QAction* a : menu.vociDelTipo())
            voci << a->text();
        return voci;
    };
    auto* prova = fuoriDaInsiemi<pannelloDiProva>();
    EXPECT_EQ(apriSu(prova), QStringList { "Esporta &prova…" });
    // Right after the panel's own entries.
    const QList<QAction*> tutte = menu.menu()->actions();
    // The kind's entries come directly after the entry that deletes the panel.
    EXPECT_EQ(tutte.indexOf(menu.vociDelTipo().first()), tutte.indexOf(menu.voce(TPopUpMenu_1::EliminaPannello)) + 1);
    EXPECT_TRUE(apriSu(fuoriDaInsiemi<formula>()).isEmpty());
    // Opening on a panel of another kind removes the entries added for the previous one.
    EXPECT_TRUE(menu.vociDelTipo().isEmpty()) << "the previous panel's entries are gone";

    EXPECT_EQ(apriSu(prova).size(), 1);
    // Three answers queued for the save dialog, one per export below; the empty third one is a
    // cancelled dialog.
    dialoghi.fileDaSalvare = { QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.DAT"), QString() };
    // Triggering the entry and calling esporta directly take the same path, each using the next
    // queued answer.
    menu.vociDelTipo().first()->trigger();
    menu.esporta(prova, 0);
    menu.esporta(prova, 0);
    // The kind's filters reach the dialog joined with ";;", the form Qt's file dialogs take.
    EXPECT_EQ(dialoghi.filtri.first(), QStringLiteral("Testo (*.txt);;Dati (*.dat)"));
    EXPECT_EQ(scritti, (QList<std::pair<QString, int>> { { "/tmp/a.txt", 0 }, { "/tmp/b.DAT", 1 } }))
        << "a cancelled dialog writes nothing";
    // The writer's error text for the second file is shown to the user.
    EXPECT_EQ(dialoghi.errori, QStringList { "disco pieno" });
}

TEST(MenuCamma, ExportsTheProfileAsCsvOrDxfByTheChosenType)
{
    CammaDiProva foglio;
    QWidget finestra;
    TPopUpMenu_1 menu(&foglio.pagina, &finestra);
    DialoghiFinti dialoghi;
    menu.impostaDialoghi(&dialoghi);
    // Clicked on one of its output lines.
    foglio.pagina.menuContestuale().pannello = foglio.camma->output(1);
    menu.apri(QPoint());
    menu.menu()->hide();
    ASSERT_EQ(menu.vociDelTipo().size(), 1);
    EXPECT_EQ(menu.vociDelTipo().first()->text(), QStringLiteral("Esporta &profilo…"));

    QTemporaryDir cartella;
    const QString csv = cartella.filePath(QStringLiteral("profilo.csv"));
    const QString dxf = cartella.filePath(QStringLiteral("profilo.dxf"));
    // The two triggers take these answers in turn, one for each file type.
    dialoghi.fileDaSalvare = { csv, dxf };
    menu.vociDelTipo().first()->trigger();
    menu.vociDelTipo().first()->trigger();
    EXPECT_TRUE(dialoghi.errori.isEmpty()) << dialoghi.errori.join(u'\n').toStdString();
    QFile testo(csv);
    ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = testo.readAll().trimmed().split('\n');
    // A header line followed by 3600 data lines.
    EXPECT_EQ(righe.size(), 3601);
    EXPECT_TRUE(righe.first().startsWith("theta,x,y,"));
    QFile disegno(dxf);
    ASSERT_TRUE(disegno.open(QIODevice::ReadOnly));
    const QByteArray dati = disegno.readAll();
    EXPECT_TRUE(dati.contains("LWPOLYLINE"));
    EXPECT_TRUE(dati.contains("PROFILO"));

    // Without its law the cam has no profile: the reason is shown and no file is written.
    foglio.camma->setLeggeDiMoto(nullptr);
    const QString vuoto = cartella.filePath(QStringLiteral("vuoto.csv"));
    dialoghi.fileDaSalvare = { vuoto };
    // The export is asked for on the cam itself, with its law of motion removed just above.
    menu.esporta(foglio.camma, 0);
    ASSERT_EQ(dialoghi.errori.size(), 1);
    EXPECT_TRUE(dialoghi.errori.first().contains(QStringLiteral("profilo")));
    // No file is created when the profile can't be built.
    EXPECT_FALSE(QFile::exists(vuoto));
}

#include "test_catalogo_pannelli.moc"
