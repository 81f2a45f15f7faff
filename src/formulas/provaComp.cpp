/*
 * Builds and computes the sample compound equation. inserisciFigliStd adds three labelled inputs,
 * a table with one numeric column and one row, and three outputs. funzioneDiCalcolo reads the
 * inputs by position from 1 and the table's cell (1,1), and answers a vector of three products,
 * one for each output. caricaSchema draws only into a symbol target, and GetChildren only echoes
 * positions before it returns the base list.
 */
#include "formulas/provaComp.h"

#include "formulas/TTabInput.h"
#include "model/EchoDebug.h"
#include "model/simbolo.h"
#include "values/AritmeticaValori.h"

provaComp::provaComp(TPannelloEsterno* owner)
    : EquazioneComposta(owner)
{
}

void provaComp::inserisciFigliStd()
{
    EquazioneComposta::inserisciFigliStd();
    aggiungiInput(QStringLiteral("valore x = "));
    aggiungiInput(QStringLiteral("valore y = "));
    aggiungiInput(QStringLiteral("valore z = "));
    TTabInput* t = aggiungiTabella();
    t->aggiungiColonna(QStringLiteral("prova"), 50, colonna::tb_numero);
    t->aggiungiRiga();
    aggiungiOutput(QStringLiteral("x"), QStringLiteral("spostamento"));
    aggiungiOutput(QStringLiteral("y"), QStringLiteral("velocità"));
    aggiungiOutput(QStringLiteral("z"), QStringLiteral("accelerazione"));
}

void provaComp::funzioneDiCalcolo(listaParametri* parametri, Valore& risultato)
{
    Valore x, y, z, c;
    valoreInput(parametri, 1, x);
    valoreInput(parametri, 2, y);
    valoreInput(parametri, 3, z);
    // Without the table, c stays as a default Valore when it enters the first product.
    if (TTabInput* t = tabella(1))
        t->valoreCella(1, 1, c, parametri);
    // A vector indexed from 0 to 2: element 0 is c·x for the first output, 1 is z·y and 2 is y·y.
    Valore uscite = Valore::vettore(0, 2);
    uscite.impostaElemento(0, combinaValori(OperazioneAritmetica::prodotto, c, x));
    uscite.impostaElemento(1, combinaValori(OperazioneAritmetica::prodotto, z, y));
    uscite.impostaElemento(2, combinaValori(OperazioneAritmetica::prodotto, y, y));
    risultato = uscite;
}

void provaComp::caricaSchema(listaParametri*, cadOBJ* bersaglio)
{
    auto* schema = dynamic_cast<simbolo*>(bersaglio);
    // Any other target is left untouched.
    if (!schema)
        return;
    // Emptied first, so loading the scheme again does not add the shapes a second time.
    schema->svuota();
    schema->aggiungiSegmento(QPointF(0.01, 0.1), QPointF(0.1, 0.01));
    schema->aggiungiCerchio(QPointF(0.01, 0.1), 0.1);
}

QList<Componente*> provaComp::GetChildren() const
{
    const QString posizione = QStringLiteral("GetChildren ");
    echoDebug(this, posizione, QStringLiteral("inizio elenco componenti *************"));
    const QList<Componente*> elenco = EquazioneComposta::GetChildren();
    for (int i = 0; i < elenco.size(); ++i)
        echoDebug(this, posizione, QString::asprintf("pos=%d", i));
    echoDebug(this, QStringLiteral("GetChildren"), QStringLiteral(" fine elenco componenti ////////////"));
    return elenco;
}
