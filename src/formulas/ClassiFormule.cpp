/*
 * Registers with the class registry the document classes of formulas, compound equations and value
 * tables, and adds three panel kinds (formula, provaComp, tabellaValori) to the panel catalogue,
 * each with its command, icon and toolbar place, and two of them with a menu entry and caption. It
 * also records the names of the commands the formula panels offer. The helpers in the anonymous
 * namespace build those names and the value table's CSV export, and registraClassiFormule calls
 * them.
 */
#include "formulas/ClassiFormule.h"

#include "formulas/EquazioneComposta.h"
#include "formulas/EquazioneOutput.h"
#include "formulas/OBJInput.h"
#include "formulas/TRisultato.h"
#include "formulas/TRisultatoGrafico.h"
#include "formulas/TRisultatoTabella.h"
#include "formulas/TabellaValoriCsv.h"
#include "formulas/TTabInput.h"
#include "formulas/TveskTab.h"
#include "formulas/colonna.h"
#include "formulas/formula.h"
#include "formulas/listaOBJInput.h"
#include "formulas/provaComp.h"
#include "formulas/tabellaValori.h"
#include "model/CatalogoComandi.h"
#include "model/CatalogoPannelli.h"
#include "model/CodiciComando.h"
#include "model/RegistroClassi.h"

namespace {

// Each entry pairs a command code with an identifier and the text shown for it.
void registraNomi()
{
    using namespace Comando;
    CatalogoComandi::registra({
        { VariabileReale, u"VariabileReale", "variabile reale" },
        { Equazione, u"Equazione", "equazione" },
        { Tabella, u"Tabella", "inserisci riga" },
        { AggiungiRiga, u"AggiungiRiga", "aggiungi riga" },
        { TogliRiga, u"TogliRiga", "togli riga" },
        { Colonna, u"Colonna", "colonna" },
        { ScriviComeTesto, u"ScriviComeTesto", "scrivi come testo" },
    });
}

// The table's values for a report or a spreadsheet.
EsportazionePannello esportazioneTabella()
{
    // One export entry: the menu caption, the file filters offered, and the callback that writes
    // the file; the callback's int argument is not used.
    return { QStringLiteral("Esporta &tabella…"),
             { QStringLiteral("CSV (*.csv)") },
             [](VeskPanel* pannello, const QString& percorso, int) {
                 // The callback takes any panel, so the cast guards it: a panel that is not a
                 // value table gets a message text back, and nothing is written.
                 auto* tabella = qobject_cast<tabellaValori*>(pannello);
                 if (!tabella)
                     return QStringLiteral("il pannello non è una tabella dei valori");
                 // Both branches return a text, so the callback's result type is QString.
                 return esportaTabellaValori(*tabella, percorso);
             } };
}

} // namespace

void registraClassiFormule()
{
    RegistroClassi::registra<TRisultato>();
    RegistroClassi::registra<TRisultatoGrafico>();
    RegistroClassi::registra<colonna>();
    RegistroClassi::registra<TveskTab>();
    RegistroClassi::registra<TTabInput>();
    RegistroClassi::registra<OBJInput>();
    RegistroClassi::registra<listaOBJInput>();
    RegistroClassi::registra<EquazioneComposta>();
    RegistroClassi::registra<EquazioneOutput>();

    // The formula panel takes toolbar place 1 and the objects menu entry for a new equation.
    CatalogoPannelli::registra<formula>({ .comando = Comando::NuovaFormula,
                                          .nomeComando = QStringLiteral("nuova equazione"),
                                          .icona = CatalogoComandi::percorsoIcona(u"NuovaFormula"),
                                          .postoNellaBarra = 1,
                                          .voceMenu = VoceMenuOggetti::NuovaEquazione,
                                          .didascalia = QStringLiteral("&Equazione") });
    // The trial compound gets only a command, an icon and toolbar place 5: it has no menu entry
    // and no caption.
    CatalogoPannelli::registra<provaComp>({ .comando = Comando::NuovaProvaComp,
                                            .nomeComando = QStringLiteral("nuova equazione composta di prova"),
                                            .icona = CatalogoComandi::percorsoIcona(u"NuovaProvaComp"),
                                            .postoNellaBarra = 5 });

    RegistroClassi::registra<TRisultatoTabella>();
    // The value table is the only panel kind here with an export, the CSV one built above.
    CatalogoPannelli::registra<tabellaValori>({ .comando = tabellaValori::comandoNuova,
                                                .nomeComando = QStringLiteral("nuova tabella dei valori"),
                                                .icona = CatalogoComandi::percorsoIcona(u"NuovaTabellaValori"),
                                                .postoNellaBarra = 6,
                                                .voceMenu = tabellaValori::voceMenu,
                                                .didascalia = QStringLiteral("&Tabella dei valori"),
                                                .esportazioni = { esportazioneTabella() } });

    // Command names are recorded after every class and panel kind is registered.
    registraNomi();
}
