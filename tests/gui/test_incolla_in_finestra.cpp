/*
 * Tests pasting from the clipboard in the main window, by context menu or by the paste action,
 * against a saved worksheet. The fixture builds a = 2, b = a · 3 and c = a, then saves, so that
 * modificato() starts false. Each test fills the clipboard, either with the copy action or
 * straight through Appunti::metti with written bytes, then pastes onto a panel or an expression.
 * It checks the serialized document, the component count, the modified flag and the messages
 * gathered in dialoghi.errori. A refused paste must leave the document byte for byte as it was and
 * log exactly one message.
 */
#include "FinestraDiProva.h"

#include "app/TPopUpMenu_1.h"
#include "app/TServizioFile.h"
#include "formulas/formula.h"
#include "mechanics/TleggeMoto.h"
#include "model/CodiciComando.h"
#include "model/TNome.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Appunti.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreDocumento.h"

#include <QAction>

namespace {

// Formulas a = 2, b = a · 3 and c = a in the window, saved, so that a paste that changes
// anything shows as a modified document.
struct IncollaInFinestra : FinestraDiProva {
    formula* a = nullptr;
    formula* b = nullptr;
    formula* c = nullptr;
    // b's root expression once the product command has run, kept so tests can copy it or reach its
    // operands directly.
    operazioneBase* prodotto = nullptr;

    IncollaInFinestra()
    {
        a = nuovaFormula(QStringLiteral("a"));
        qobject_cast<numero*>(a->oggettoMat())->setS(QStringLiteral("2"));
        b = nuovaFormula(QStringLiteral("b"));
        b->eseguiComando(Comando::Prodotto, b->oggettoMat());
        prodotto = qobject_cast<operazioneBase*>(b->oggettoMat());
        // riferimentoAdA links to the field a, so a must be built first; the left operand becomes
        // the reference and the right one the literal 3, making b = 6.
        riferimentoAdA(b, prodotto->operandoSinistro());
        qobject_cast<numero*>(prodotto->operandoDestro())->setS(QStringLiteral("3"));
        c = nuovaFormula(QStringLiteral("c"));
        riferimentoAdA(c, c->oggettoMat());
        impagina();
        // The path is queued before salvaConNome runs, so the save-as dialog is answered without
        // user input; after the save the document counts as unmodified.
        dialoghi.fileDaSalvare << percorso(QStringLiteral("tre.vsk"));
        finestra->servizioFile()->salvaConNome();
    }

