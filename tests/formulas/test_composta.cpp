/*
 * Tests compound equations: panels with a header, input lines, a table and several output lines
 * that one calculation fills together. provaContata wraps the sample compound to count its
 * calculations and the text edits it receives. compostaFissa returns a value the test picks, to
 * show how outputs read elements of it. Tests build compounds in the fixture's set, edit inputs by
 * setS or simulated typing, and run a page cycle before checking results, commands, drawing,
 * titles and written documents. They also check that reading a document back recalculates the same
 * values.
 */
#include "FoglioDiLavoro.h"
#include "TestiDelleFoglie.h"

#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/listaOBJInput.h"
#include "formulas/provaComp.h"
#include "model/BarraComandi.h"
#include "model/CodiciComando.h"
#include "model/EchoDebug.h"
#include "model/SegnaModifica.h"
#include "model/MappaDisegno.h"
#include "model/TDescrizione.h"
#include "model/simbolo.h"
#include "platform/EditorSenzaFinestra.h"
#include "stream/ScrittoreDocumento.h"
#include "model/StatoModifica.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace {

// The sample, counting its calculations and the edits it is told about.
class provaContata : public provaComp {
public:
    using provaComp::provaComp;
    // Raised once for each run of the compound's calculation, which tells one calculation for all
    // outputs apart from one per output.
    int calcoli = 0;
    QStringList modifiche;
    // Counts, then calculates as the sample does, so results match those of provaComp.
    void funzioneDiCalcolo(listaParametri* parametri, Valore& risultato) override
    {
        ++calcoli;
        provaComp::funzioneDiCalcolo(parametri, risultato);
    }
    // Records each text before passing it on, so the list keeps the order of edits and includes
    // those made by setS.
    void testoModificato(veskOBJ* oggetto, const QString& testo) override
    {
        modifiche << testo;
        provaComp::testoModificato(oggetto, testo);
    }
};

// Three outputs over a value the test chooses.
class compostaFissa : public EquazioneComposta {
public:
    using EquazioneComposta::EquazioneComposta;
    // Set by each case before the compound is marked for recalculation.
    Valore valoreFisso;
    void inserisciFigliStd() override
    {
        EquazioneComposta::inserisciFigliStd();
        // Adds three outputs, p, q and r, after the standard children, so results lists three
        // texts.
        for (const char* n : { "p", "q", "r" })
            aggiungiOutput(QString::fromLatin1(n), QString());
    }
    // Ignores the inputs; the result is whatever valoreFisso holds.
    void funzioneDiCalcolo(listaParametri*, Valore& risultato) override { risultato = valoreFisso; }
};

struct Composte : ::testing::Test, FoglioDiLavoro {
    // The sample is made a child of the page and a member of the fixture's set.
    provaContata* nuovaProva() { return VeskPanel::creaFiglio<provaContata>(&pagina, &pagina, insieme); }

    static numero* numeroDi(OBJInput* riga) { return qobject_cast<numero*>(riga->espressione()); }

    // The results of all outputs, in output order.
    static QStringList risultati(const EquazioneComposta* c)
    {
        QStringList testi;
        for (int i = 0; i < c->numeroOutput(); ++i)
            testi << risultato(c->output(i));
        return testi;
    }

    // The user selects the text, types and presses Enter; the next page cycle stores it.
    void scrivi(Testo* t, const QString& testo)
    {
        pagina.impostaOggettoAttivo(t);
        // The first character goes through the text's key handler, which opens the editor found
        // below. The whole text is then written, and Enter is pressed.
        t->tasto(testo.left(1));
        auto* editor = dynamic_cast<EditorSenzaFinestra*>(StatoModifica::trova(&pagina)->editorAperto());
        ASSERT_NE(editor, nullptr);
        editor->scrivi(testo);
        editor->premiTasto(true);
        // The edit only reaches the stored text with the next page cycle.
        ciclo();
    }

