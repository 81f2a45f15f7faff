/*
 * Tests panels on a page served by a windowless host. It covers value caching and recomputation,
 * key translation and routing, and mouse pointing and selection filling the command bar. It also
 * covers parenting and set membership, cleanup when a panel is destroyed, extra data through an
 * in-memory stream, painting, and the page's automatic names, which ignore case. Contatore counts
 * its calculations so caching shows in the value read, and Registratore records the texts it gets
 * and adds chosen commands when selected. The destructor detaches the host first, because host is
 * declared after pagina and so is destroyed before it.
 */
#include "FlussoInMemoria.h"

#include "model/BarraComandi.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/veskOBJ.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "platform/StileTesto.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A panel whose calculation counts how often it ran and answers the count.
class Contatore : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
    int calcoli = 0;
    // Each run increments calcoli and answers it as a 32-bit integer, so the value read tells how
    // many times the calculation ran.
    void funzioneDiCalcolo(listaParametri*, Valore& risultato) override { risultato = Valore(qint32(++calcoli)); }
};

// An object that records the texts it receives and can be picked.
class Registratore : public veskOBJ {
public:
    using veskOBJ::veskOBJ;
    QStringList ricevuti;
    // One command per entry, added in order with duplicates kept, so tests can check how the bar
    // merges them.
    QList<int> comandi = { 1 };
    bool selezionabile() const override { return true; }
    void tasto(const QString& t) override { ricevuti << t; }
    void inserisciComandi() override
    {
        for (int c : comandi)
            owner()->barraOggetti().aggiungiComando(c, this);
    }
};

struct Pagina : ::testing::Test {
    TPannelloEsterno pagina;
    HostSenzaFinestra host;
    Pagina() { pagina.impostaHost(&host); }
    ~Pagina() override { pagina.impostaHost(nullptr); }
};

TEST_F(Pagina, ValueIsCachedWithoutParametersAndRecomputedWithThem)
{
    auto* p = VeskPanel::creaFiglio<Contatore>(&pagina, &pagina, nullptr);
    Valore v;
    // Two reads without parameters run the calculation only once, so the value stays 1.
    p->valore(nullptr, v);
    p->valore(nullptr, v);
    EXPECT_EQ(v.intero(), 1);

    // Marking the value to recompute empties the cache, so the next read runs the calculation
    // again and gives 2.
    segnaModifica(p, valoreDaRicalcolare);
    EXPECT_TRUE(p->cache().isVuoto());
    p->valore(nullptr, v);
    EXPECT_EQ(v.intero(), 2);

    // Once the panel has a parameter, every read recomputes, so two more reads take the count from
    // 2 to 4.
    p->parametri().aggiungi(parametroAttuale {});
    p->valore(nullptr, v);
    p->valore(nullptr, v);
    EXPECT_EQ(v.intero(), 4);
}

TEST_F(Pagina, KeyTranslation)
{
    struct Caso {
        int tasto;
        const char* testo;
    } casi[] = {
        { 96, "0" }, { 103, "7" }, { 105, "9" }, { 107, "+" }, { 187, "+" }, { 109, "-" }, { 189, "-" },
        { 110, "." }, { 190, "." }, { 65, "A" }, { 49, "1" }, { 106, "j" }, { 114, "" },
    };
    // Each code alone maps to a fixed text; 114 gives an empty one.
    for (const Caso& c : casi)
        EXPECT_EQ(VeskPanel::testoDelTasto(c.tasto), QString::fromLatin1(c.testo)) << c.tasto;

    // With the typed text at hand, a letter comes out as typed; the text of any other key,
    // or one that is not the key's letter, changes nothing.
    struct ConTesto {
        int tasto;
        const char* digitato;
        const char* testo;
    } digitati[] = {
        { 65, "a", "a" }, { 65, "A", "A" }, { 90, "z", "z" }, { 65, "b", "A" }, { 65, "ab", "A" },
        { 110, ",", "." }, { 190, ",", "." }, { 49, "!", "1" }, { 114, "x", "" },
    };
    for (const ConTesto& c : digitati)
        EXPECT_EQ(VeskPanel::testoDelTasto(c.tasto, QString::fromLatin1(c.digitato)), QString::fromLatin1(c.testo))
            << c.tasto << " " << c.digitato;
}

