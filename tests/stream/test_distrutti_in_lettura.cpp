/*
 * Tests that reading a document copes with components destroyed during the read, using Vorace,
 * which deletes a named component of its owner in Loaded or in its destructor. Vorace records in
 * the static caricati each component whose Loaded ran. SetUp clears that list, and the tests
 * compare it after leggiDocumento or after a failing leggiFrammentiConNomi.
 */
#include "model/ErroreStream.h"
#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/veskOBJ.h"
#include "stream/FormaTesto.h"
#include "stream/LettoreDocumento.h"

#include <gtest/gtest.h>

namespace {

// Destroys the component it names, when it is loaded or when it is destroyed itself: one
// that goes while the reader still holds it, as any component may take others with it.
class Vorace : public veskOBJ {
    Q_OBJECT
    Q_PROPERTY(QString predaAlCaricamento READ predaAlCaricamento WRITE setPredaAlCaricamento)
    Q_PROPERTY(QString predaAllaFine READ predaAllaFine WRITE setPredaAllaFine)

public:
    Q_INVOKABLE explicit Vorace(TPannelloEsterno* owner)
        : veskOBJ(owner)
    {
    }
    // Destroying the named prey here means deleting one Vorace can delete another.
    ~Vorace() override { distruggi(m_predaAllaFine); }

    QString predaAlCaricamento() const { return m_predaAlCaricamento; }
    void setPredaAlCaricamento(const QString& nome) { m_predaAlCaricamento = nome; }
    QString predaAllaFine() const { return m_predaAllaFine; }
    void setPredaAllaFine(const QString& nome) { m_predaAllaFine = nome; }

    void Loaded() override
    {
        // The base Loaded runs first, then the name is recorded, then the prey is destroyed; a
        // component deleted before its turn never reaches this point.
        veskOBJ::Loaded();
        caricati.append(Name());
        distruggi(m_predaAlCaricamento);
    }

    static inline QStringList caricati;

private:
    void distruggi(const QString& nome)
    {
        // An empty name or no owner does nothing; if the lookup gives null, the delete does
        // nothing.
        if (!nome.isEmpty() && owner())
            delete owner()->cercaComponente(nome);
    }

    QString m_predaAlCaricamento;
    QString m_predaAllaFine;
};

class DistruttiInLettura : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registering the class lets the reader create Vorace from the class name given in the
        // text.
        RegistroClassi::registra<Vorace>();
        Vorace::caricati.clear();
    }
};

TEST_F(DistruttiInLettura, OneDestroyedByAnEarlierLoadedIsNeitherLoadedNorTouched)
{
    TPannelloEsterno pagina;
    leggiDocumento(testoInDocumento(QStringLiteral(
                       "object panEst: TPannelloEsterno\n"
                       "  object a: Vorace\n"
                       "    predaAlCaricamento = \"b\"\n"
                       "  end\n"
                       "  object b: Vorace\n"
                       "  end\n"
                       "  object c: Vorace\n"
                       "  end\n"
                       "end\n")),
                   &pagina);
    // a loads first and deletes b, so b is neither loaded nor counted, and the page ends with a
    // and c: two components.
    EXPECT_EQ(Vorace::caricati, QStringList({ QStringLiteral("a"), QStringLiteral("c") }));
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("b")), nullptr);
    EXPECT_EQ(pagina.numeroComponenti(), 2);
}

TEST_F(DistruttiInLettura, AFailedReadingDestroysEachComponentOnceWhenOneTakesAnotherWithIt)
{
    TPannelloEsterno pagina;
    const int prima = pagina.numeroComponenti();
    // b, the newest, goes first and takes a with it; c's unknown class is the error.
    const QByteArray frammento = testoInDocumento(QStringLiteral(
        "object a: Vorace\n"
        "  object b: Vorace\n"
        "    predaAllaFine = \"a\"\n"
        "  end\n"
        "  object c: Sconosciuta\n"
        "  end\n"
        "end\n"));
    // c's class is unknown, so the read throws, and no Loaded has run by then.
    EXPECT_THROW(leggiFrammentiConNomi({ frammento }, &pagina), ErroreStream);
    // The page's count returns to its value before the read.
    EXPECT_EQ(pagina.numeroComponenti(), prima);
    EXPECT_EQ(pagina.cercaComponente(QStringLiteral("a")), nullptr);
    EXPECT_TRUE(Vorace::caricati.isEmpty());
}

} // namespace

#include "test_distrutti_in_lettura.moc"