    // x = 2, y = 3, z = 4, table cell 5.
    provaContata* provaCompilata()
    {
        provaContata* p = nuovaProva();
        numeroDi(p->input(1))->setS(QStringLiteral("2"));
        numeroDi(p->input(2))->setS(QStringLiteral("3"));
        numeroDi(p->input(3))->setS(QStringLiteral("4"));
        // With these values the tests expect outputs 10, 12 and 9.
        qobject_cast<numero*>(p->tabella(1)->cella(1, 1))->setS(QStringLiteral("5"));
        return p;
    }
};

TEST_F(Composte, TheSetsCommandMakesTheSampleWithItsLines)
{
    // The set's command creates the sample as the set's first member.
    insieme->eseguiComando(Comando::NuovaProvaComp, insieme);
    auto* p = qobject_cast<provaComp*>(insieme->membro(0));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->padre(), &pagina);
    EXPECT_EQ(p->indiceStile(), 18);
    EXPECT_EQ(p->titolo(), QStringLiteral(" = equazione composta"));
    EXPECT_EQ(testiDelleFoglie(p->intestazione()).join(QString()), QStringLiteral(" = equazione composta"));
    ASSERT_EQ(p->numeroInput(), 3);
    EXPECT_EQ(testiDelleFoglie(p->input(2)), (QStringList{ "valore y = ", "0.0" }));
    EXPECT_EQ(p->input(4), nullptr);
    TTabInput* t = p->tabella(1);
    ASSERT_TRUE(t);
    EXPECT_EQ(p->tabella(2), nullptr);
    EXPECT_EQ(t->colonnaN(1)->titolo(), QStringLiteral("prova"));
    EXPECT_EQ(t->numeroRighe(), 2);
    EXPECT_TRUE(qobject_cast<numero*>(t->cella(1, 1)));

    ASSERT_EQ(p->numeroOutput(), 3);
    const QString nomi[] = { "x", "y", "z" };
    const QString descrizioni[] = { "spostamento", "velocità", "accelerazione" };
    for (int i = 0; i < 3; ++i) {
        EquazioneOutput* o = p->output(i);
        EXPECT_EQ(o->numeroOutput(), i);
        EXPECT_EQ(qobject_cast<TNome*>(o->nome())->nome(), nomi[i]);
        EXPECT_EQ(o->descrizione(), descrizioni[i]);
        EXPECT_EQ(o->tipo(), formula::tf_EquazioneControllata);
        EXPECT_EQ(o->risultato()->tipo(), TRisultato::uscitaEquazione);
        EXPECT_EQ(o->gruppo(), insieme);
    }
    // Children in display order: header, inputs, table, outputs; all panels calculated by the set.
    EXPECT_EQ(p->figli().indexOf(t), 4);
    EXPECT_EQ(p->figli().indexOf(p->output(0)), 5);
    EXPECT_EQ(insieme->numeroMembri(), 5);
    // The set lists the three symbols with their descriptions.
    QStringList righe;
    for (Componente* c : insieme->figli()) {
        if (qobject_cast<TDescrizione*>(c))
            righe << testiDelleFoglie(c).join(QString());
    }
    // The set's description lines: each symbol with its description.
    EXPECT_EQ(righe, (QStringList{ "x : spostamento", "y : velocità", "z : accelerazione" }));
}

TEST_F(Composte, TheSampleComputesOnceForAllItsOutputs)
{
    provaContata* p = provaCompilata();
    ciclo();
    EXPECT_EQ(risultati(p), (QStringList{ " = 10", " = 12", " = 9" }));
    // One calculation serves all three outputs.
    EXPECT_EQ(p->calcoli, 1);
    EXPECT_EQ(p->tipo(), EquazioneComposta::tipoEquazione);
    ciclo();
    // A cycle with no change computes nothing.
    EXPECT_EQ(p->calcoli, 1) << "nothing changed";

    numeroDi(p->input(2))->setS(QStringLiteral("-1"));
    ciclo();
    // Only input y changed, to -1. Outputs y and z change to -4 and 1, x stays 10, and the
    // compound computes once more.
    EXPECT_EQ(risultati(p), (QStringList{ " = 10", " = -4", " = 1" }));
    EXPECT_EQ(p->calcoli, 2);
}

