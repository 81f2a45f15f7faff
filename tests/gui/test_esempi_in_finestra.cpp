// The worked examples as a user meets them: the "Esempi" menu, a read-only copy that saving
// never writes back, and the empty page's word on where to start.
#include "FinestraDiProva.h"

#include "app/AzioniStandard.h"
#include "app/DocumentiRecenti.h"
#include "app/Esempi.h"
#include "app/TIcona.h"
#include "app/TServizioFile.h"
#include "app/TvskTaskBar.h"
#include "mechanics/TCamma.h"
#include "model/CodiciComando.h"
#include "stream/Documento.h"
#include "stream/ScrittoreDocumento.h"
#include "view/VistaPagina.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {

using EsempiInFinestra = FinestraDiProva;

QByteArray contenuto(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QAction* voce(QMenu* menu, const QString& testo)
{
    for (QAction* a : menu->actions()) {
        if (a->text() == testo)
            return a;
    }
    return nullptr;
}

} // namespace

TEST(ElencoEsempi, NamesChooseAnExampleByWholeNameOrUniqueBeginning)
{
    const QList<Esempi::Esempio> esempi = {
        { QStringLiteral("camma-a-bilancere"), {}, QStringLiteral("/e/1.vsk") },
        { QStringLiteral("leggi-di-moto"), {}, QStringLiteral("/e/2.vsk") },
        { QStringLiteral("leggi"), {}, QStringLiteral("/e/3.vsk") },
    };
    const struct {
        const char* nome;
        const char* file; // none: no example
    } casi[] = {
        { "camma-a-bilancere", "/e/1.vsk" },
        { "CAMMA", "/e/1.vsk" },
        { "leggi", "/e/3.vsk" },         // whole name before a longer one it begins
        { "leggi-di", "/e/2.vsk" },
        { "legg", nullptr },             // two examples begin so
        { "albero", nullptr },
        { "", nullptr },
    };
    for (const auto& caso : casi) {
        const Esempi::Esempio* trovato = Esempi::trova(esempi, QString::fromLatin1(caso.nome));
        if (caso.file)
            EXPECT_EQ(trovato ? trovato->file : QString(), QString::fromLatin1(caso.file)) << caso.nome;
        else
            EXPECT_EQ(trovato, nullptr) << caso.nome;
    }
}

TEST_F(EsempiInFinestra, TheMenuOpensEachExampleAsACopyThatSavingNeverWritesBack)
{
    QMenu* menu = finestra->menuEsempi();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Esempi"));
    QStringList titoli;
    for (QAction* a : menu->actions())
        titoli << a->text();
    EXPECT_EQ(titoli, (QStringList { QStringLiteral("albero a flessione e torsione"),
                                     QStringLiteral("camma a bilancere con rotella"),
                                     QStringLiteral("leggi di moto a confronto") }));

    voce(menu, QStringLiteral("camma a bilancere con rotella"))->trigger();
    impagina();
    bool haCamma = false;
    for (Componente* c : pagina()->componenti())
        haCamma = haCamma || qobject_cast<TCamma*>(c);
    EXPECT_TRUE(haCamma);
    EXPECT_TRUE(finestra->servizioFile()->copiaSolaLettura());
    const QString sorgente = QStringLiteral(VESK_ESEMPI_DIR "/camma-a-bilancere-con-rotella.vsk");
    EXPECT_FALSE(finestra->documentiRecenti()->elenco().contains(QFileInfo(sorgente).absoluteFilePath()));

    // Saving is tried on a copy of the example, so that a fault never writes over the sources.
    const QString originale = percorso(QStringLiteral("esempio.vsk"));
    ASSERT_TRUE(QFile::copy(sorgente, originale));
    const QByteArray prima = contenuto(originale);
    ASSERT_TRUE(finestra->apriEsempio(originale));

    // An edit, then a plain save: the copy asks for a name of its own.
    insieme()->eseguiComando(Comando::NuovaFormula, insieme());
    finestra->servizioFile()->impostaModificato(true);
    const QString mio = percorso(QStringLiteral("mia-camma.vsk"));
    dialoghi.fileDaSalvare << mio;
    finestra->azioni()->Salva1->trigger();
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 1);
    EXPECT_EQ(contenuto(originale), prima);
    EXPECT_EQ(contenuto(mio), scriviDocumento(pagina()));

    // Saved under its own name it is the user's document: the next save needs no dialog.
    EXPECT_FALSE(finestra->servizioFile()->copiaSolaLettura());
    insieme()->eseguiComando(Comando::NuovaFormula, insieme());
    finestra->servizioFile()->impostaModificato(true);
    finestra->azioni()->Salva1->trigger();
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 1);
    EXPECT_EQ(contenuto(mio), scriviDocumento(pagina()));
    EXPECT_EQ(contenuto(originale), prima);
}

TEST_F(EsempiInFinestra, OpeningAUsersFileAfterAnExampleEndsTheReadOnlyCopy)
{
    ASSERT_TRUE(finestra->apriEsempio(QStringLiteral(VESK_ESEMPI_DIR "/albero-a-flessione-e-torsione.vsk")));
    const QString mio = percorso(QStringLiteral("mio.vsk"));
    {
        QFile f(mio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto(QStringLiteral(VESK_ESEMPI_DIR "/albero-a-flessione-e-torsione.vsk")));
    }
    ASSERT_TRUE(finestra->apriFile(mio));
    EXPECT_FALSE(finestra->servizioFile()->copiaSolaLettura());
    insieme()->eseguiComando(Comando::NuovaFormula, insieme());
    finestra->servizioFile()->impostaModificato(true);
    finestra->azioni()->Salva1->trigger();
    EXPECT_EQ(dialoghi.dialoghiSalvataggio, 0);
    EXPECT_EQ(contenuto(mio), scriviDocumento(pagina()));
}

TEST_F(EsempiInFinestra, TheEmptyPagesHintIsNoPartOfTheDocumentAndGoesAtTheFirstEdit)
{
    VistaPagina* vista = finestra->vista();
    EXPECT_EQ(vista->suggerimento(), FinestraPrincipale::suggerimentoPaginaVuota());
    EXPECT_EQ(vista->suggerimento().size(), 2);
    const QByteArray documento = scriviDocumento(pagina());
    EXPECT_FALSE(documento.contains("Esempi"));

    // As the hint says: the list of symbols, then the object bar's first button.
    selezionaOggetto(qobject_cast<veskOBJ*>(insieme()->figlio(0)));
    EXPECT_FALSE(vista->suggerimento().isEmpty()) << "a selection is no edit";
    ASSERT_GT(finestra->barraOggetti()->numeroPulsanti(), 0);
    finestra->barraOggetti()->pulsante(0)->click();
    EXPECT_EQ(insieme()->numeroMembri(), 1);
    EXPECT_TRUE(vista->suggerimento().isEmpty());

    // Undoing the edit leaves no hint in the history to bring back; a new document has it again.
    finestra->annulla();
    EXPECT_TRUE(vista->suggerimento().isEmpty());
    finestra->azioni()->NuovoFile1->trigger();
    EXPECT_FALSE(vista->suggerimento().isEmpty());
    // An opened document never shows it.
    ASSERT_TRUE(finestra->apriEsempio(QStringLiteral(VESK_ESEMPI_DIR "/albero-a-flessione-e-torsione.vsk")));
    EXPECT_TRUE(vista->suggerimento().isEmpty());
}