TEST_F(Pagina, KeysReachTheActiveObjectOfThisPanelOnly)
{
    auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    auto* altro = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    auto* o = veskOBJ::creaFiglio<Registratore>(&pagina, p);
    int modifiche = 0;
    QObject::connect(&pagina, &TPannelloEsterno::modificataDallUtente, [&] { ++modifiche; });

    // o belongs to p, so only keys released on p reach it. All three releases count as changes,
    // including the one on altro, which delivers nothing.
    pagina.impostaOggettoAttivo(o);
    p->tastoRilasciato(65);
    p->tastoRilasciato(13);  // Enter does nothing but count as a change
    altro->tastoRilasciato(66);
    EXPECT_EQ(o->ricevuti, QStringList { QStringLiteral("A") });
    EXPECT_EQ(modifiche, 3);
}

TEST_F(Pagina, F3MovesTheSelectionUpUntilThePanel)
{
    auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    auto* somma = veskOBJ::creaFiglio<Registratore>(&pagina, p);
    auto* numero = veskOBJ::creaFiglio<Registratore>(&pagina, somma);
    pagina.impostaOggettoAttivo(numero);

    // The first press makes the padre active and the context menu target, and delivers an empty
    // text to it rather than to numero.
    p->tastoRilasciato(114);
    EXPECT_EQ(pagina.oggettoAttivo(), somma);
    EXPECT_EQ(pagina.menuContestuale().bersaglio, somma);
    EXPECT_EQ(somma->ricevuti, QStringList { QString() });
    EXPECT_TRUE(numero->ricevuti.isEmpty());

    p->tastoRilasciato(114);  // the padre is the panel: the selection stays
    EXPECT_EQ(pagina.oggettoAttivo(), somma);
    // The second press still delivers a text to somma, which has now received two.
    EXPECT_EQ(somma->ricevuti.size(), 2);
}

TEST_F(Pagina, MouseMovePointsAndMouseUpSelectsAndFillsTheBar)
{
    auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    auto* o = veskOBJ::creaFiglio<Registratore>(&pagina, p);
    // The bar keeps one entry per code in first-seen order, so 109, 113, 109 ends as two commands.
    o->comandi = { 109, 113, 109 };
    o->sposta(5, 5);
    o->impostaLarghezza(10);
    o->impostaAltezza(10);

    // Pressing the button only prepares a drag and records the panel in the context menu;
    // selection waits for the release.
    p->mouseGiu(Qt::LeftButton, { 6, 6 });
    EXPECT_EQ(host.trascinamentoPreparato, p);
    EXPECT_EQ(pagina.menuContestuale().pannello, p);

    // Outside every object the panel itself is pointed.
    p->mouseMosso({ 40, 40 });
    EXPECT_EQ(pagina.oggettoPuntato(), p);
    const int richieste = host.richiesteRidisegno;
    // Moving onto o changes the pointed object and asks the host to repaint.
    p->mouseMosso({ 6, 6 });
    EXPECT_EQ(pagina.oggettoPuntato(), o);
    EXPECT_GT(host.richiesteRidisegno, richieste);
    EXPECT_TRUE(host.ultimaCancella);  // the old item (the panel) is repainted last, erasing

    // Releasing on o selects it, gives the panel the focus and fills the bar from o's commands.
    p->mouseSu(Qt::LeftButton, { 6, 6 });
    EXPECT_EQ(pagina.oggettoAttivo(), o);
    EXPECT_EQ(host.conFuoco, p);
    EXPECT_EQ(pagina.menuContestuale().bersaglio, o);
    ASSERT_EQ(pagina.barraOggetti().comandi().size(), 2);
    EXPECT_EQ(pagina.barraOggetti().comandi().at(0).codice, 109);
    EXPECT_EQ(pagina.barraOggetti().comandi().at(1).codice, 113);

    // Releasing on empty space selects the panel and empties the bar.
    p->mouseMosso({ 40, 40 });
    p->mouseSu(Qt::LeftButton, { 40, 40 });
    EXPECT_EQ(pagina.oggettoAttivo(), p);
    EXPECT_TRUE(pagina.barraOggetti().comandi().isEmpty());
}

