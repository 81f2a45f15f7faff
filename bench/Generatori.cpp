/*
 * Builds benchmark worksheets by giving the editor's own commands, typed numbers and drops, then
 * running page cycles so the result is computed and laid out. Most builders start with
 * nuovoDocumento on a vertically aligned page and work in its first computed set. They pick each
 * new object as the last member, or the last page control, after the command that adds it.
 * References are made by replacing a placeholder in an expression with a nomeVar linked to the
 * target. Graphs and drawings are wired by dropping a panel on the centre of a target rectangle,
 * which exists only after a cycle has laid the page out.
 */
#include "Generatori.h"

#include "blocks/TFBlocchi.h"
#include "calcolo/LeggiDisponibili.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TRisultatoGrafico.h"
#include "formulas/TTabInput.h"
#include "formulas/formula.h"
#include "graphics/Disegno2D.h"
#include "graphics/grafico.h"
#include "mechanics/TCamma.h"
#include "mechanics/TleggeMoto.h"
#include "operators/Pxy.h"
#include "model/CodiciComando.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/dominio.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "model/numero.h"
#include "model/testoListBox.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Relies on the command appending the new formula as the set's last member. A negative indice
// leaves the index empty, as for t in costruisciDiamante.
formula* nuovaFormula(insiemeCalcolato* insieme, const QString& nome, int indice)
{
    insieme->eseguiComando(Comando::NuovaFormula, insieme);
    auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
    qobject_cast<TNome*>(f->nome())->impostaNome(nome, indice < 0 ? QString() : QString::number(indice));
    // As the naming dialog does: the set's list of symbols shows the new name.
    insieme->ricostruisciDescrizioni();
    return f;
}

// Turns the expression of f into "a + b" and answers the sum.
operazioneBase* somma(formula* f)
{
    f->eseguiComando(Comando::Somma, f->oggettoMat());
    return qobject_cast<operazioneBase*>(f->oggettoMat());
}

// The placeholder must belong to f's expression. It is swapped for a nomeVar object, which is then
// linked to bersaglio.
void riferimento(formula* f, veskOBJ* segnaposto, formula* bersaglio)
{
    auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(segnaposto, QStringLiteral("nomeVar")));
    nome->collega(f, bersaglio);
}

// Precondition: o is a numero object.
void numeroIn(Componente* o, const QString& testo)
{
    qobject_cast<numero*>(o)->setS(testo);
}

} // namespace

insiemeCalcolato* primoInsieme(TPannelloEsterno& pagina)
{
    return qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
}

void costruisciCatena(TPannelloEsterno& pagina, int n)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    formula* precedente = nullptr;
    // n = 0 leaves the new document without formulas, but the page cycle still runs.
    for (int i = 0; i < n; ++i) {
        formula* f = nuovaFormula(insieme, QStringLiteral("x"), i);
        if (!precedente) {
            numeroIn(f->oggettoMat(), QStringLiteral("1"));
        } else {
            operazioneBase* s = somma(f);
            riferimento(f, s->operandoSinistro(), precedente);
            numeroIn(s->operandoDestro(), QStringLiteral("1"));
        }
        precedente = f;
    }
    ciclo(pagina);
}

QString nomeDocumentoCatena(int n)
{
    return QStringLiteral("catena-%1.vsk").arg(n);
}

void caricaOCostruisciCatena(TPannelloEsterno& pagina, int n)
{
    const QString cartella = qEnvironmentVariable("VESK_DOCUMENTI_BENCH");
    QFile file(QDir(cartella).filePath(nomeDocumentoCatena(n)));
    // The empty case is tested first because the or stops there and the file is never opened. When
    // the file cannot be opened, the chain is built instead.
    if (cartella.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        costruisciCatena(pagina, n);
        return;
    }
    // Set before loading, as the builders set it before nuovoDocumento.
    pagina.setAllineaVerticale(true);
    caricaDocumento(file.readAll(), &pagina);
    ciclo(pagina);
}

QByteArray documentoCatena(int n)
{
    QFile file(QDir(qEnvironmentVariable("VESK_DOCUMENTI_BENCH")).filePath(nomeDocumentoCatena(n)));
    if (!qEnvironmentVariableIsEmpty("VESK_DOCUMENTI_BENCH") && file.open(QIODevice::ReadOnly))
        return file.readAll();
    // A page of its own, destroyed on return; only the written bytes are kept.
    TPannelloEsterno pagina;
    costruisciCatena(pagina, n);
    return scriviDocumento(&pagina);
}

