#include "FinestraDiProva.h"

#include "app/TPopUpMenu_1.h"
#include "app/TServizioFile.h"
#include "formulas/formula.h"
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
    operazioneBase* prodotto = nullptr;

    IncollaInFinestra()
    {
        a = nuovaFormula(QStringLiteral("a"));
        qobject_cast<numero*>(a->oggettoMat())->setS(QStringLiteral("2"));
        b = nuovaFormula(QStringLiteral("b"));
        b->eseguiComando(Comando::Prodotto, b->oggettoMat());
        prodotto = qobject_cast<operazioneBase*>(b->oggettoMat());
        riferimentoAdA(b, prodotto->operandoSinistro());
        qobject_cast<numero*>(prodotto->operandoDestro())->setS(QStringLiteral("3"));
        c = nuovaFormula(QStringLiteral("c"));
        riferimentoAdA(c, c->oggettoMat());
        impagina();
        dialoghi.fileDaSalvare << percorso(QStringLiteral("tre.vsk"));
        finestra->servizioFile()->salvaConNome();
    }

    formula* nuovaFormula(const QString& nome)
    {
        insieme()->eseguiComando(Comando::NuovaFormula, insieme());
        auto* f = qobject_cast<formula*>(insieme()->membro(insieme()->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(nome, QString());
        return f;
    }
    nomeVar* riferimentoAdA(formula* f, veskOBJ* alPostoDi)
    {
        auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(alPostoDi, QStringLiteral("nomeVar")));
        nome->collega(nullptr, a);
        return nome;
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
    QString testo = documentoInTesto(scriviFrammento(prodotto));
    const QString padreVero = QStringLiteral("padre = %1\n").arg(b->Name());
    ASSERT_TRUE(testo.contains(padreVero)) << qPrintable(testo);
    testo.replace(testo.indexOf(padreVero), padreVero.size(), QStringLiteral("padre = %1\n").arg(nomeNelProdotto->Name()));
    Appunti::metti(testoInDocumento(testo));
    veskOBJ* nomeInC = c->oggettoMat();
    const QByteArray prima = scriviDocumento(pagina());

    incollaSu(nomeInC);

    EXPECT_EQ(c->oggettoMat(), nomeInC);
    EXPECT_EQ(scriviDocumento(pagina()), prima);
    EXPECT_FALSE(finestra->servizioFile()->modificato());
    EXPECT_EQ(dialoghi.errori, QStringList({ QStringLiteral("Cannot paste: %1 hangs from a component inside it").arg(prodotto->Name()) }));
}

TEST_F(IncollaInFinestra, AWholeDocumentPastedOntoAnExpressionLeavesThePageAsItWas)
{
    Appunti::metti(scriviDocumento(pagina()));
    const QByteArray prima = scriviDocumento(pagina());
    const int componentiPrima = pagina()->numeroComponenti();

    incollaSu(qobject_cast<numero*>(prodotto->operandoDestro()));

    EXPECT_EQ(scriviDocumento(pagina()), prima);
    EXPECT_EQ(pagina()->numeroComponenti(), componentiPrima);
    EXPECT_EQ(insieme()->numeroMembri(), 3);
    EXPECT_FALSE(finestra->servizioFile()->modificato());
    EXPECT_EQ(dialoghi.errori, QStringList({ QStringLiteral("Cannot paste: Class TPannelloEsterno cannot be pasted here") }));
}

TEST_F(IncollaInFinestra, ACopiedProductIsPastedOntoANameWithoutAMessage)
{
    selezionaOggetto(prodotto, Qt::RightButton);
    finestra->menuContestuale()->voce(TPopUpMenu_1::Copia)->trigger();

    incollaSu(c->oggettoMat());

    auto* incollato = qobject_cast<operazioneBase*>(c->oggettoMat());
    ASSERT_NE(incollato, nullptr);
    EXPECT_EQ(qobject_cast<nomeVar*>(incollato->operandoSinistro())->PTFormula(), a);
    EXPECT_EQ(c->risultato()->s(), QStringLiteral(" = 6"));
    EXPECT_TRUE(finestra->servizioFile()->modificato());
    EXPECT_TRUE(dialoghi.errori.isEmpty());
}

} // namespace