TEST_F(Pagina, SetPadreFollowsTheLogicalParentVisuallyAndInheritsTheSet)
{
    auto* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    auto* esterno = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    auto* espressione = veskOBJ::creaFiglio<veskOBJ>(&pagina, esterno);
    // A panel created under an object is shown inside the outer panel and appended to the object's
    // children, but it has no set.
    auto* incorporato = VeskPanel::creaFiglio<VeskPanel>(&pagina, espressione, nullptr);

    EXPECT_EQ(esterno->genitoreVisivo(), &pagina);
    EXPECT_TRUE(pagina.controlli().contains(esterno));
    EXPECT_EQ(esterno->gruppo(), insieme);
    EXPECT_EQ(insieme->indiceMembro(esterno), 0);
    EXPECT_EQ(incorporato->genitoreVisivo(), esterno);
    EXPECT_EQ(espressione->figli().last(), incorporato);
    // creaFiglio's own set (none) overrides the one inherited from the padre
    EXPECT_EQ(incorporato->gruppo(), nullptr);

    // SetPadre moves it from the expression's children to the end of esterno's, and it now takes
    // esterno's set.
    incorporato->SetPadre(esterno);
    EXPECT_FALSE(espressione->figli().contains(incorporato));
    EXPECT_EQ(esterno->figli().last(), incorporato);
    EXPECT_EQ(incorporato->gruppo(), insieme);
}

TEST_F(Pagina, DestroyingAPanelMarksItsReadersAndLeavesNoReference)
{
    auto* insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    auto* letto = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    auto* lettore = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
    auto* figlio = VeskPanel::creaFiglio<VeskPanel>(&pagina, letto, nullptr);
    auto* oggetto = veskOBJ::creaFiglio<veskOBJ>(&pagina, letto);
    QPointer<VeskPanel> guardiaFiglio(figlio);
    // Links both ways so that deleting letto must update lettore's list of precedents as well as
    // flag it.
    letto->aggiungiDipendente(lettore);
    lettore->aggiungiPrecedente(letto);
    lettore->setOggettoMat(oggetto);
    pagina.impostaOggettoAttivo(letto);
    pagina.menuContestuale().pannello = letto;
    // Clearing lettore's flags first makes the later valoreDaRicalcolare check depend on the
    // deletion alone.
    lettore->togliModifiche(tutteLeModifiche);

    // After the deletion, the reader must recompute and the set must update its relations and drop
    // to one member. The page keeps no null control or active panel, the context menu forgets
    // letto, figlio is deleted with it, and lettore's precedent slot remains but holds null.
    delete letto;
    EXPECT_TRUE(lettore->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(insieme->haModifica(relazioniDaAggiornare));
    EXPECT_EQ(insieme->numeroMembri(), 1);
    EXPECT_FALSE(pagina.controlli().contains(static_cast<Controllo*>(nullptr)));
    EXPECT_EQ(pagina.oggettoAttivo(), nullptr);
    EXPECT_EQ(pagina.menuContestuale().pannello, nullptr);
    EXPECT_TRUE(guardiaFiglio.isNull());
    EXPECT_EQ(lettore->precedenti().first(), nullptr);
    // The panel's objects stay with the document and no longer see a padre.
    EXPECT_EQ(oggetto->padre(), nullptr);
    EXPECT_EQ(oggetto->contenitore(), nullptr);
}

TEST_F(Pagina, CustomDataRoundTripRestoresPadreDescriptionStyleAndPosition)
{
    auto* a = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    auto* b = VeskPanel::creaFiglio<VeskPanel>(&pagina, a, nullptr);
    auto* c = VeskPanel::creaFiglio<VeskPanel>(&pagina, a, nullptr);
    c->setDescrizione(QStringLiteral("lato"));
    c->SetStile(tabellaStili::voce(Stile::OrizzCentrPannello));

    FlussoInMemoria flusso;
    // a and c write into one stream in that order, so reading must consume it in the same order,
    // a2 before c2.
    a->scriviAltre(flusso);
    c->scriviAltre(flusso);
    EXPECT_EQ(flusso.valori.at(0).toString(), QStringLiteral("ywpFFKwexOJWszg"));
    EXPECT_EQ(flusso.valori.at(4).toString(), a->Name());
    EXPECT_EQ(flusso.valori.at(7).toInt(), 1);

    // Read into fresh panels: the second one must come back as the first child.
    TPannelloEsterno copia;
    auto* a2 = new VeskPanel(&copia);
    // a2 takes a's name before reading, so the padre name stored for c can resolve to it in the
    // copy.
    a2->setName(a->Name());
    auto* b2 = new VeskPanel(&copia);
    auto* c2 = new VeskPanel(&copia);
    a2->leggiAltre(flusso);
    c2->leggiAltre(flusso);
    FlussoInMemoria perB;
    // b is written to its own stream and read after c2, so b2 is attached after c2; Loaded must
    // use the stored positions to put it back first.
    b->scriviAltre(perB);
    b2->leggiAltre(perB);
    a2->Loaded();

    EXPECT_EQ(a2->padre(), &copia);
    EXPECT_EQ(c2->descrizione(), QStringLiteral("lato"));
    EXPECT_EQ(c2->indiceStile(), 24);
    EXPECT_EQ(a2->figli(), (QList<Componente*> { b2, c2 }));
}

TEST_F(Pagina, UnknownPadreNameGivesNoPadreAndBadStyleIsAnError)
{
    auto* p = new VeskPanel(&pagina);
    FlussoInMemoria flusso;
    // Four values naming a padre that is not on the page: reading succeeds and leaves the panel
    // with no padre.
    flusso.valori = { QStringLiteral("nessuno"), QString(), 0, 3 };
    p->leggiAltre(flusso);
    EXPECT_EQ(p->padre(), nullptr);

    FlussoInMemoria cattivo;
    // A style value of 29 makes leggiAltre throw ErroreStream instead of applying it.
    cattivo.valori = { QString(), QString(), 29, 0 };
    EXPECT_THROW(p->leggiAltre(cattivo), ErroreStream);
}

TEST_F(Pagina, PaintDrawsObjectsClearsMarksAndFramesThePointedPanel)
{
    auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, nullptr);
    p->setWidth(40);
    p->setHeight(20);
    auto* o = veskOBJ::creaFiglio<veskOBJ>(&pagina, p);

    QImage immagine(40, 20, QImage::Format_RGB32);
    QPainter painter(&immagine);
    Canvas canvas(&painter);
    pagina.impostaOggettoPuntato(p);
    p->Paint(canvas);
    // The painter is ended so the drawing is complete before pixels are read.
    painter.end();

    // Painting clears the redraw marks of the objects and both the redraw and in-drawing marks of
    // the panel.
    EXPECT_FALSE(o->haModifica(daRidisegnare));
    EXPECT_FALSE(p->haModifica(daRidisegnare | inDisegno));
    EXPECT_EQ(QColor(immagine.pixel(0, 10)), QColor(Qt::black));    // the frame
    EXPECT_EQ(QColor(immagine.pixel(20, 10)), QColor(Qt::white));   // the background
}