namespace {

template <class T>
T* ultimoMembro(insiemeCalcolato* insieme)
{
    // Scans from the end, so the most recently added member of type T is found even when later
    // members of other types follow. Answers nullptr when the set has none.
    for (int i = insieme->numeroMembri() - 1; i >= 0; --i) {
        if (auto* m = qobject_cast<T*>(insieme->membro(i)))
            return m;
    }
    return nullptr;
}

} // namespace

TFBlocchi* costruisciBlocco(TPannelloEsterno& pagina, int righe)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    auto* blocco = VeskPanel::creaFiglio<TFBlocchi>(&pagina, &pagina, primoInsieme(pagina));
    TTabInput* tab = blocco->tab();
    // The loop adds righe - 1 rows, and rows 1 to righe are filled below.
    for (int i = 1; i < righe; ++i)
        tab->aggiungiRiga();
    for (int r = 1; r <= righe; ++r) {
        numeroIn(tab->cella(r, TFBlocchi::colonnaFunzione), QStringLiteral("1"));
        numeroIn(tab->cella(r, TFBlocchi::colonnaXMin), QString::number(r));
        numeroIn(tab->cella(r, TFBlocchi::colonnaXMax), QString::number(r + 2));
    }
    // righe = 64 gives X = 32.5, inside row 31 ([31, 33]) and row 32 ([32, 34]). The integer
    // division keeps odd sizes on a half too: righe = 5 gives 2.5.
    numeroIn(blocco->input(1)->espressione(), QString::number(righe / 2 + 0.5));
    ciclo(pagina);
    return blocco;
}

TleggeMoto* costruisciLegge(TPannelloEsterno& pagina, int righe, formula*& angolo)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    insieme->eseguiComando(Comando::NuovaFormula, insieme);
    angolo = ultimoMembro<formula>(insieme);
    // Made a real variable; only the upper end of its domain is typed here.
    angolo->eseguiComando(Comando::VariabileReale, angolo);
    qobject_cast<numero*>(qobject_cast<dominio*>(angolo->oggettoMat())->estremoSuperiore())->setS(QStringLiteral("360"));

    insieme->eseguiComando(Comando::NuovaLeggeMoto, insieme);
    TleggeMoto* legge = ultimoMembro<TleggeMoto>(insieme);
    TTabInput* tabella = legge->tabellaSegmenti();
    const QStringList leggi = {QStringLiteral("trapezia modificata"), QStringLiteral("sinusoide modificata"),
        QStringLiteral("trapezia generalizzata")};
    const QStringList frazioni = {"0.125", "0.25", "0.125", "0", "0.125", "0.25", "0.125"};
    // righe = 12 gives passo = 30. Row 1 spans 0 to 30 with columns 3 and 4 set to 1 and 0. Row 2
    // spans 30 to 60 with 0 and 1.
    const double passo = 360.0 / righe;
    for (int r = 1; r <= righe; ++r) {
        tabella->aggiungiRiga();
        const QString valori[] = {QString::number((r - 1) * passo), QString::number(r * passo),
            QString::number(r % 2), QString::number((r + 1) % 2)};
        for (int c = 1; c <= 4; ++c)
            qobject_cast<numero*>(tabella->cella(r, c))->setS(valori[c - 1]);
        auto* cellaLegge = qobject_cast<testoListBox*>(tabella->cella(r, 5));
        // r % 3 picks the law: row 1 gets the second name, row 2 the third, row 3 the first, and
        // so on.
        cellaLegge->setS(leggi.at(r % 3));
        // setS changes only the cell's text. testoModificato hands the change to the table as an
        // edit, before column 6 of the same row is read.
        tabella->testoModificato(cellaLegge, cellaLegge->s());
        // Only the rows with the generalised law (r % 3 == 2) get the seven fractions in column 6.
        if (r % 3 == 2) {
            auto* lista = tabella->cella(r, 6);
            for (int i = 0; i < 7; ++i)
                qobject_cast<numero*>(qobject_cast<OBJInput*>(lista->figlio(i))->espressione())->setS(frazioni.at(i));
        }
    }
    // Input 2 gets 60, and input 1 becomes a reference to angolo. The cycle afterwards computes
    // the law.
    qobject_cast<numero*>(legge->input(2)->espressione())->setS(QStringLiteral("60"));
    auto* riferimento = qobject_cast<nomeVar*>(
        legge->sostituisciConNomeClasse(legge->input(1)->espressione(), QStringLiteral("nomeVar")));
    riferimento->collega(legge, angolo);

    ciclo(pagina);
    return legge;
}