TEST_F(Composte, TypingInATableCellReachesTheCompound)
{
    provaContata* p = provaCompilata();
    ciclo();
    TTabInput* t = p->tabella(1);
    scrivi(qobject_cast<Testo*>(t->cella(1, 1)), QStringLiteral("7"));
    // The "5" comes from setS in provaCompilata, and the "7" from typing.
    EXPECT_EQ(p->modifiche, (QStringList{ "5", "7" }));
    // A cell value of 7 changes x from 10 to 14, while the other outputs stay.
    EXPECT_EQ(risultati(p), (QStringList{ " = 14", " = 12", " = 9" }));
    EXPECT_EQ(p->calcoli, 2);

    // The marks themselves, before the page cycle clears them.
    for (Componente* c : pagina.componenti())
        c->togliModifiche(tutteLeModifiche);
    t->testoModificato(qobject_cast<veskOBJ*>(t->cella(1, 1)), QStringLiteral("7"));
    // A text edit in the table marks the table with every kind of mark, and marks the compound and
    // its outputs, here the third, for recalculation.
    EXPECT_EQ(t->modifiche() & tutteLeModifiche, tutteLeModifiche);
    EXPECT_TRUE(p->haModifica(valoreDaRicalcolare));
    EXPECT_TRUE(p->output(2)->haModifica(valoreDaRicalcolare));
}

TEST_F(Composte, AnInputReferringToARealVariableMakesTheOutputsFunctions)
{
    formula* t = variabile(QStringLiteral("t"), QStringLiteral("0"), QStringLiteral("1"));
    provaContata* p = provaCompilata();
    ciclo();
    // Outputs refuse drops; the placeholder of an input takes the reference.
    veskOBJ* segnaposto = p->input(1)->espressione();
    // The centre of the placeholder's rectangle, where a drop lands on the input.
    const QPoint sopra((segnaposto->rettangolo().Left + segnaposto->rettangolo().Right) / 2,
                       (segnaposto->rettangolo().Top + segnaposto->rettangolo().Bottom) / 2);
    // A drop on an output is refused, and if made anyway it changes no input.
    EXPECT_FALSE(p->output(0)->trascinaSopra(t, QPoint(2, 2)));
    p->output(0)->rilascia(t, QPoint(2, 2));
    EXPECT_TRUE(p->trascinaSopra(t, sopra));
    p->rilascia(t, sopra);
    ASSERT_TRUE(qobject_cast<nomeVar*>(p->input(1)->espressione()));
    ciclo();
    ciclo();

    // The dropped variable becomes a precedent of the compound, which turns into a function, and
    // its outputs into controlled functions.
    EXPECT_TRUE(p->precedenti().contains(t));
    EXPECT_EQ(p->tipo(), EquazioneComposta::tipoFunzione);
    for (int i = 0; i < 3; ++i) {
        EquazioneOutput* o = p->output(i);
        EXPECT_EQ(o->tipo(), formula::tf_funzioneControllata) << i;
        EXPECT_EQ(risultato(o), QString()) << "a function shows no single value";
    }
    // An output of a function shows its name and variable instead of a number.
    EXPECT_EQ(testiDelleFoglie(p->output(1)).join(QString()), QStringLiteral("y=y(t)"));

    // As a function of t: x = 5 t.
    listaParametri parametri;
    p->output(0)->parametri().copiaIn(parametri);
    ASSERT_EQ(parametri.numero(), 1);
    parametri.impostaValoreParametro(0, Valore(0.5));
    Valore v;
    p->output(0)->valore(&parametri, v);
    // With input x bound to t and the cell at 5, x(0.5) = 2.5.
    EXPECT_EQ(v.comeReale(), 2.5);

    // Back to a number: equations again.
    p->cancella(p->input(1)->espressione());
    numeroDi(p->input(1))->setS(QStringLiteral("2"));
    ciclo();
    ciclo();
    EXPECT_EQ(p->tipo(), EquazioneComposta::tipoEquazione);
    EXPECT_EQ(p->output(1)->tipo(), formula::tf_EquazioneControllata);
    EXPECT_EQ(risultati(p), (QStringList{ " = 10", " = 12", " = 9" }));
    EXPECT_EQ(testiDelleFoglie(p->output(1)).join(QString()), QStringLiteral("y = 12"));
}

