#include "Generatori.h"

#include "formulas/formula.h"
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

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

formula* nuovaFormula(insiemeCalcolato* insieme, const QString& nome, int indice)
{
    insieme->eseguiComando(Comando::NuovaFormula, insieme);
    auto* f = qobject_cast<formula*>(insieme->membro(insieme->numeroMembri() - 1));
    qobject_cast<TNome*>(f->nome())->impostaNome(nome, indice < 0 ? QString() : QString::number(indice));
    return f;
}

// Turns the expression of f into "a + b" and answers the sum.
operazioneBase* somma(formula* f)
{
    f->eseguiComando(Comando::Somma, f->oggettoMat());
    return qobject_cast<operazioneBase*>(f->oggettoMat());
}

void riferimento(formula* f, veskOBJ* segnaposto, formula* bersaglio)
{
    auto* nome = qobject_cast<nomeVar*>(f->sostituisciConNomeClasse(segnaposto, QStringLiteral("nomeVar")));
    nome->collega(f, bersaglio);
}

void numeroIn(veskOBJ* o, const QString& testo)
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
    if (cartella.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        costruisciCatena(pagina, n);
        return;
    }
    pagina.setAllineaVerticale(true);
    caricaDocumento(file.readAll(), &pagina);
    ciclo(pagina);
}

QByteArray documentoCatena(int n)
{
    QFile file(QDir(qEnvironmentVariable("VESK_DOCUMENTI_BENCH")).filePath(nomeDocumentoCatena(n)));
    if (!qEnvironmentVariableIsEmpty("VESK_DOCUMENTI_BENCH") && file.open(QIODevice::ReadOnly))
        return file.readAll();
    TPannelloEsterno pagina;
    costruisciCatena(pagina, n);
    return scriviDocumento(&pagina);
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
    riferimento(f0, f0->oggettoMat(), t);
    formula* f1 = nuovaFormula(insieme, QStringLiteral("f"), 1);
    riferimento(f1, f1->oggettoMat(), t);

    formula* penultima = f0;
    formula* ultima = f1;
    for (int i = 2; i <= k; ++i) {
        formula* f = nuovaFormula(insieme, QStringLiteral("f"), i);
        operazioneBase* s = somma(f);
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
    static QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    return pagina.cicloPagina(canvas);
}