    formula* nuovaFormula(const QString& nome)
    {
        insieme()->eseguiComando(Comando::NuovaFormula, insieme());
        // The new formula is taken as the set's last member, so this relies on NuovaFormula
        // appending it; the name gets an empty subscript.
        auto* f = qobject_cast<formula*>(insieme()->membro(insieme()->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(nome, QString());
        return f;
    }
    nomeVar* riferimentoAdA(formula* f, veskOBJ* alPostoDi)
    {
        // The object alPostoDi is swapped in f for a new nomeVar, and collega ties that name to
        // the formula a.
        auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(alPostoDi, QStringLiteral("nomeVar")));
        nome->collega(nullptr, a);
        return nome;
    }
    // A click on a panel where it shows no object selects the whole panel.
    void selezionaPannello(VeskPanel* pannello, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        impagina();
        const int destra = pannello->Width() - 2;
        const int basso = pannello->Height() - 2;
        QPoint vuoto(-1, -1);
        // The four corners, inset by one or two pixels, are tried in order and the first that
        // oggettoInPunto finds empty is clicked; (-1, -1) stays only when every corner is covered.
        for (const QPoint p : { QPoint(1, 1), QPoint(destra, 1), QPoint(1, basso), QPoint(destra, basso) }) {
            if (!pannello->oggettoInPunto(p)) {
                vuoto = p;
                break;
            }
        }
        ASSERT_NE(vuoto, QPoint(-1, -1)) << "no empty point in the panel";
        clicca(pannello, vuoto, pulsante);
        // A failed ASSERT here returns only from this helper, not from the calling test.
        ASSERT_EQ(pagina()->oggettoAttivo(), pannello);
    }
    QString simbolo(VeskPanel* pannello) const
    {
        auto* nome = qobject_cast<TNome*>(pannello->nome());
        // A panel without a TNome gives an empty string, so the list keeps one entry per member.
        return nome ? nome->simbolo() : QString();
    }
    QStringList simboliDellInsieme() const
    {
        QStringList simboli;
        for (int i = 0; i < insieme()->numeroMembri(); ++i)
            simboli << simbolo(insieme()->membro(i));
        return simboli;
    }
    // What the user does: a right click on the object, then "Incolla" in the context menu.
    void incollaSu(veskOBJ* oggetto)
    {
        selezionaOggetto(oggetto, Qt::RightButton);
        finestra->menuContestuale()->voce(TPopUpMenu_1::Incolla)->trigger();
        impagina();
    }
};

TEST_F(IncollaInFinestra, AFragmentWhoseRootHangsFromANameInsideItIsRefusedWithAMessage)
{
    // Another program puts b's product on the clipboard with its padre turned into the name
    // inside it.
    auto* nomeNelProdotto = qobject_cast<nomeVar*>(prodotto->operandoSinistro());
    // The product is written as a fragment; its padre line naming b is then rewritten to name the
    // nomeVar inside the product, so the root claims to hang from its own child.
    QString testo = documentoInTesto(scriviFrammento(prodotto));
    const QString padreVero = QStringLiteral("padre = %1\n").arg(b->Name());
    ASSERT_TRUE(testo.contains(padreVero)) << qPrintable(testo);
    testo.replace(testo.indexOf(padreVero), padreVero.size(), QStringLiteral("padre = %1\n").arg(nomeNelProdotto->Name()));
    Appunti::metti(testoInDocumento(testo));
    veskOBJ* nomeInC = c->oggettoMat();
    // The bytes before the paste: the refused paste must reproduce them exactly.
    const QByteArray prima = scriviDocumento(pagina());

    incollaSu(nomeInC);

    EXPECT_EQ(c->oggettoMat(), nomeInC);
    EXPECT_EQ(scriviDocumento(pagina()), prima);
    EXPECT_FALSE(finestra->servizioFile()->modificato());
    EXPECT_EQ(dialoghi.errori, QStringList({ QStringLiteral("Cannot paste: %1 hangs from a component inside it").arg(prodotto->Name()) }));
}

TEST_F(IncollaInFinestra, AWholeDocumentPastedOntoAnExpressionLeavesThePageAsItWas)
{
    // The whole page is both the clipboard and the expected state afterwards; its root class,
    // TPannelloEsterno, cannot go onto a number.
    Appunti::metti(scriviDocumento(pagina()));
    const QByteArray prima = scriviDocumento(pagina());
    const int componentiPrima = pagina()->numeroComponenti();

    incollaSu(qobject_cast<numero*>(prodotto->operandoDestro()));

    EXPECT_EQ(scriviDocumento(pagina()), prima);
    EXPECT_EQ(pagina()->numeroComponenti(), componentiPrima);
    // Three members: a, b and c, none added.
    EXPECT_EQ(insieme()->numeroMembri(), 3);
    EXPECT_FALSE(finestra->servizioFile()->modificato());
    EXPECT_EQ(dialoghi.errori, QStringList({ QStringLiteral("Cannot paste: Class TPannelloEsterno cannot be pasted here") }));
}

TEST_F(IncollaInFinestra, ACopiedProductIsPastedOntoANameWithoutAMessage)
{
    selezionaOggetto(prodotto, Qt::RightButton);
    // Copied from the context menu; pasting onto c's reference replaces it, so c becomes a · 3 = 6
    // and the document turns modified.
    finestra->menuContestuale()->voce(TPopUpMenu_1::Copia)->trigger();

    incollaSu(c->oggettoMat());

    auto* incollato = qobject_cast<operazioneBase*>(c->oggettoMat());
    ASSERT_NE(incollato, nullptr);
    EXPECT_EQ(qobject_cast<nomeVar*>(incollato->operandoSinistro())->PTFormula(), a);
    EXPECT_EQ(c->risultato()->s(), QStringLiteral(" = 6"));
    EXPECT_TRUE(finestra->servizioFile()->modificato());
    EXPECT_TRUE(dialoghi.errori.isEmpty());
}

TEST_F(IncollaInFinestra, ACopiedPanelIsPastedAfterTheSelectedPanelWithAFreshSymbolAndItsReferences)
{
    selezionaPannello(b);
    finestra->azioneCopia()->trigger();
    const QByteArray bPrima = scriviFrammento(b);

    // With b selected again, the copy lands right after it at index 2, pushing c to index 3.
    selezionaPannello(b);
    finestra->azioneIncolla()->trigger();
    impagina();

    ASSERT_EQ(insieme()->numeroMembri(), 4);
    auto* copia = qobject_cast<formula*>(insieme()->membro(2));
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia, b);
    // The copy's symbol would clash with b, so it takes the suffix _1.
    EXPECT_EQ(simboliDellInsieme(), QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b_1"), QStringLiteral("c") }));
    EXPECT_EQ(copia->indiceControllo(), b->indiceControllo() + 1);
    EXPECT_EQ(pagina()->oggettoAttivo(), copia);
    // Its reference still reaches a: the copy computes a · 3.
    auto* prodottoCopiato = qobject_cast<operazioneBase*>(copia->oggettoMat());
    ASSERT_NE(prodottoCopiato, nullptr);
    EXPECT_NE(prodottoCopiato, prodotto);
    EXPECT_EQ(qobject_cast<nomeVar*>(prodottoCopiato->operandoSinistro())->PTFormula(), a);
    EXPECT_EQ(copia->risultato()->s(), QStringLiteral(" = 6"));
    // b's own fragment is unchanged, so copying and pasting left the original untouched.
    EXPECT_EQ(scriviFrammento(b), bPrima);
    EXPECT_TRUE(finestra->servizioFile()->modificato());
    EXPECT_TRUE(dialoghi.errori.isEmpty());
}

TEST_F(IncollaInFinestra, APanelPastedWithNothingSelectedOrOnTheSetGoesToTheEndOfTheSet)
{
    selezionaPannello(a, Qt::RightButton);
    finestra->menuContestuale()->voce(TPopUpMenu_1::Copia)->trigger();

    // Ctrl+V with no selection, then on the computed set itself.
    pagina()->impostaOggettoAttivo(nullptr);
    // Two pastes of a: the first with no active object, the second with the set selected; both
    // append, taking the next free suffixes a_1 and a_2.
    finestra->azioneIncolla()->trigger();
    selezionaPannello(insieme());
    finestra->azioneIncolla()->trigger();
    impagina();

    EXPECT_EQ(simboliDellInsieme(), QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                  QStringLiteral("a_1"), QStringLiteral("a_2") }));
    VeskPanel* ultimo = insieme()->membro(4);
    // The last member of the set is also the last control on the page.
    EXPECT_EQ(ultimo->indiceControllo(), int(pagina()->controlli().size()) - 1);
    auto* numeroCopiato = qobject_cast<numero*>(ultimo->oggettoMat());
    ASSERT_NE(numeroCopiato, nullptr);
    EXPECT_EQ(numeroCopiato->s(), QStringLiteral("2"));
}

