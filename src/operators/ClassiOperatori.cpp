/*
 * Registers the operator classes that documents hold, ties each range of command codes to the
 * operator class that the object bar builds for it, and gives each listed command code an
 * identifier and a readable name. registraClassiOperatori does all three in that order, and
 * registraNomi is its last step.
 */
#include "operators/ClassiOperatori.h"

#include "model/CatalogoComandi.h"
#include "model/CatalogoOperatori.h"
#include "model/CodiciComando.h"
#include "model/RegistroClassi.h"
#include "model/VeskPanel.h"  // nomeVar.h holds a QPointer to a panel
#include "operators/Pxy.h"
#include "operators/argomentoChiamata.h"
#include "operators/chiamata.h"
#include "operators/costante.h"
#include "operators/dominio.h"
#include "operators/funzioneTrigonometrica.h"
#include "operators/funzioneUnaria.h"
#include "operators/nomeVar.h"
#include "operators/operazione.h"
#include "operators/operazioneBase.h"
#include "operators/ottimizza.h"

namespace {

// Pairs each command code with two texts: an identifier, which for comandoValutaInUnPunto is
// "ValutaInUnPunto" rather than its constant's name, and a lower-case Italian label.
void registraNomi()
{
    using namespace Comando;
    CatalogoComandi::registra({
        { Somma, u"Somma", "somma" },
        { Differenza, u"Differenza", "differenza" },
        { Prodotto, u"Prodotto", "prodotto" },
        { Quoziente, u"Quoziente", "frazione" },
        { FunzioneTrigonometrica, u"FunzioneTrigonometrica", "funzione trigonometrica" },
        { CoppiaXY, u"CoppiaXY", "coppia (x, y)" },
        { Integrale, u"Integrale", "integrale" },
        { Massimo, u"Massimo", "massimo" },
        { Quadrato, u"Quadrato", "quadrato" },
        { Cubo, u"Cubo", "cubo" },
        { RadiceQuadrata, u"RadiceQuadrata", "radice quadrata" },
        { PiGreco, u"PiGreco", "pi greco" },
        { Seno, u"Seno", "seno" },
        { Coseno, u"Coseno", "coseno" },
        { Tangente, u"Tangente", "tangente" },
        { Arcoseno, u"Arcoseno", "arcoseno" },
        { Arcocoseno, u"Arcocoseno", "arcocoseno" },
        { Arcotangente, u"Arcotangente", "arcotangente" },
        { Contenitore, u"Contenitore", "contenitore" },
        { comandoValutaInUnPunto, u"ValutaInUnPunto", "valuta in un punto" },
    });
}

} // namespace

void registraClassiOperatori()
{
    // Registers the classes that a document can hold as objects and that are not built through a
    // command range below.
    RegistroClassi::registra<operazione>();
    RegistroClassi::registra<nomeVar>();
    RegistroClassi::registra<dominio>();
    RegistroClassi::registra<chiamata>();
    RegistroClassi::registra<argomentoChiamata>();

    using namespace Comando;
    // Each entry maps every command code from primo to ultimo onto one class. With conTipo set,
    // the builder in CostruzioneLineare passes the command code to avvolgiConClasse so the class
    // knows which of its commands made it; without conTipo it passes 0.
    CatalogoOperatori::registra<operazioneBase>({ .primo = Somma, .ultimo = Somma, .conTipo = true, .conOperando = true });
    CatalogoOperatori::registra<operazioneBase>(
        { .primo = Differenza, .ultimo = Quoziente, .conTipo = true, .conOperando = true });
    CatalogoOperatori::registra<funzioneTrigonometrica>(
        { .primo = FunzioneTrigonometrica, .ultimo = FunzioneTrigonometrica, .conOperando = true });
    CatalogoOperatori::registra<Pxy>({ .primo = CoppiaXY, .ultimo = CoppiaXY, .conOperando = true });
    CatalogoOperatori::registra<ottimizza>({ .primo = Massimo, .ultimo = Massimo, .conOperando = true });
    CatalogoOperatori::registra<funzioneUnaria>(
        { .primo = Quadrato, .ultimo = RadiceQuadrata, .conTipo = true, .conOperando = true });
    // costante sets neither flag, and the linear builder puts π in place of its operand with
    // sostituisciConClasse instead of wrapping it.
    CatalogoOperatori::registra<costante>({ .primo = PiGreco, .ultimo = PiGreco });

    // The names come last, after the classes and the command ranges are registered.
    registraNomi();
}
