#include "model/IndiceNomi.h"

namespace {

QString chiave(const QString& nome)
{
    // Names are mostly lower case already: sharing the text avoids a copy per lookup.
    return nome.isLower() ? nome : nome.toLower();
}

// Splits "x12" into ("x", 12) when the name is a prefix followed by a number written
// without leading zeros, the only shape automatic names take.
bool scomponi(const QString& nome, QString& prefisso, qint64& numero)
{
    qsizetype i = nome.size();
    while (i > 0 && nome.at(i - 1).isDigit() && nome.at(i - 1).unicode() < 128)
        --i;
    if (i == nome.size() || i == 0 || nome.size() - i > 15)
        return false;
    if (nome.at(i) == u'0' && nome.size() - i > 1)
        return false;
    prefisso = nome.left(i);
    numero = nome.mid(i).toLongLong();
    return true;
}

} // namespace

Componente* IndiceNomi::cerca(const QString& nome) const
{
    if (nome.isEmpty())
        return nullptr;
    return m_perNome.value(chiave(nome), nullptr);
}

bool IndiceNomi::rinomina(Componente* c, const QString& vecchio, const QString& nuovo)
{
    // Reading a document renames every component it makes: one lookup that also inserts.
    const QString k = chiave(nuovo);
    if (!nuovo.isEmpty()) {
        Componente*& posto = m_perNome[k];
        if (posto && posto != c)
            return false;
        posto = c;
    }
    if (!vecchio.isEmpty()) {
        const QString kv = chiave(vecchio);
        if (kv != k)
            dimenticaChiave(kv, c);
    }
    return true;
}

void IndiceNomi::rimuovi(const QString& nome, const Componente* c)
{
    if (!nome.isEmpty())
        dimenticaChiave(chiave(nome), c);
}

void IndiceNomi::dimenticaChiave(const QString& k, const Componente* c)
{
    const auto it = m_perNome.constFind(k);
    if (it == m_perNome.cend() || it.value() != c)
        return;
    m_perNome.erase(it);
    QString prefisso;
    qint64 numero = 0;
    if (scomponi(k, prefisso, numero)) {
        auto numerazione = m_numerazioni.find(prefisso);
        if (numerazione != m_numerazioni.end() && numero < numerazione->segno)
            numerazione->liberati.push(numero);
    }
}

QString IndiceNomi::primoLibero(const QString& prefisso)
{
    const QString chiavePrefisso = chiave(prefisso);
    Numerazione& numerazione = m_numerazioni[chiavePrefisso];
    const auto libero = [&](qint64 numero) {
        return !m_perNome.contains(chiavePrefisso + QString::number(numero));
    };
    // The number handed out stays among the freed until a name takes it: the caller may not
    // use it.
    auto& liberati = numerazione.liberati;
    while (!liberati.empty() && !libero(liberati.top()))
        liberati.pop();
    if (!liberati.empty())
        return prefisso + QString::number(liberati.top());
    while (!libero(numerazione.segno))
        ++numerazione.segno;
    return prefisso + QString::number(numerazione.segno);
}