TEST_F(IncollaInFinestra, APastedPanelIsOneStepOfTheHistory)
{
    selezionaPannello(c);
    finestra->azioneCopia()->trigger();
    // Symbols renamed by the fixture show in the set's list from its next full numbering on.
    insieme()->rinumeraRighe();
    const QByteArray prima = scriviDocumento(pagina());

    selezionaPannello(a);
    // Pasted after a, the copy of c takes index 1 and the symbol c_1.
    finestra->azioneIncolla()->trigger();
    impagina();
    const QByteArray dopo = scriviDocumento(pagina());
    ASSERT_NE(dopo, prima);

    // Undo must bring back the exact bytes from before the paste and three members; redo must
    // bring back the bytes after it, so the paste is a single history step.
    finestra->annulla();
    impagina();
    EXPECT_EQ(scriviDocumento(pagina()), prima);
    EXPECT_EQ(insieme()->numeroMembri(), 3);
    finestra->ripeti();
    impagina();
    EXPECT_EQ(scriviDocumento(pagina()), dopo);
    EXPECT_EQ(simboliDellInsieme(), QStringList({ QStringLiteral("a"), QStringLiteral("c_1"), QStringLiteral("b"), QStringLiteral("c") }));
}

TEST_F(IncollaInFinestra, ACopiedMotionLawBringsItsFormulasAndLeavesTheOriginalAsItWas)
{
    // The law becomes member 3, after a, b and c, followed by any formulas it brings; membriPrima
    // counts them all.
    insieme()->eseguiComando(Comando::NuovaLeggeMoto, insieme());
    auto* legge = qobject_cast<TleggeMoto*>(insieme()->membro(3));
    ASSERT_NE(legge, nullptr);
    const int membriPrima = insieme()->numeroMembri();
    impagina();
    const QByteArray originale = scriviFrammento(legge);

    selezionaPannello(legge);
    finestra->azioneCopia()->trigger();
    finestra->azioneIncolla()->trigger();
    impagina();

    auto* copia = qobject_cast<TleggeMoto*>(pagina()->oggettoAttivo());
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia, legge);
    EXPECT_EQ(scriviFrammento(legge), originale);
    // Every member the law brought is in the set twice over now, the copies inside the copy.
    EXPECT_EQ(insieme()->numeroMembri(), 2 * membriPrima - 3);
    for (int i = membriPrima; i < insieme()->numeroMembri(); ++i) {
        VeskPanel* membro = insieme()->membro(i);
        EXPECT_TRUE(membro == copia || membro->genitoreVisivo() == copia) << qPrintable(simbolo(membro));
    }
    // The copied law is the first new member, and the formulas it brought follow it.
    EXPECT_EQ(insieme()->membro(membriPrima), copia);
    EXPECT_TRUE(dialoghi.errori.isEmpty());
}