TEST_F(Pagina, AutomaticNamesAreFreeIgnoringCaseAndUseYWhileLoading)
{
    auto* occupato = new veskOBJ(&pagina);
    // X0 is taken before any automatic name, and names compare ignoring case, so the first
    // automatic name is x1.
    ASSERT_TRUE(occupato->setName(QStringLiteral("X0")));
    auto* a = veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr);
    auto* b = veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr);
    EXPECT_EQ(a->Name(), QStringLiteral("x1"));
    EXPECT_EQ(b->Name(), QStringLiteral("x2"));

    delete occupato;  // a freed number is handed out again
    EXPECT_EQ(veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr)->Name(), QStringLiteral("x0"));
    EXPECT_EQ(veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr)->Name(), QStringLiteral("x3"));

    // While loading, automatic names use the prefix y.
    pagina.impostaCaricamentoInCorso(true);
    EXPECT_EQ(veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr)->Name(), QStringLiteral("y0"));
    pagina.impostaCaricamentoInCorso(false);

    // X1 is refused because x1 exists, and looking up X2 finds b, whose name was x2.
    EXPECT_FALSE(b->setName(QStringLiteral("X1")));
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("X2")), b);
}

TEST_F(Pagina, NamesOfEveryShapeAreFoundIgnoringCaseAndFreedWithTheirComponent)
{
    // Prefix and number, a number with a leading zero, one too large for a table by number,
    // digits alone, a prefix ending in digits, no digits, letters outside ASCII.
    const QStringList nomi { "x7", "x07", "x99999999999", "123", "a1b2", "Alfa", "Ü3", "y0" };
    QList<veskOBJ*> fatti;
    for (const QString& nome : nomi) {
        fatti << new veskOBJ(&pagina);
        ASSERT_TRUE(fatti.last()->setName(nome)) << nome.toStdString();
    }
    for (int i = 0; i < nomi.size(); ++i) {
        // Each shape must be found under its exact and upper-case spelling.
        EXPECT_EQ(pagina.cercaComponente(nomi.at(i)), fatti.at(i)) << nomi.at(i).toStdString();
        EXPECT_EQ(pagina.cercaComponente(nomi.at(i).toUpper()), fatti.at(i)) << nomi.at(i).toStdString();
        // A temporary object must fail to take the upper-case name because it is taken when case
        // is ignored.
        EXPECT_FALSE(veskOBJ(&pagina).setName(nomi.at(i).toUpper())) << nomi.at(i).toStdString();
    }
    // Neighbours of x7 and a different prefix must not match any name.
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("x8")), nullptr);
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("x6")), nullptr);
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("z7")), nullptr);

    for (int i = 0; i < nomi.size(); ++i) {
        // Deleting each object frees its name at once, and a new object can take it and be found.
        delete fatti.at(i);
        EXPECT_EQ(pagina.cercaComponente(nomi.at(i)), nullptr) << nomi.at(i).toStdString();
        auto* nuovo = new veskOBJ(&pagina);
        EXPECT_TRUE(nuovo->setName(nomi.at(i))) << nomi.at(i).toStdString();
        EXPECT_EQ(pagina.cercaComponente(nomi.at(i)), nuovo);
    }
}

