/*
 * Tests the text a formula line's result shows. The fixture builds a page with a windowless host
 * and one computed set. Each line it adds holds an expression and a result object. A test either
 * forces a value on a line or lets the page recalculate, marks the line for recalculation, and
 * reads back the result's text. Other tests cover general number formatting, the kind bits that
 * decide whether anything is shown, how an error stays within one line during a page cycle, and
 * which properties each registered class stores.
 */
#include "formulas/FormatoRisultato.h"
#include "formulas/TRisultato.h"
#include "model/AlberoOperazioni.h"
#include "model/RegistroClassi.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "operators/operazioneBase.h"
#include "platform/Canvas.h"
#include "platform/HostFinestra.h"
#include "model/numero.h"
#include "platform/StileTesto.h"
#include "unita/LetturaUnita.h"

#include <QImage>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <optional>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A formula line reduced to what a result needs: an expression, a result text after it, and
// optionally a value imposed instead of the expression's.
class PannelloConRisultato : public VeskPanel {
public:
    using VeskPanel::VeskPanel;
    // The line's result, set by linea() and handed to the page through GetOBJrisultato().
    TRisultato* risultato = nullptr;
    // When set, this replaces the expression's value, so a test can feed any value (Null,
    // infinity, vectors, text, tables) without building an expression for it.
    std::optional<Valore> imposto;

    veskOBJ* GetOBJrisultato() const override { return risultato; }
    void funzioneDiCalcolo(listaParametri* parametri, Valore& r) override
    {
        if (imposto)
            r = *imposto;
        else
            VeskPanel::funzioneDiCalcolo(parametri, r);
    }
};

struct Risultati : ::testing::Test {
    TPannelloEsterno pagina;
    // The members are destroyed in reverse order, so host goes before pagina; the destructor
    // detaches it first.
    HostSenzaFinestra host;
    insiemeCalcolato* insieme;
    // This small image only gives the canvas a device for cicloPagina to draw on.
    QImage foglio { 10, 10, QImage::Format_RGB32 };
    Canvas canvas { &foglio };

    Risultati()
    {
        // The host is attached before any child is created on the page.
        pagina.impostaHost(&host);
        insieme = VeskPanel::creaFiglio<insiemeCalcolato>(&pagina, &pagina, nullptr);
    }
    ~Risultati() override { pagina.impostaHost(nullptr); }

    // Each call adds another panel to the same set. Its expression is a number written as
    // numeroScritto, and its result is styled as a formula result.
    PannelloConRisultato* linea(const QString& numeroScritto = QStringLiteral("5"))
    {
        auto* p = VeskPanel::creaFiglio<PannelloConRisultato>(&pagina, &pagina, insieme);
        numero* n = numero::creaNumero(&pagina, p);
        n->setS(numeroScritto);
        p->setOggettoMat(n);
        p->risultato = veskOBJ::creaFiglio<TRisultato>(&pagina, p);
        p->risultato->SetStile(Stile::RisultatoFormula);
        return p;
    }
    // Makes the expression an operation, so that a bare number does not hide the result.
    operazioneBase* somma(PannelloConRisultato* p)
    {
        // The number is swapped for an operation, and the operation is returned so tests can reach
        // its operands.
        auto* op = qobject_cast<operazioneBase*>(p->sostituisciConNomeClasse(p->oggettoMat(), QStringLiteral("operazioneBase")));
        op->setTipo(109);
        return op;
    }
    QString aggiorna(PannelloConRisultato* p)
    {
        // The mark is needed because aggiornaRisultato leaves the old text alone on an unmarked
        // panel, as TextIsKeptUntilThePanelsValueIsMarked shows.
        segnaModifica(p, valoreDaRicalcolare);
        p->risultato->aggiornaRisultato();
        return p->risultato->s();
    }
};