TEST_F(IncollaInFinestra, WhatIsNotAPanelIsNotPastedOnAPanelAndAPanelNotOnAnExpression)
{
    // Each case holds the clipboard bytes, whether the paste goes onto panel b (true) or onto c's
    // expression (false), and the single expected message.
    struct Caso {
        const char* nome;
        QByteArray appunti;
        bool suPannello;
        QString messaggio;
    };
    // All clipboard bytes are written from the untouched fixture before any case pastes.
    const Caso casi[] = {
        { "an expression on a panel", scriviFrammento(prodotto), true,
          QStringLiteral("Cannot paste: Class operazioneBase cannot be pasted here") },
        { "a whole document on a panel", scriviDocumento(pagina()), true,
          QStringLiteral("Cannot paste: Class TPannelloEsterno cannot be pasted here") },
        { "a panel on an expression", scriviFrammento(b), false,
          QStringLiteral("Cannot paste: Class formula cannot be pasted here") },
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Messages are cleared on each pass, so every case checks only its own.
        dialoghi.errori.clear();
        Appunti::metti(caso.appunti);
        const QByteArray prima = scriviDocumento(pagina());
        const int componentiPrima = pagina()->numeroComponenti();
        if (caso.suPannello) {
            selezionaPannello(b);
            finestra->azioneIncolla()->trigger();
        } else {
            incollaSu(c->oggettoMat());
        }
        impagina();
        EXPECT_EQ(scriviDocumento(pagina()), prima);
        EXPECT_EQ(pagina()->numeroComponenti(), componentiPrima);
        EXPECT_FALSE(finestra->servizioFile()->modificato());
        EXPECT_EQ(dialoghi.errori, QStringList({ caso.messaggio }));
    }
}

} // namespace