TEST_F(Composte, OutputsWithoutTheirElementShowErr)
{
    auto* c = VeskPanel::creaFiglio<compostaFissa>(&pagina, &pagina, insieme);
    struct Caso {
        const char* nome;
        Valore valore;
        QStringList attesi;
    };
    // Two elements, at 0 and 1, so the third output has none.
    Valore corto = Valore::vettore(0, 1);
    corto.impostaElemento(0, Valore(1.5));
    corto.impostaElemento(1, Valore(2));
    Valore tabella = Valore::matrice(0, 2, 0, 0);
    // Only a vector gives values, one element per output in order. Null, a plain number and a
    // table leave every output err, and a vector one element short leaves only the last output
    // err.
    const Caso casi[] = {
        { "Null", Valore::null(), { " = err", " = err", " = err" } },
        { "a number", Valore(4.0), { " = err", " = err", " = err" } },
        { "too short", corto, { " = 1.5", " = 2", " = err" } },
        { "a table", tabella, { " = err", " = err", " = err" } },
    };
    for (const Caso& caso : casi) {
        c->valoreFisso = caso.valore;
        // The page does not see a change of valoreFisso, so the compound is marked by hand for
        // redraw, measuring and recalculation.
        segnaModifica(c, daRidisegnare | daMisurare | valoreDaRicalcolare);
        ciclo();
        EXPECT_EQ(risultati(c), caso.attesi) << caso.nome;
    }
}

TEST_F(Composte, InputsAndTableCellsReadTheirOwnValues)
{
    provaContata* p = nuovaProva();
    Valore v(7);
    // There is no fourth input, so v keeps 7.
    p->valoreInput(nullptr, 4, v);
    EXPECT_EQ(v.descrizione(), QStringLiteral("7")) << "no such input: left as it was";
    // The first input reads back as the real 0.0 it was created with.
    p->valoreInput(nullptr, 1, v);
    EXPECT_TRUE(v.isReale());
    EXPECT_EQ(v.comeReale(), 0.0);

    TTabInput* t = p->aggiungiTabella();
    t->aggiungiColonna(QStringLiteral("nota"), 25, colonna::tb_Testo);
    t->aggiungiColonna(QStringLiteral("voci"), 25, colonna::tb_oggettoTabella);
    t->aggiungiColonna(QStringLiteral("g"), 25, colonna::tb_formula);
    t->aggiungiRiga();
    EXPECT_EQ(p->tabella(2), t);
    // A list cell with one input and a formula cell holding 3; both read as null below.
    qobject_cast<listaOBJInput*>(t->cella(1, 2))->aggiungiInput(QStringLiteral("k = "));
    qobject_cast<numero*>(qobject_cast<formula*>(t->cella(1, 3))->oggettoMat())->setS(QStringLiteral("3"));
    struct Caso {
        int riga, colonna;
        QString atteso;
    };
    // Rows 0 and 1 of the text column read as the string "nota". The list and formula cells, row 2
    // and column 4, which do not exist, read as null, replacing the 7 each cell starts with.
    const Caso casi[] = {
        { 0, 1, QStringLiteral("\"nota\"") }, { 1, 1, QStringLiteral("\"nota\"") },
        { 1, 2, QStringLiteral("<null>") },   { 1, 3, QStringLiteral("<null>") },
        { 2, 1, QStringLiteral("<null>") },   { 1, 4, QStringLiteral("<null>") },
    };
    for (const Caso& c : casi) {
        Valore cella(7);
        t->valoreCella(c.riga, c.colonna, cella, nullptr);
        EXPECT_EQ(cella.descrizione(), c.atteso) << c.riga << "," << c.colonna;
    }
}

