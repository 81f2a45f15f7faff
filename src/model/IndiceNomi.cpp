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

} // namespace

IndiceNomi::Numerazione* IndiceNomi::numerazione(QStringView prefisso, bool crea)
{
    if (const Numerazione* n = std::as_const(*this).numerazione(prefisso))
        return const_cast<Numerazione*>(n);
    return crea ? &m_numerazioni.emplace(prefisso.toString(), Numerazione {}).first->second : nullptr;
}

const IndiceNomi::Numerazione* IndiceNomi::numerazione(QStringView prefisso) const
{
    const auto it = m_numerazioni.find(prefisso);
    return it == m_numerazioni.end() ? nullptr : &it->second;
}

Componente* const* IndiceNomi::trova(const QString& chiave) const
{
    QStringView prefisso;
    qint64 numero = 0;
    if (scomponi(chiave, prefisso, numero)) {
        const Numerazione* n = numerazione(prefisso);
        if (n && size_t(numero) < n->perNumero.size() && n->perNumero[size_t(numero)])
            return &n->perNumero[size_t(numero)];
    }
    // A numbered name that did not fit its table when it was given is hashed too.
    const auto it = m_altri.constFind(chiave);
    return it == m_altri.cend() ? nullptr : &it.value();
}

Componente** IndiceNomi::trova(const QString& chiave)
{
    return const_cast<Componente**>(std::as_const(*this).trova(chiave));
}

Componente** IndiceNomi::nuovoPosto(const QString& chiave)
{
    QStringView prefisso;
    qint64 numero = 0;
    if (scomponi(chiave, prefisso, numero)) {
        Numerazione* n = numerazione(prefisso, true);
        // A file can name anything: a number far beyond the names there are would leave the
        // tables mostly empty.
        const qint64 crescita = numero + 1 - qint64(n->perNumero.size());
        const qint64 nomi = m_nellaTabella + m_altri.size();
        if (crescita > 0 && m_celle + crescita <= 8 * (nomi + 1) + 1024) {
            n->perNumero.resize(size_t(numero) + 1, nullptr);
            m_celle += crescita;
        }
        if (size_t(numero) < n->perNumero.size()) {
            ++m_nellaTabella;  // the caller puts its component there
            return &n->perNumero[size_t(numero)];
        }
    }
    return &m_altri[chiave];
}

Componente* IndiceNomi::cerca(const QString& nome) const
{
    if (nome.isEmpty())
        return nullptr;
    Componente* const* p = trova(chiave(nome));
    return p ? *p : nullptr;
}

bool IndiceNomi::rinomina(Componente* c, const QString& vecchio, const QString& nuovo)
{
    const QString k = chiave(nuovo);
    if (!nuovo.isEmpty()) {
        if (Componente** preso = trova(k)) {
            if (*preso != c)
                return false;
        } else {
            *nuovoPosto(k) = c;
        }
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
    Componente** p = trova(k);
    if (!p || *p != c)
        return;
    QStringView prefisso;
    qint64 numero = 0;
    Numerazione* n = scomponi(k, prefisso, numero) ? numerazione(prefisso, false) : nullptr;
    if (!m_altri.remove(k)) {
        // Not hashed, so the cell of its number.
        *p = nullptr;
        --m_nellaTabella;
    }
    if (n && numero < n->segno)
        n->liberati.push(numero);
}

QString IndiceNomi::primoLibero(const QString& prefisso)
{
    const QString chiavePrefisso = chiave(prefisso);
    Numerazione& n = *numerazione(chiavePrefisso, true);
    const auto libero = [&](qint64 numero) {
        return !std::as_const(*this).trova(chiavePrefisso + QString::number(numero));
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
