#include "model/IndiceNomi.h"

namespace {

QString chiave(const QString& nome)
{
    // Names are mostly lower case already: sharing the text avoids a copy per lookup.
    return nome.isLower() ? nome : nome.toLower();
}

// Splits "x12" into ("x", 12) when the name is a prefix followed by a number written
// without leading zeros, the only shape automatic names take. Every lookup asks it, so
// nothing is allocated.
bool scomponi(QStringView nome, QStringView& prefisso, qint64& numero)
{
    qsizetype i = nome.size();
    while (i > 0 && nome.at(i - 1).unicode() >= u'0' && nome.at(i - 1).unicode() <= u'9')
        --i;
    if (i == nome.size() || i == 0 || nome.size() - i > 15)
        return false;
    if (nome.at(i) == u'0' && nome.size() - i > 1)
        return false;
    prefisso = nome.first(i);
    numero = 0;
    for (qsizetype k = i; k < nome.size(); ++k)
        numero = numero * 10 + (nome.at(k).unicode() - u'0');
    return true;
}

// Numbers up to here are kept in their prefix's table; a larger one (a hand-edited name)
// would make the table as large as the number, so it is hashed with the other names.
constexpr qint64 numeroMassimoInTabella = 1 << 20;

bool inTabella(QStringView chiave, QStringView& prefisso, qint64& numero)
{
    return scomponi(chiave, prefisso, numero) && numero < numeroMassimoInTabella;
}

} // namespace

IndiceNomi::Numerazione* IndiceNomi::numerazione(QStringView prefisso, bool crea)
{
    auto it = m_numerazioni.find(prefisso);
    if (it == m_numerazioni.end()) {
        if (!crea)
            return nullptr;
        it = m_numerazioni.emplace(prefisso.toString(), Numerazione {}).first;
    }
    return &it->second;
}

const IndiceNomi::Numerazione* IndiceNomi::numerazione(QStringView prefisso) const
{
    const auto it = m_numerazioni.find(prefisso);
    return it == m_numerazioni.end() ? nullptr : &it->second;
}

Componente** IndiceNomi::posto(const QString& chiave, bool crea)
{
    QStringView prefisso;
    qint64 numero = 0;
    if (!inTabella(chiave, prefisso, numero)) {
        if (crea)
            return &m_altri[chiave];
        const auto it = m_altri.find(chiave);
        return it == m_altri.end() ? nullptr : &it.value();
    }
    Numerazione* n = numerazione(prefisso, crea);
    if (!n)
        return nullptr;
    if (size_t(numero) >= n->perNumero.size()) {
        if (!crea)
            return nullptr;
        n->perNumero.resize(size_t(numero) + 1, nullptr);
    }
    return &n->perNumero[size_t(numero)];
}

Componente* const* IndiceNomi::posto(const QString& chiave) const
{
    QStringView prefisso;
    qint64 numero = 0;
    if (!inTabella(chiave, prefisso, numero)) {
        const auto it = m_altri.constFind(chiave);
        return it == m_altri.cend() ? nullptr : &it.value();
    }
    const Numerazione* n = numerazione(prefisso);
    if (!n || size_t(numero) >= n->perNumero.size())
        return nullptr;
    return &n->perNumero[size_t(numero)];
}

Componente* IndiceNomi::cerca(const QString& nome) const
{
    if (nome.isEmpty())
        return nullptr;
    Componente* const* p = posto(chiave(nome));
    return p ? *p : nullptr;
}

bool IndiceNomi::rinomina(Componente* c, const QString& vecchio, const QString& nuovo)
{
    // Reading a document renames every component it makes: one lookup that also inserts.
    const QString k = chiave(nuovo);
    if (!nuovo.isEmpty()) {
        Componente*& preso = *posto(k, true);
        if (preso && preso != c)
            return false;
        preso = c;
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
    Componente** p = posto(k, false);
    if (!p || *p != c)
        return;
    QStringView prefisso;
    qint64 numero = 0;
    if (inTabella(k, prefisso, numero))
        *p = nullptr;
    else
        m_altri.remove(k);
    if (scomponi(k, prefisso, numero)) {
        Numerazione* n = numerazione(prefisso, false);
        if (n && numero < n->segno)
            n->liberati.push(numero);
    }
}

QString IndiceNomi::primoLibero(const QString& prefisso)
{
    const QString chiavePrefisso = chiave(prefisso);
    Numerazione& n = *numerazione(chiavePrefisso, true);
    const auto libero = [&](qint64 numero) {
        Componente* const* p = std::as_const(*this).posto(chiavePrefisso + QString::number(numero));
        return !p || !*p;
    };
    // The number handed out stays among the freed until a name takes it: the caller may not
    // use it.
    auto& liberati = n.liberati;
    while (!liberati.empty() && !libero(liberati.top()))
        liberati.pop();
    if (!liberati.empty())
        return prefisso + QString::number(liberati.top());
    while (!libero(n.segno))
        ++n.segno;
    return prefisso + QString::number(n.segno);
}