TleggeMoto* costruisciConfrontoLeggi(TPannelloEsterno& pagina, QStringList leggi)
{
    formula* angolo = nullptr;
    if (leggi.isEmpty())
        leggi = LeggiDisponibili::nomi();
    // costruisciLegge first fills the rows with its own pattern; the loop below overwrites columns
    // 3 to 6 of each row.
    TleggeMoto* legge = costruisciLegge(pagina, int(leggi.size()), angolo);
    qobject_cast<TNome*>(angolo->nome())->impostaNome(QStringLiteral("t"), QString());
    // The angle input shows the name it was linked with: link it again under the new one.
    if (auto* riferimento = qobject_cast<nomeVar*>(legge->input(1)->espressione()))
        riferimento->collega(legge, angolo);
    TTabInput* tabella = legge->tabellaSegmenti();
    const QStringList frazioni = {"0.05", "0.1", "0.15", "0.3", "0.2", "0.1", "0.1"};
    for (int r = 1; r <= leggi.size(); ++r) {
        // Rising to 10 and back in turn, each law over its own stretch of the turn.
        qobject_cast<numero*>(tabella->cella(r, 3))->setS(r % 2 ? QStringLiteral("0") : QStringLiteral("10"));
        qobject_cast<numero*>(tabella->cella(r, 4))->setS(r % 2 ? QStringLiteral("10") : QStringLiteral("0"));
        auto* cellaLegge = qobject_cast<testoListBox*>(tabella->cella(r, 5));
        cellaLegge->setS(leggi.at(r - 1));
        tabella->testoModificato(cellaLegge, cellaLegge->s());
        // Fractions are written only when column 6 exists and holds exactly seven inputs, so a law
        // whose cell has another shape is left alone.
        if (auto* lista = tabella->cella(r, 6); lista && lista->numeroFigli() == frazioni.size()) {
            for (int i = 0; i < frazioni.size(); ++i)
                qobject_cast<numero*>(qobject_cast<OBJInput*>(lista->figlio(i))->espressione())->setS(frazioni.at(i));
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Outputs 0 to 3 each get a graph of their own.
        grafico* g = graficoDi(pagina, legge->output(i));
        // Fine enough to show each law's shape within its eighth of the turn.
        g->diagramma()->setNMinPunti(721);
        g->diagramma()->setWgraf(600);
    }
    ciclo(pagina);
    return legge;
}

TCamma* costruisciCamma(TPannelloEsterno& pagina, int righe, formula*& angolo, Disegno2D** disegno)
{
    TleggeMoto* legge = costruisciLegge(pagina, righe, angolo);
    TTabInput* tabella = legge->tabellaSegmenti();
    const char* const alzate[][2] = { { "30", "40" }, { "40", "40" }, { "40", "30" }, { "30", "30" } };
    for (int r = 1; r <= righe; ++r) {
        // (r - 1) % 4 walks the four pairs. Row 1 rises from 30 to 40, row 2 dwells at 40, row 3
        // returns to 30, row 4 dwells at 30, and row 5 starts again.
        numeroIn(tabella->cella(r, 3), QString::fromLatin1(alzate[(r - 1) % 4][0]));
        numeroIn(tabella->cella(r, 4), QString::fromLatin1(alzate[(r - 1) % 4][1]));
    }
    TCamma* camma = cammaSullaLegge(pagina, legge);
    // The graphs and the drawing are made only when the caller passes a place for the drawing.
    if (disegno) {
        // Ap, Rc and F over the turn, each the cam's output dropped on a graph's name.
        for (const int uscita : { 2, 3, 5 })
            graficoDi(pagina, camma->output(uscita));
        *disegno = disegnoDi(pagina, camma);
    }
    return camma;
}

TCamma* cammaSullaLegge(TPannelloEsterno& pagina, TleggeMoto* legge)
{
    insiemeCalcolato* insieme = primoInsieme(pagina);
    insieme->eseguiComando(Comando::NuovaCamma, insieme);
    // The cam is taken as the page's last control, not as a member of the set.
    auto* camma = qobject_cast<TCamma*>(pagina.controlli().last());
    const char* const coordinate[][2] = { { "0", "0" }, { "100", "0" } };
    for (int n = 1; n <= 2; ++n) {
        // Inputs 1 and 2 are first turned into coordinate pairs, then both coordinates are typed.
        camma->eseguiComando(Comando::CoppiaXY, camma->input(n)->espressione());
        auto* punto = qobject_cast<Pxy*>(camma->input(n)->espressione());
        numeroIn(punto->op1(), QString::fromLatin1(coordinate[n - 1][0]));
        numeroIn(punto->op2(), QString::fromLatin1(coordinate[n - 1][1]));
    }
    const char* const numeri[] = { "80", "10", "1", "10" };
    for (int n = 3; n <= 6; ++n)
        numeroIn(camma->input(n)->espressione(), QString::fromLatin1(numeri[n - 3]));
    // The first cycle settles the typed inputs before the law is dropped at (1, 1). The second
    // computes the cam with the law.
    ciclo(pagina);
    camma->rilascia(legge, QPoint(1, 1));
    ciclo(pagina);
    return camma;
}

grafico* graficoDi(TPannelloEsterno& pagina, VeskPanel* funzione)
{
    insiemeCalcolato* insieme = primoInsieme(pagina);
    insieme->eseguiComando(Comando::NuovoGrafico, insieme);
    auto* g = ultimoMembro<grafico>(insieme);
    // This cycle lays the new graph out, which gives its name field the rectangle read below.
    ciclo(pagina);
    const Rettangolo& r = g->nomeFunzione()->rettangolo();
    // Centre in integer coordinates: Left 10 and Right 31 give x = 20.
    const QPoint sulNome((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // The drop happens only if the graph accepts the dragged panel.
    if (g->trascinaSopra(funzione, sulNome))
        g->rilascia(funzione, sulNome);
    // The page's pointed object is cleared before the final cycle.
    pagina.impostaOggettoPuntato(nullptr);
    ciclo(pagina);
    return g;
}

Disegno2D* disegnoDi(TPannelloEsterno& pagina, TCamma* camma)
{
    // A child of the page with no set.
    auto* d = VeskPanel::creaFiglio<Disegno2D>(&pagina, &pagina, nullptr);
    ciclo(pagina);
    const Rettangolo r = d->segnaposto()->rettangolo();
    const QPoint sulNome((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // Unlike in graficoDi, the drop is made whatever trascinaSopra answers.
    d->trascinaSopra(camma, sulNome);
    d->rilascia(camma, sulNome);
    ciclo(pagina);
    return d;
}

formula* costruisciDiamante(TPannelloEsterno& pagina, int k)
{
    pagina.setAllineaVerticale(true);
    nuovoDocumento(&pagina);
    insiemeCalcolato* insieme = primoInsieme(pagina);
    formula* t = nuovaFormula(insieme, QStringLiteral("t"), -1);
    t->setTipo(formula::tf_variabileReale);
    auto* intervallo = qobject_cast<dominio*>(t->oggettoMat());
    numeroIn(intervallo->estremoInferiore(), QStringLiteral("0"));
    numeroIn(intervallo->estremoSuperiore(), QStringLiteral("1"));

    formula* f0 = nuovaFormula(insieme, QStringLiteral("f"), 0);
    // f0 and f1 each consist of a single reference to t, which replaces the whole expression.
    riferimento(f0, f0->oggettoMat(), t);
    formula* f1 = nuovaFormula(insieme, QStringLiteral("f"), 1);
    riferimento(f1, f1->oggettoMat(), t);

    formula* penultima = f0;
    formula* ultima = f1;
    // k = 3 gives f2 = f1 + f0 = 2t and f3 = f2 + f1 = 3t. For k below 2 the loop never runs and
    // f1 is answered.
    for (int i = 2; i <= k; ++i) {
        formula* f = nuovaFormula(insieme, QStringLiteral("f"), i);
        operazioneBase* s = somma(f);
        // The right operand is fetched before the left one is replaced. It then receives the
        // reference to the formula two back.
        veskOBJ* destro = s->operandoDestro();
        riferimento(f, s->operandoSinistro(), ultima);
        riferimento(f, destro, penultima);
        penultima = ultima;
        ultima = f;
    }
    ciclo(pagina);
    return ultima;
}

int ciclo(TPannelloEsterno& pagina)
{
    // The image is made on the first call and shared by every call. The cycle's own result is
    // passed back to the caller.
    static QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    return pagina.cicloPagina(canvas);
}