// Each case is checked twice, through a panel and through testoRisultato, so the two paths must
// agree. Up to ten integer digits stay fixed; eleven switch to a nine-significant-digit mantissa
// with a three-digit exponent. 9999999999.6 rounds into eleven digits and becomes 1E010. Scalars
// get " = ", vectors "=(" with no spaces, and Empty, text and tables give no text.
TEST_F(Risultati, TextOfEachKindOfValue)
{
    const double infinito = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        Valore valore;
        const char* testo;
    } casi[] = {
        { "Null", Valore::null(), " = err" },
        { "integer -3", Valore(qint32(-3)), " = -3" },
        { "2.5", Valore(2.5), " = 2.5" },
        { "a third", Valore(1.0 / 3), " = 0.3333333333" },
        { "ten integer digits", Valore(9999999999.0), " = 9999999999" },
        { "eleven integer digits", Valore(12345678901.0), " = 1.23456789E010" },
        { "1234567890123", Valore(1234567890123.0), " = 1.23456789E012" },
        { "1e-6", Valore(1e-6), " = 1E-006" },
        { "0.00001 stays fixed", Valore(0.00001), " = 0.00001" },
        { "negative small", Valore(-0.000012345), " = -0.000012345" },
        { "rounds up into eleven digits", Valore(9999999999.6), " = 1E010" },
        { "zero", Valore(0.0), " = 0" },
        { "infinity", Valore(infinito), " = err" },
        { "vector", Valore::daLista({ Valore(1.5), Valore(2.0), Valore(3.0) }), "=(1.5,2,3)" },
        { "vector with a Null element", Valore::daLista({ Valore(1.0), Valore::null(), Valore(3.0) }), "=(1,err,3)" },
        { "vector with a text element", Valore::daLista({ Valore(QStringLiteral("a")), Valore(0.25) }), "=(err,0.25)" },
        { "vector with an integer element", Valore::daLista({ Valore(qint32(2)), Valore(0.25) }), "=(err,0.25)" },
        { "vector of quantities",
          Valore::daLista({ Valore::grandezza(0.040434, leggiUnita(QStringLiteral("mm")).unita),
                            Valore::grandezza(std::numbers::pi / 3, leggiUnita(QStringLiteral("°")).unita), Valore(0.5) }),
          "=(40.434 mm,60°,0.5)" },
        { "Empty", Valore(), "" },
        { "text", Valore(QStringLiteral("abc")), "" },
        { "table", Valore::matrice(0, 1, 0, 1), "" },
    };
    PannelloConRisultato* p = linea();
    // As an operation, the expression is not hidden as a bare number would be.
    somma(p);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The same panel is reused for every case; only the forced value changes.
        p->imposto = c.valore;
        EXPECT_EQ(aggiorna(p), QString::fromUtf8(c.testo));
        EXPECT_EQ(testoRisultato(c.valore), QString::fromUtf8(c.testo));
    }
}

// Only the separator changes; the exponent keeps its E, its sign and its three digits, for example
// -1,5E-007.
TEST_F(Risultati, GeneralFormatUsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(numeroFormatoGenerale(2.5, QStringLiteral(",")), QStringLiteral("2,5"));
    EXPECT_EQ(numeroFormatoGenerale(-1.5e-7, QStringLiteral(",")), QStringLiteral("-1,5E-007"));
    EXPECT_EQ(numeroFormatoGenerale(1e100, QStringLiteral(",")), QStringLiteral("1E100"));
    EXPECT_EQ(numeroFormatoGenerale(1.25e-300, QStringLiteral(",")), QStringLiteral("1,25E-300"));
    EXPECT_EQ(numeroFormatoGenerale(1000.5, QStringLiteral(",")), QStringLiteral("1000,5"));
    // A separator that is no Latin-1 character, as some locales have.
    EXPECT_EQ(numeroFormatoGenerale(-0.000012345, QString(QChar(0x066B))), QString::fromUtf16(u"-0\u066B000012345"));
}

// The default kind 2 hides a bare number and uscitaEquazione shows it. impostaConParametri(true)
// turns 2 into 10 and hides the result of a function; false restores 2. Kind 0 shows nothing, even
// when a Null value is pushed directly.
TEST_F(Risultati, KindBitsDecideWhetherAValueIsShown)
{
    PannelloConRisultato* p = linea(QStringLiteral("5"));
    EXPECT_EQ(p->risultato->tipo(), 2);
    p->risultato->setS(QStringLiteral("vecchio"));
    EXPECT_EQ(aggiorna(p), QString()) << "a bare number with kind 2";

    p->risultato->setTipo(TRisultato::uscitaEquazione);
    EXPECT_EQ(aggiorna(p), QStringLiteral(" = 5"));

    somma(p);
    p->risultato->setTipo(TRisultato::nascondiNumeroSemplice);
    p->risultato->impostaConParametri(true);
    EXPECT_EQ(p->risultato->tipo(), 10);
    EXPECT_EQ(aggiorna(p), QString()) << "a function";
    p->risultato->impostaConParametri(false);
    EXPECT_EQ(p->risultato->tipo(), 2);
    EXPECT_EQ(aggiorna(p), QStringLiteral(" = 0"));

    p->risultato->setTipo(0);
    EXPECT_EQ(aggiorna(p), QString());
    p->risultato->mostraValore(Valore::null());
    EXPECT_EQ(p->risultato->s(), QString());
}