TEST_F(Composte, TheSampleDrawsASegmentAndACircleIntoASymbolOnly)
{
    provaContata* p = nuovaProva();
    MappaDisegno mappa;
    simbolo schema(mappa);
    schema.aggiungiSegmento(QPointF(5, 5), QPointF(6, 6));
    // Loading into a symbol leaves exactly two primitives, a segment followed by a circle; the
    // segment added before is not among them.
    p->caricaSchema(nullptr, &schema);
    ASSERT_EQ(schema.numeroPrimitive(), 2);
    auto* segmento = dynamic_cast<const Segmento*>(schema.primitiva(0));
    auto* cerchio = dynamic_cast<const Cerchio*>(schema.primitiva(1));
    ASSERT_TRUE(segmento && cerchio);
    EXPECT_EQ(QLineF(segmento->x1, segmento->y1, segmento->x2, segmento->y2), QLineF(0.01, 0.1, 0.1, 0.01));
    EXPECT_EQ(QPointF(cerchio->cx, cerchio->cy), QPointF(0.01, 0.1));
    EXPECT_EQ(cerchio->r, 0.1);
    Segmento altro(0, 0, 1, 1);
    // A plain segment, not a symbol, is left as it was.
    p->caricaSchema(nullptr, &altro);
    EXPECT_EQ(altro.x2, 1.0);
}

TEST_F(Composte, TheTitleIsTheHeadersThirdText)
{
    provaContata* p = nuovaProva();
    p->impostaTitolo(QStringLiteral(" = camma"));
    // The title lands in the header's third child.
    EXPECT_EQ(qobject_cast<Testo*>(p->intestazione()->figlio(2))->s(), QStringLiteral(" = camma"));

    // Set before the children exist, as a subclass's constructor does.
    auto* prima = new EquazioneComposta(&pagina);
    prima->impostaTitolo(QStringLiteral(" = legge"));
    // A title set before inizializza creates the children is kept and read back afterwards.
    prima->inizializza(&pagina, insieme);
    EXPECT_EQ(prima->titolo(), QStringLiteral(" = legge"));

    // A header of a single text takes the title there.
    veskOBJ* testa = prima->intestazione();
    // Deleting the first child twice leaves the header with one text, which then takes the title.
    delete testa->figlio(0);
    delete testa->figlio(0);
    prima->impostaTitolo(QStringLiteral(" = altro"));
    EXPECT_EQ(testiDelleFoglie(testa), QStringList{ QStringLiteral(" = altro") });

    // Without a header nothing else takes the title.
    auto* senzaTesta = new EquazioneComposta(&pagina);
    senzaTesta->SetPadre(&pagina);
    OBJInput* riga = senzaTesta->aggiungiInput(QStringLiteral("a = "));
    // With no header the title is stored, but no input line is changed.
    senzaTesta->impostaTitolo(QStringLiteral(" = titolo"));
    EXPECT_EQ(testiDelleFoglie(riga), (QStringList{ "a = ", "0.0" }));
    EXPECT_EQ(senzaTesta->titolo(), QStringLiteral(" = titolo"));
}

TEST_F(Composte, KindCommandsAreOfferedInsideASetOnly)
{
    provaContata* p = provaCompilata();
    ciclo();
    p->inserisciComandi();
    QList<int> numeri;
    for (const RComando& c : pagina.barraOggetti().comandi())
        numeri << c.codice;
    // Inside the set, the object bar offers exactly these two codes.
    EXPECT_EQ(numeri, (QList<int>{ 30, 36 }));

    pagina.barraOggetti().svuotaBarra();
    // A sample with no set offers no command at all.
    auto* libera = VeskPanel::creaFiglio<provaComp>(&pagina, &pagina, nullptr);
    libera->inserisciComandi();
    EXPECT_TRUE(pagina.barraOggetti().comandi().isEmpty());

    EXPECT_TRUE(p->eseguiComando(formula::comandoVariabileReale, nullptr));
    // The command suspends the compound while its first output keeps the equation type. Marking
    // everything and cycling makes the compound an equation again.
    EXPECT_EQ(p->tipo(), EquazioneComposta::tipoSospeso);
    EXPECT_EQ(p->output(0)->tipo(), formula::tf_EquazioneControllata);
    segnaModifica(p, tutteLeModifiche);
    ciclo();
    EXPECT_EQ(p->tipo(), EquazioneComposta::tipoEquazione);
}

