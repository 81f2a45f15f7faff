#include "model/numero.h"

#include "model/CodiciComando.h"
#include "model/SegnaModifica.h"
#include "model/TPannelloEsterno.h"
#include "values/FunzioniValore.h"
#include "platform/StileTesto.h"
#include "values/Valore.h"
#include "values/UnitaMostrata.h"
#include "unita/LetturaUnita.h"

numero::numero(TPannelloEsterno* owner)
    : Testo(owner)
{
    impostaTestoGrezzo(QStringLiteral("0.0"));
    SetStile(tabellaStili::voce(Stile::NomeVariabile));
}

numero* numero::creaNumero(TPannelloEsterno* owner, Componente* padre)
{
    numero* n = creaFiglio<numero>(owner, padre);
    n->setS(QStringLiteral("0.0"));
    return n;
}

void numero::inserisciComandi()
{
    if (!owner())
        return;
    for (int c : comandiDiCalcolo())
        owner()->barraOggetti().aggiungiComando(c, this);
}

void numero::sostituisciTesto(const QString& vecchio, const QString& nuovo)
{
    if (auto* primo = qobject_cast<Testo*>(figlio(0)); primo && primo->s() == vecchio)
        primo->setS(nuovo);
}

void numero::valore(listaParametri*, Valore& risultato)
{
    // Only a hand-edited file can hold a text that is not a number: it reads as Null, which
    // the result shows as "err".
    // The copy kept here shares the text it converted: while the text is unchanged, the
    // comparison sees the same data and reads no characters.
    const QString& testo = testoCorrente();
    if (testo != m_testoConvertito) {
        m_testoConvertito = testo;
        m_unitaConvertita = nullptr;
        m_convertitoValido = testoInNumero(testo, m_convertito);
        if (!m_convertitoValido) {
            const NumeroConUnita parti = dividiNumeroEUnita(testo);
            const UnitaLetta unita = leggiUnita(parti.unita);
            m_convertitoValido = !parti.unita.isEmpty() && unita.unita && testoInNumero(parti.numero, m_convertito);
            if (m_convertitoValido) {
                m_unitaConvertita = unita.unita;
                m_convertito *= unita.unita->scala();
            }
        }
    }
    if (!m_convertitoValido)
        risultato = Valore::null();
    else if (m_unitaConvertita)
        risultato = Valore::grandezza(m_convertito, m_unitaConvertita);
    else
        risultato = Valore(m_convertito);
}

int numero::validaTesto(QString& testo)
{
    // The decimal comma of a lone number is taken before a unit as well: "1,5 kN".
    QString conPunto = testo;
    if (testo.count(u',') == 1 && !testo.contains(u'.'))
        conPunto.replace(u',', u'.');
    const NumeroConUnita parti = dividiNumeroEUnita(conPunto);
    if (!parti.unita.isEmpty()) {
        QString cifre = parti.numero;
        if (const int errore = validaTesto(cifre); errore != 0)
            return errore;
        if (!leggiUnita(parti.unita).unita)
            return int(testo.indexOf(parti.unita)) + 1;
        testo = unisciNumeroEUnita(cifre, unitaScritta(parti.unita));
        return 0;
    }
    int errore = posizioneErroreNumero(testo);
    if (errore != 0) {
        // The decimal comma of a lone number: the number it stands for, stored with a point.
        // A text that holds a point as well is no such number.
        if (testo.count(u',') != 1 || testo.contains(u'.'))
            return errore;
        QString conPunto = testo;
        conPunto.replace(u',', u'.');
        errore = posizioneErroreNumero(conPunto);
        if (errore != 0)
            return errore;
        testo = conPunto;
    }
    QString t = testo.trimmed();
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    else if (t.startsWith(QStringLiteral("-.")))
        t.insert(1, u'0');
    testo = t;
    return 0;
}

QString numero::motivoRifiuto(const QString& testo, int posizione) const
{
    const NumeroConUnita parti = dividiNumeroEUnita(testo);
    if (!parti.unita.isEmpty() && posizioneErroreNumero(parti.numero) == 0) {
        const UnitaLetta unita = leggiUnita(parti.unita);
        if (!unita.unita)
            return QStringLiteral("%1: resta %2").arg(unita.errore, s());
    }
    if (numeroFuoriIntervallo(testo) || numeroFuoriIntervallo(QString(testo).replace(u',', u'.')))
        return QStringLiteral("\"%1\" è troppo grande per un numero: resta %2").arg(testo, s());
    return QStringLiteral("\"%1\" non è un numero (errore al carattere %2): resta %3")
        .arg(testo)
        .arg(posizione)
        .arg(s());
}

void numero::setS(const QString& testo)
{
    Testo::setS(testo);
    segnaModifica(this, daRidisegnare | daMisurare | valoreDaRicalcolare);
}

NumeroConUnita numero::partiMemorizzate() const
{
    // Only a number and a unit are stored apart: any other text (a hand-edited file may hold
    // one) goes back as it came.
    NumeroConUnita parti = dividiNumeroEUnita(s());
    if (parti.unita.isEmpty() || posizioneErroreNumero(parti.numero) != 0 || !leggiUnita(parti.unita).unita)
        return { s(), QString() };
    return parti;
}

QString numero::testoMemorizzato() const
{
    return partiMemorizzate().numero;
}

QString numero::unitaMemorizzata() const
{
    return partiMemorizzate().unita;
}

void numero::impostaUnitaMemorizzata(const QString& unita)
{
    setS(unisciNumeroEUnita(testoMemorizzato(), unita.trimmed()));
}