TEST_F(Pagina, ANumberFarAheadOfTheOthersIsFoundBeforeAndAfterTheOthersReachIt)
{
    // Far enough ahead of a page without names to be kept apart from the numbers in order.
    auto* avanti = new veskOBJ(&pagina);
    // x3000 is named on an empty page, before any lower number; then every number from 0 to 3100
    // except 3000 is taken, so the others reach it from below.
    ASSERT_TRUE(avanti->setName(QStringLiteral("x3000")));
    for (int i = 0; i <= 3100; ++i) {
        if (i != 3000) {
            ASSERT_TRUE((new veskOBJ(&pagina))->setName(QStringLiteral("x%1").arg(i))) << i;
        }
    }
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("X3000")), avanti);
    EXPECT_FALSE((new veskOBJ(&pagina))->setName(QStringLiteral("x3000")));
    // With 0 to 3100 all taken, the first free name is x3101.
    EXPECT_EQ(pagina.primoNomeLibero(QStringLiteral("x")), QStringLiteral("x3101"));

    delete avanti;
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("x3000")), nullptr);
    // Deleting x3000 makes it the first free name.
    EXPECT_EQ(pagina.primoNomeLibero(QStringLiteral("x")), QStringLiteral("x3000"));
    auto* dopo = new veskOBJ(&pagina);
    ASSERT_TRUE(dopo->setName(QStringLiteral("x3000")));
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("x3000")), dopo);
    // Once x3000 is taken again, the first free name goes back to x3101.
    EXPECT_EQ(pagina.primoNomeLibero(QStringLiteral("x")), QStringLiteral("x3101"));
}

TEST_F(Pagina, AutomaticNamesFillTheLowestHoleFirstWhateverTheOrderTheyOpened)
{
    QList<veskOBJ*> fatti;
    for (int i = 0; i < 10; ++i)
        fatti << veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr);
    ASSERT_EQ(fatti.at(9)->Name(), QStringLiteral("x9"));

    // Deletions in the order 7, 2, 5 open holes in no sorted order.
    delete fatti.at(7);
    delete fatti.at(2);
    delete fatti.at(5);
    ASSERT_TRUE(fatti.at(3)->setName(QStringLiteral("tre")));  // a rename frees its number too
    // x9 takes X2: this frees 9 and fills 2, leaving the holes 3, 5, 7 and 9.
    ASSERT_TRUE(fatti.at(9)->setName(QStringLiteral("X2")));   // and takes one that was free

    QStringList dati;
    for (int i = 0; i < 4; ++i)
        dati << veskOBJ::creaFiglio<veskOBJ>(&pagina, nullptr)->Name();
    // Holes are handed out lowest first, whatever order they opened in.
    EXPECT_EQ(dati, (QStringList { "x3", "x5", "x7", "x9" }));

    // A name handed out but never taken is still the first free one.
    EXPECT_EQ(pagina.primoNomeLibero(QStringLiteral("x")), QStringLiteral("x10"));
    // primoNomeLibero reserves nothing, so asking twice answers x10 both times.
    EXPECT_EQ(pagina.primoNomeLibero(QStringLiteral("x")), QStringLiteral("x10"));
    delete fatti.at(0);
    // Deleting x0 makes x0 the lowest free name.
    EXPECT_EQ(pagina.primoNomeLibero(QStringLiteral("x")), QStringLiteral("x0"));
}

} // namespace