// With the recalculation mark cleared, aggiornaRisultato keeps the stored " = 7". mostraValore
// writes regardless of the mark.
TEST_F(Risultati, TextIsKeptUntilThePanelsValueIsMarked)
{
    PannelloConRisultato* p = linea();
    somma(p);
    p->risultato->setS(QStringLiteral(" = 7"));
    p->togliModifiche(valoreDaRicalcolare);
    p->risultato->aggiornaRisultato();
    EXPECT_EQ(p->risultato->s(), QStringLiteral(" = 7"));

    p->risultato->mostraValore(Valore::null());
    EXPECT_EQ(p->risultato->s(), QStringLiteral(" = err"));
}

// One line sums a text and so fails; the other computes 1 and 2. A whole page cycle must leave the
// failing line at err and the other at 3, with exactly one error signal.
TEST_F(Risultati, RecalculationContainsErrorsOfOneMember)
{
    PannelloConRisultato* testoSommato = linea();
    operazioneBase* op = somma(testoSommato);
    auto* parola = Testo::creaTesto(&pagina, QStringLiteral("abc"), nullptr);
    sostituisci(op->operandoSinistro(), parola);

    PannelloConRisultato* sana = linea();
    operazioneBase* buona = somma(sana);
    qobject_cast<numero*>(buona->operandoSinistro())->setS(QStringLiteral("1"));
    qobject_cast<numero*>(buona->operandoDestro())->setS(QStringLiteral("2"));

    int messaggi = 0;
    QObject::connect(&pagina, &TPannelloEsterno::erroreCalcolo, [&messaggi](const QString&) { ++messaggi; });
    // A page cycle recalculates every line in the set and updates its result.
    pagina.cicloPagina(canvas);

    EXPECT_EQ(testoSommato->risultato->s(), QStringLiteral(" = err"));
    EXPECT_EQ(sana->risultato->s(), QStringLiteral(" = 3"));
    EXPECT_EQ(messaggi, 1);
}

// A point on the left is combined with a three-element vector reached through a variable name. The
// mismatch must beep once, raise no error message and show err. The vector's own line still shows
// its three elements.
TEST_F(Risultati, VectorsOfDifferentLengthsBeepAndShowErr)
{
    PannelloConRisultato* p = linea();
    operazioneBase* op = somma(p);
    auto* punto = p->sostituisciConNomeClasse(op->operandoSinistro(), QStringLiteral("Pxy"));
    ASSERT_TRUE(punto);
    // The right operand: a panel answering a three-element vector, through a variable name.
    PannelloConRisultato* terna = linea();
    somma(terna);
    terna->imposto = Valore::daLista({ Valore(1.0), Valore(2.0), Valore(3.0) });
    auto* nome = p->sostituisciConNomeClasse(op->operandoDestro(), QStringLiteral("nomeVar"));
    ASSERT_TRUE(nome);
    // The variable name is linked to the panel terna, so its value is terna's forced vector.
    nome->collega(nullptr, terna);

    int messaggi = 0;
    QObject::connect(&pagina, &TPannelloEsterno::erroreCalcolo, [&messaggi](const QString&) { ++messaggi; });
    pagina.cicloPagina(canvas);

    EXPECT_EQ(p->risultato->s(), QStringLiteral(" = err"));
    EXPECT_EQ(terna->risultato->s(), QStringLiteral("=(1,2,3)"));
    EXPECT_EQ(host.beepSuonati, 1);
    EXPECT_EQ(messaggi, 0);
}

// The list holds only properties declared by the class itself, because the loop starts at
// propertyOffset and so skips inherited ones. Each class must also be found in the registry by
// name and be creatable on the page.
TEST_F(Risultati, StoredPropertiesOfTheDocumentClasses)
{
    struct Caso {
        const char* classe;
        QStringList proprieta;
    } casi[] = {
        { "TRisultato", { "tipo", "unita" } },
        { "operazioneBase", { "tipo" } },
        { "funzioneUnaria", { "tipo" } },
        { "funzioneTrigonometrica", { "tipo" } },
        { "Pxy", { "op1", "op2" } },
        { "nomeVar", { "PTFormula" } },
        { "operazione", {} },
        { "costante", {} },
        { "dominio", {} },
        { "ottimizza", {} },
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.classe);
        const QMetaObject* meta = RegistroClassi::metaOggetto(QString::fromLatin1(c.classe));
        ASSERT_TRUE(meta);
        QStringList propri;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).isStored())
                propri << QString::fromLatin1(meta->property(i).name());
        }
        EXPECT_EQ(propri, c.proprieta);
        Componente* nuovo = RegistroClassi::crea(QString::fromLatin1(c.classe), &pagina);
        EXPECT_TRUE(nuovo);
        // The created component is deleted here, so it does not stay on the page for the next
        // case.
        delete nuovo;
    }
}

} // namespace
