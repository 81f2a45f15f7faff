#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "model/numero.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"
#include "platform/Appunti.h"
#include "stream/Documento.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreDocumento.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A set with three members: a = 2, b = a · 3 and c = a, where each a is a name that refers
// to the first member. b's product is what gets copied, edited and pasted onto c's name.
struct TreMembri {
    TPannelloEsterno pagina;
    insiemeCalcolato* insieme = nullptr;
    VeskPanel* a = nullptr;
    VeskPanel* b = nullptr;
    VeskPanel* c = nullptr;
    operazioneBase* prodotto = nullptr;
    nomeVar* nomeNelProdotto = nullptr;

    TreMembri()
    {
        nuovoDocumento(&pagina);
        insieme = qobject_cast<insiemeCalcolato*>(pagina.controlli().first());
        a = membro(QStringLiteral("a"), QStringLiteral("2"));
        b = membro(QStringLiteral("b"), QStringLiteral("0.0"));
        b->eseguiComando(114, b->oggettoMat());
        prodotto = qobject_cast<operazioneBase*>(b->oggettoMat());
        nomeNelProdotto = riferimentoAdA(b, prodotto->operandoSinistro());
        qobject_cast<numero*>(prodotto->operandoDestro())->setS(QStringLiteral("3"));
        c = membro(QStringLiteral("c"), QStringLiteral("0.0"));
        riferimentoAdA(c, c->oggettoMat());
        insieme->ricostruisciDescrizioni();
    }

    VeskPanel* membro(const QString& nome, const QString& espressione)
    {
        auto* p = VeskPanel::creaFiglio<VeskPanel>(&pagina, &pagina, insieme);
        p->setNome(TNome::crea(&pagina, p, nome, QString()));
        numero* n = numero::creaNumero(&pagina, p);
        n->setS(espressione);
        p->setOggettoMat(n);
        return p;
    }
    nomeVar* riferimentoAdA(VeskPanel* p, veskOBJ* alPostoDi)
    {
        auto* nome = qobject_cast<nomeVar*>(p->sostituisciConNomeClasse(alPostoDi, QStringLiteral("nomeVar")));
        nome->collega(nullptr, a);
        return nome;
    }
    // The product as the clipboard holds it, in the readable text form.
    QString prodottoInTesto() const { return documentoInTesto(scriviFrammento(prodotto)); }
    QString nomeDi(const Componente* componente) const { return componente->Name(); }
};

// The line "padre = ..." of the named record, which its class writes first.
QRegularExpression rigaDelPadre(const QString& record)
{
    return QRegularExpression(QStringLiteral("(object %1: \\w+\\n\\s*)padre = [^\\n]*\\n").arg(record));
}

QString conPadre(QString testo, const QString& record, const QString& padre)
{
    return testo.replace(rigaDelPadre(record), QStringLiteral("\\1padre = %1\n").arg(padre));
}

QString senzaPadre(QString testo, const QString& record)
{
    return testo.replace(rigaDelPadre(record), QStringLiteral("\\1"));
}

QString conProprieta(QString testo, const QString& record, const char* proprieta, const QString& valore)
{
    return testo.replace(QRegularExpression(QStringLiteral("(object %1: \\w+\\n(?:[^\\n]*\\n)*?\\s*%2 = )[^\\n]*\\n")
                                                .arg(record, QLatin1String(proprieta))),
                         QStringLiteral("\\1%1\n").arg(valore));
}

int componentiDellAlbero(const Componente* radice)
{
    int n = 1;
    for (const Componente* figlio : radice->figli())
        n += componentiDellAlbero(figlio);
    return n;
}