TEST_F(Composte, CompoundsRoundTripAndRecalculateAfterReading)
{
    provaContata* p = provaCompilata();
    ciclo();
    QStringList eco;
    // Collects every debug echo while the document is written. The token removes the destination
    // afterwards, so later echoes are not collected.
    const int token = EchoDebug::installaDestinazione(
        [&eco](const Componente*, const QString& posizione, const QString& messaggio) { eco << posizione + messaggio; });
    const QByteArray primo = scriviDocumento(&pagina);
    EchoDebug::rimuoviDestinazione(token);
    // One echo per child of the sample, plus an opening and a closing line.
    ASSERT_EQ(eco.size(), p->numeroFigli() + 2);
    EXPECT_EQ(eco.first(), QStringLiteral("GetChildren inizio elenco componenti *************"));
    EXPECT_EQ(eco.at(1), QStringLiteral("GetChildren pos=0"));
    EXPECT_EQ(eco.last(), QStringLiteral("GetChildren fine elenco componenti ////////////"));

    TPannelloEsterno letta;
    letta.setAllineaVerticale(true);
    caricaDocumento(primo, &letta);
    provaComp* riletta = nullptr;
    for (Controllo* c : letta.controlli())
        riletta = riletta ? riletta : qobject_cast<provaComp*>(c);
    ASSERT_TRUE(riletta);
    ASSERT_EQ(riletta->numeroOutput(), 3);
    EXPECT_EQ(riletta->tabella(1)->genitoreVisivo(), riletta);
    EXPECT_EQ(riletta->output(2)->genitoreVisivo(), riletta);
    // Reading empties the results of controlled lines; the recalculation writes them again.
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    letta.cicloPagina(canvas);
    // The results are written again, after which the document writes the same bytes as before and
    // the sample has the same size.
    EXPECT_EQ(risultati(riletta), (QStringList{ " = 10", " = 12", " = 9" }));
    EXPECT_EQ(scriviDocumento(&letta), primo);
    EXPECT_EQ(riletta->Height(), p->Height());
    EXPECT_EQ(riletta->Width(), p->Width());

    // Editing after reading still reaches every output.
    qobject_cast<numero*>(riletta->tabella(1)->cella(1, 1))->setS(QStringLiteral("1"));
    letta.cicloPagina(canvas);
    // A cell value of 1 gives x = 2, while y and z stay the same.
    EXPECT_EQ(risultati(riletta), (QStringList{ " = 2", " = 12", " = 9" }));
}

// The reader attaches a compound's line panels while it reads and its objects after, and
// puts every line back at the place it was written from.
TEST_F(Composte, AWideCompoundReadsBackWithItsLinesInOrder)
{
    auto nomiDeiFigli = [](const Componente* c) {
        QStringList nomi;
        for (const Componente* figlio : c->figli())
            nomi << figlio->Name();
        return nomi;
    };
    // For each count of added outputs, the test rebuilds the page and the set, then writes the
    // sample and reads it back.
    for (int aggiunte : { 0, 104, 112, 116, 120, 130 }) {
        SCOPED_TRACE(aggiunte);
        pagina.svuota();
        nuovoDocumento(&pagina);
        // The new document's first control is the set the fixture uses, so provaCompilata below
        // adds to it.
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        provaContata* p = provaCompilata();
        for (int i = 0; i < aggiunte; ++i)
            p->aggiungiOutput(QStringLiteral("w%1").arg(i), QString());
        ciclo();

        TPannelloEsterno letta;
        letta.setAllineaVerticale(true);
        caricaDocumento(scriviDocumento(&pagina), &letta);
        auto* riletta = qobject_cast<provaComp*>(letta.cercaComponente(p->Name()));
        ASSERT_TRUE(riletta);
        // The children must come back in the same order, compared by name.
        EXPECT_EQ(nomiDeiFigli(riletta).join(u' '), nomiDeiFigli(p).join(u' '));
        QImage misura(1, 1, QImage::Format_RGB32);
        Canvas canvas(&misura);
        letta.cicloPagina(canvas);
        // Only the first three outputs carry the sample's values to check.
        EXPECT_EQ(risultati(riletta).mid(0, 3), (QStringList{ " = 10", " = 12", " = 9" }));
    }
}

} // namespace