struct Caso {
    const char* nome;
    // The bytes put on the clipboard, made from the sheet.
    std::function<QByteArray(TreMembri&)> frammento;
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

class FrammentoRifiutato : public ::testing::TestWithParam<Caso> {};

// Whatever the clipboard holds, a paste that cannot be made leaves c's name where it was
// and the document byte for byte as it was, with nothing made by the attempt left behind.
TEST_P(FrammentoRifiutato, LeavesTheDocumentAsItWas)
{
    TreMembri foglio;
    const QByteArray frammento = GetParam().frammento(foglio);
    ASSERT_FALSE(frammento.isEmpty());
    Appunti::metti(frammento);
    veskOBJ* nomeInC = foglio.c->oggettoMat();
    const QByteArray prima = scriviDocumento(&foglio.pagina);
    const int componentiPrima = foglio.pagina.numeroComponenti();

    foglio.c->incolla(nomeInC);

    EXPECT_EQ(foglio.c->oggettoMat(), nomeInC);
    EXPECT_EQ(foglio.pagina.numeroComponenti(), componentiPrima);
    EXPECT_EQ(documentoInTesto(scriviDocumento(&foglio.pagina)), documentoInTesto(prima));
}

INSTANTIATE_TEST_SUITE_P(
    Appunti, FrammentoRifiutato,
    ::testing::Values(
        // The product hangs from the name inside it: applying that reference tore the tree
        // apart while the reader still used it.
        Caso { "RootHangsFromItsOwnName",
               [](TreMembri& f) {
                   return testoInDocumento(conPadre(f.prodottoInTesto(), f.nomeDi(f.prodotto), f.nomeDi(f.nomeNelProdotto)));
               } },
        Caso { "TwoOperandsHangFromEachOther",
               [](TreMembri& f) {
                   const QString tre = f.nomeDi(f.prodotto->operandoDestro());
                   const QString segno = f.nomeDi(f.prodotto->figlio(1));
                   return testoInDocumento(conPadre(conPadre(f.prodottoInTesto(), tre, segno), segno, tre));
               } },
        Caso { "AnOperandHangsFromANumberOfThePage",
               [](TreMembri& f) {
                   return testoInDocumento(
                       conPadre(f.prodottoInTesto(), f.nomeDi(f.prodotto->operandoDestro()), f.nomeDi(f.a->oggettoMat())));
               } },
        Caso { "AnOperandHangsFromNothing",
               [](TreMembri& f) {
                   return testoInDocumento(senzaPadre(f.prodottoInTesto(), f.nomeDi(f.prodotto->operandoDestro())));
               } },
        Caso { "ANameRefersToANumberOfThePage",
               [](TreMembri& f) {
                   return testoInDocumento(conProprieta(f.prodottoInTesto(), f.nomeDi(f.nomeNelProdotto), "PTFormula",
                                                        f.nomeDi(f.a->oggettoMat())));
               } },
        Caso { "ANameRefersToThePage",
               [](TreMembri& f) {
                   return testoInDocumento(
                       conProprieta(f.prodottoInTesto(), f.nomeDi(f.nomeNelProdotto), "PTFormula", QStringLiteral("Owner")));
               } },
        Caso { "TwoComponentsShareAName",
               [](TreMembri& f) {
                   QString testo = f.prodottoInTesto();
                   const QString tre = f.nomeDi(f.prodotto->operandoDestro());
                   const QString segno = f.nomeDi(f.prodotto->figlio(1));
                   return testoInDocumento(testo.replace(QStringLiteral("object %1:").arg(tre), QStringLiteral("object %1:").arg(segno)));
               } },
        // Records side by side under the root, chained through padre alone far deeper than a
        // page may go: refused before one link is joined.
        Caso { "AChainOfRecordsTooDeep",
               [](TreMembri& f) {
                   QString testo = f.prodottoInTesto().trimmed();
                   testo.chop(QStringLiteral("end").size());
                   QString padre = f.nomeDi(f.prodotto);
                   for (int k = 1; k <= 3000; ++k) {
                       const QString nome = QStringLiteral("catena%1").arg(k);
                       testo += QStringLiteral("  object %1: operazioneBase\n    padre = %2\n    tipo = 109\n    xaltre = 1\n  end\n")
                                    .arg(nome, padre);
                       padre = nome;
                   }
                   return testoInDocumento(testo + QStringLiteral("end\n"));
               } },
        Caso { "AWholeDocument", [](TreMembri& f) { return scriviDocumento(&f.pagina); } },
        Caso { "AWholePanel", [](TreMembri& f) { return scriviFrammento(f.a); } }),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// The same sheet's own product, unedited, is pasted: the checks refuse only what is unsound.
TEST(Appunti, TheProductOfTheSameSheetIsPastedOntoAName)
{
    TreMembri foglio;
    foglio.b->copia(foglio.prodotto);
    const int componentiPrima = foglio.pagina.numeroComponenti();
    const int tolti = componentiDellAlbero(foglio.c->oggettoMat());

    foglio.c->incolla(foglio.c->oggettoMat());

    auto* incollato = qobject_cast<operazioneBase*>(foglio.c->oggettoMat());
    ASSERT_NE(incollato, nullptr);
    EXPECT_EQ(incollato->padre(), foglio.c);
    auto* nome = qobject_cast<nomeVar*>(incollato->operandoSinistro());
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->PTFormula(), foglio.a);
    EXPECT_EQ(nome->numeroFigli(), foglio.nomeNelProdotto->numeroFigli());
    EXPECT_EQ(qobject_cast<numero*>(incollato->operandoDestro())->s(), QStringLiteral("3"));
    // The pasted tree took the place of the name: nothing else stays behind.
    EXPECT_EQ(foglio.pagina.numeroComponenti(), componentiPrima - tolti + componentiDellAlbero(incollato));
}

} // namespace
