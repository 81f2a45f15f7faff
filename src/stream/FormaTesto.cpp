/*
 * Converts a binary document to an indented text form and back. DaByte reads records through
 * LettoreBinario and prints each one as a header line, its properties one per line, its children,
 * and then "end". The custom-data property is read by a scratch instance of the record's class
 * through RegistraValori, which keeps every value the class asks for. testoInDocumento walks the
 * lines with a stack of open objects, parses values with Analizzatore and writes the bytes through
 * ScrittoreBinario. Values whose bare text would read back with a different tag are written with a
 * kind prefix such as "int32:", so the round trip keeps them.
 */
#include "stream/FormaTesto.h"

#include "model/Componente.h"
#include "model/RegistroClassi.h"
#include "model/TPannelloEsterno.h"
#include "model/ErroreStream.h"
#include "model/ProfonditaAlbero.h"
#include "stream/LettoreBinario.h"
#include "stream/RealeEsteso.h"
#include "stream/ScrittoreBinario.h"
#include "stream/ValoreFlusso.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Records nest as deep as their components stand in the tree, so the form goes as deep as
// the trees a page may hold.
constexpr int profonditaMassima = profonditaMassimaAlbero;
// The custom-data property. DaByte treats it as an ordinary property at the root record, while
// testoInDocumento accepts a comma-separated list for it wherever it appears.
const QString nomeAltre = QStringLiteral("xaltre");

// ---------------------------------------------------------------- bytes to text

QString testoTraVirgolette(const QString& s)
{
    QString r = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': r += QStringLiteral("\\\""); break;
        case '\\': r += QStringLiteral("\\\\"); break;
        case '\n': r += QStringLiteral("\\n"); break;
        case '\r': r += QStringLiteral("\\r"); break;
        case '\t': r += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0))
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    return r + u'"';
}

bool eParolaRiservata(const QString& s)
{
    // These are the bare words the parser turns into values, so an identifier spelled like one of
    // them must be quoted.
    static const QStringList riservate = { QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("null"),
                                           QStringLiteral("nil") };
    return riservate.contains(s);
}

bool eIdentificatoreNudo(const QString& s)
{
    if (s.isEmpty() || eParolaRiservata(s) || !(s.at(0).isLetter() || s.at(0) == u'_'))
        return false;
    for (QChar c : s) {
        // Only ASCII letters, digits, '_' and '.' are allowed. parola() stops at none of these, so
        // a bare identifier is read back as one whole word.
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'.') || c.unicode() > 127)
            return false;
    }
    return true;
}

TagValore tagInteroMinimo(qint64 v)
{
    // This is the tag the parser gives an unprefixed integer, because Analizzatore::valore builds
    // one with ValoreFlusso::intero.
    return ValoreFlusso::intero(v).tag();
}

QString reale(double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Zero is spelled out so that the sign of negative zero is written.
    if (v == 0)
        return std::signbit(v) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    QString s = QString::number(v, 'g', 17);
    // 'g' with 17 digits writes 100.0 as "100". Appending ".0" gives "100.0", which the parser
    // takes as a real because it contains a '.', rather than as an integer.
    if (!s.contains(u'.') && !s.contains(u'e'))
        s += QStringLiteral(".0");
    return s;
}

QString valoreInTesto(const ValoreFlusso& v);

QString proprietaInTesto(const std::vector<ProprietaFlusso>& proprieta)
{
    QStringList parti;
    for (const ProprietaFlusso& p : proprieta)
        parti << p.nome + QStringLiteral(" = ") + valoreInTesto(p.valore);
    return parti.join(QStringLiteral(", "));
}

QString valoreInTesto(const ValoreFlusso& v)
{
    switch (v.tag()) {
    case TagValore::Null: return QStringLiteral("null");
    case TagValore::Nil: return QStringLiteral("nil");
    case TagValore::Vero: return QStringLiteral("true");
    case TagValore::Falso: return QStringLiteral("false");
    case TagValore::Int8:
    case TagValore::Int16:
    case TagValore::Int32: {
        const qint64 n = v.comeIntero();
        static const char* const nomi[] = { "int8", "int16", "int32" };
        // If 5 is stored as Int32 but bare 5 would read back with another tag, it is written
        // "int32:5". nomi is indexed by distance from Int8, so Int8, Int16 and Int32 must stay
        // consecutive and in that order.
        if (tagInteroMinimo(n) == v.tag())
            return QString::number(n);
        return QStringLiteral("%1:%2").arg(QLatin1String(nomi[int(v.tag()) - int(TagValore::Int8)])).arg(n);
    }
    // Int64 and currency are always written with their prefix. Currency is the raw stored qint64,
    // with no scaling.
    case TagValore::Int64: return QStringLiteral("int64:%1").arg(v.comeIntero());
    case TagValore::Valuta: return QStringLiteral("currency:%1").arg(std::get<qint64>(v.dato()));
    // Esteso is the only real type written bare. Single and date keep their prefix, so the tag
    // survives the round trip.
    case TagValore::Esteso: return reale(v.comeReale());
    case TagValore::Singolo: return QStringLiteral("single:") + reale(v.comeReale());
    case TagValore::Data: return QStringLiteral("date:") + reale(v.comeReale());
    case TagValore::Stringa: return testoTraVirgolette(v.comeTesto());
    case TagValore::StringaLunga: return QStringLiteral("long:") + testoTraVirgolette(v.comeTesto());
    case TagValore::StringaWide: return QStringLiteral("wide:") + testoTraVirgolette(v.comeTesto());
    case TagValore::Ident:
        // A bare quoted text reads back as Stringa, so an identifier that cannot stand bare needs
        // the "ident:" prefix.
        return eIdentificatoreNudo(v.comeTesto()) ? v.comeTesto() : QStringLiteral("ident:") + testoTraVirgolette(v.comeTesto());
    // Binary data is written as hex in braces, and the parser reads it up to the first '}'.
    case TagValore::Binario: return u'{' + QString::fromLatin1(v.comeBinario().toHex()) + u'}';
    case TagValore::Insieme: {
        QStringList nomi;
        for (const QString& n : v.comeInsieme())
            nomi << (eIdentificatoreNudo(n) ? n : testoTraVirgolette(n));
        return u'[' + nomi.join(QStringLiteral(", ")) + u']';
    }
    case TagValore::Lista: {
        QStringList elementi;
        for (const ValoreFlusso& e : v.comeLista())
            elementi << valoreInTesto(e);
        return u'(' + elementi.join(QStringLiteral(", ")) + u')';
    }
    case TagValore::Collezione: {
        QStringList elementi;
        for (const ElementoCollezione& e : v.comeCollezione()) {
            const QString corpo = u'{' + proprietaInTesto(e.proprieta) + u'}';
            // The "@N " prefix appears only on elements that carry an index.
            elementi << (e.indice ? QStringLiteral("@%1 ").arg(*e.indice) + corpo : corpo);
        }
        return u'<' + elementi.join(QStringLiteral("; ")) + u'>';
    }
    }
    // Reached only for a tag none of the cases above handles.
    throw ErroreStream::valoreNonValido();
}

// Custom data carries no count: the class itself knows how many values it reads. A scratch
// instance of the class reads them here, while every value is recorded as it stands.
class RegistraValori : public LettoreValori {
public:
    // componente is called when the class asks to skip an embedded component. DaByte passes a
    // function that prints that component as an embedded record.
    RegistraValori(LettoreBinario& in, std::function<void()> componente)
        : m_in(in)
        , m_componente(std::move(componente))
    {
    }
    // Every value read, in the order read, whatever type the class asked for. Each is printed
    // later with its own tag.
    std::vector<ValoreFlusso> valori;

    qint32 leggiIntero() override
    {
        const ValoreFlusso& v = prossimo();
        const qint64 n = v.comeIntero();
        // A value outside the qint32 range throws instead of being narrowed.
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            throw ErroreStream::valoreNonValido();
        return qint32(n);
    }
    QString leggiTesto() override { return prossimo().comeTesto(); }
    double leggiReale() override
    {
        const ValoreFlusso& v = prossimo();
        // An integer is accepted where a real is asked for. The recorded value keeps its integer
        // tag.
        return v.eIntero() ? double(v.comeIntero()) : v.comeReale();
    }
    bool leggiBooleano() override { return prossimo().comeBooleano(); }
    // The class keeps reading embedded components while the next byte is not zero, so a zero byte
    // ends them.
    bool seguonoComponenti() override { return m_in.guardaByte() != 0; }
    void scartaComponente() override { m_componente(); }

private:
    const ValoreFlusso& prossimo()
    {
        // The returned reference is valid only until the next push_back, so every caller uses it
        // at once.
        valori.push_back(m_in.leggiValore());
        return valori.back();
    }
    LettoreBinario& m_in;
    std::function<void()> m_componente;
};

class DaByte {
public:
    explicit DaByte(const QByteArray& dati)
        : m_in(dati)
    {
    }

    QString converti()
    {
        // The signature is read first, then the root record. Any malformed byte throws from the
        // reader.
        m_in.leggiFirma();
        record(0, true);
        return m_uscita;
    }

private:
    // Each level indents by two spaces.
    void riga(int livello, const QString& testo) { m_uscita += QString(livello * 2, u' ') + testo + u'\n'; }

    // A record embedded in custom data is marked "embedded object" so that it is not taken for
    // a child.
    void record(int livello, bool radice, bool incorporato = false)
    {
        // The depth is checked before any bytes of the record are read, so overly deep nesting
        // throws instead of exhausting the stack.
        if (livello > profonditaMassima)
            throw ErroreStream(QStringLiteral("Components nested too deeply"));
        const PrefissoComponente prefisso = m_in.leggiPrefisso();
        const QString classe = m_in.leggiStringaCorta();
        const QString nome = m_in.leggiStringaCorta();
        // An empty name is printed as "" so that every header has a name before the colon.
        // testoInDocumento turns "" back into an empty name.
        QString testa = QStringLiteral("%1object %2: %3").arg(incorporato ? QStringLiteral("embedded ") : QString(),nome.isEmpty() ? QStringLiteral("\"\"") : nome, classe);
        // The prefix is printed only when it has a flag or a position, for example "prefix 2 7".
        // Without one, no prefix byte is written back either.
        if (prefisso.flag != 0 || prefisso.posizione) {
            testa += QStringLiteral(" prefix %1").arg(prefisso.flag);
            if (prefisso.posizione)
                testa += QStringLiteral(" %1").arg(*prefisso.posizione);
        }
        riga(livello, testa);
        // Properties run until a list end, and children run until a second list end, so every
        // record closes with two list ends.
        while (!m_in.saltaFineElenco()) {
            const QString proprieta = m_in.leggiStringaCorta();
            if (proprieta == nomeAltre && !radice)
                altre(classe, livello + 1);
            else
                riga(livello + 1, proprieta + QStringLiteral(" = ") + valoreInTesto(m_in.leggiValore()));
        }
        while (!m_in.saltaFineElenco())
            record(livello + 1, false);
        riga(livello, QStringLiteral("end"));
    }

    // The custom data's values on one line, then the records embedded among them.
    void altre(const QString& classe, int livello)
    {
        // The class must be registered, or reading stops with an error. The scratch instance is
        // deleted as soon as this method returns.
        std::unique_ptr<Componente> campione(RegistroClassi::crea(classe, &m_pagina));
        if (!campione)
            throw ErroreStream(QStringLiteral("Class %1 not found").arg(classe));
        QString incorporati;
        // Swapping m_uscita sends each embedded record's text to its own buffer. The custom-data
        // line, which can be built only once all values are known, is then printed before the
        // embedded records that arrived among those values.
        RegistraValori registro(m_in, [&] {
            const QString prima = std::exchange(m_uscita, QString());
            record(livello, false, true);
            incorporati += std::exchange(m_uscita, prima);
        });
        // The class's own reader decides how many values and components it takes, and each one it
        // reads is recorded.
        campione->leggiAltre(registro);
        QStringList parti;
        for (const ValoreFlusso& v : registro.valori)
            parti << valoreInTesto(v);
        riga(livello, nomeAltre + QStringLiteral(" = ") + parti.join(QStringLiteral(", ")));
        m_uscita += incorporati;
    }

    LettoreBinario m_in;
    TPannelloEsterno m_pagina;  // where scratch instances live and die
    QString m_uscita;
};

// ---------------------------------------------------------------- text to bytes

class Analizzatore {
public:
    // Parses one line. numeroRiga is used only in error messages.
    Analizzatore(const QString& testo, int numeroRiga)
        : m_t(testo)
        , m_riga(numeroRiga)
    {
    }

    [[noreturn]] void errore(const QString& cosa) const
    {
        // Every parse error carries the line number, counted from 1.
        throw ErroreStream(QStringLiteral("Line %1: %2").arg(m_riga).arg(cosa));
    }

    void spazi()
    {
        while (m_i < m_t.size() && m_t.at(m_i).isSpace())
            ++m_i;
    }
    bool finito()
    {
        spazi();
        return m_i >= m_t.size();
    }
    // Whitespace is skipped first. c is consumed only if it comes next; otherwise the position
    // stays after the skipped whitespace.
    bool prendi(QChar c)
    {
        spazi();
        if (m_i < m_t.size() && m_t.at(m_i) == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    void richiedi(QChar c)
    {
        if (!prendi(c))
            errore(QStringLiteral("'%1' expected").arg(c));
    }

    QString parola()
    {
        spazi();
        const qsizetype inizio = m_i;
        // Signs and dots count as word characters, so "-1.5e+3" is read as one word.
        while (m_i < m_t.size() && (m_t.at(m_i).isLetterOrNumber() || m_t.at(m_i) == u'_' || m_t.at(m_i) == u'.'
                                    || m_t.at(m_i) == u'-' || m_t.at(m_i) == u'+'))
            ++m_i;
        // Empty when no word character is at the current position; callers check for this.
        return m_t.mid(inizio, m_i - inizio);
    }

    QString virgolette()
    {
        spazi();
        if (m_i >= m_t.size() || m_t.at(m_i) != u'"')
            errore(QStringLiteral("a quoted text expected"));
        ++m_i;
        QString r;
        while (true) {
            if (m_i >= m_t.size())
                errore(QStringLiteral("unterminated text"));
            const QChar c = m_t.at(m_i++);
            if (c == u'"')
                return r;
            if (c != u'\\') {
                r += c;
                continue;
            }
            if (m_i >= m_t.size())
                errore(QStringLiteral("unterminated text"));
            const QChar e = m_t.at(m_i++);
            switch (e.unicode()) {
            case 'n': r += u'\n'; break;
            case 'r': r += u'\r'; break;
            case 't': r += u'\t'; break;
            case 'u': {
                bool ok = false;
                const uint codice = m_t.mid(m_i, 4).toUInt(&ok, 16);
                // Exactly four hex digits must follow; fewer before the end of the line is an
                // error.
                if (!ok || m_t.mid(m_i, 4).size() != 4)
                    errore(QStringLiteral("bad \\u escape"));
                // Each escape yields a single UTF-16 unit, which covers everything
                // testoTraVirgolette escapes.
                r += QChar(char16_t(codice));
                m_i += 4;
                break;
            }
            default: r += e;
            }
        }
    }

    qint64 intero(const QString& s)
    {
        bool ok = false;
        // Base 10. A number outside the qint64 range fails the conversion and is reported.
        const qint64 n = s.toLongLong(&ok);
        if (!ok)
            errore(QStringLiteral("'%1' is not an integer").arg(s));
        return n;
    }

    double numeroReale(const QString& s)
    {
        // These are the spellings reale() writes for NaN and the infinities.
        if (s == u"nan")
            return std::nan("");
        if (s == u"inf")
            return HUGE_VAL;
        if (s == u"-inf")
            return -HUGE_VAL;
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok)
            errore(QStringLiteral("'%1' is not a number").arg(s));
        return d;
    }

    ValoreFlusso valore(int profondita = 0)
    {
        // The limit covers lists and collections nested inside each other.
        if (profondita > profonditaMassimaValori)
            errore(QStringLiteral("values nested too deeply"));
        spazi();
        if (m_i >= m_t.size())
            errore(QStringLiteral("a value expected"));
        const QChar c = m_t.at(m_i);
        if (c == u'"') {
            const QString s = virgolette();
            // A bare quoted text is always Stringa. Long and wide texts need their prefix.
            return ValoreFlusso(TagValore::Stringa, s);
        }
        if (prendi(u'(')) {
            std::vector<ValoreFlusso> elementi;
            if (!prendi(u')')) {
                do
                    elementi.push_back(valore(profondita + 1));
                while (prendi(u','));
                richiedi(u')');
            }
            return ValoreFlusso(TagValore::Lista, std::move(elementi));
        }
        if (prendi(u'[')) {
            QStringList nomi;
            if (!prendi(u']')) {
                do {
                    spazi();
                    nomi << (m_i < m_t.size() && m_t.at(m_i) == u'"' ? virgolette() : parola());
                } while (prendi(u','));
                richiedi(u']');
            }
            return ValoreFlusso(TagValore::Insieme, nomi);
        }
        if (prendi(u'{')) {
            // Binary data ends at the first '}' after the brace. The trimmed text in between is
            // decoded as hex.
            const qsizetype fine = m_t.indexOf(u'}', m_i);
            if (fine < 0)
                errore(QStringLiteral("'}' expected"));
            const QByteArray esadecimale = m_t.mid(m_i, fine - m_i).trimmed().toLatin1();
            m_i = fine + 1;
            return ValoreFlusso(TagValore::Binario, QByteArray::fromHex(esadecimale));
        }
        if (prendi(u'<'))
            return collezione(profondita);

        const QString w = parola();
        if (w.isEmpty())
            errore(QStringLiteral("a value expected"));
        // A word followed by ':' is a kind prefix. ident, long and wide take a quoted text; the
        // other kinds take a word.
        if (prendi(u':')) {
            if (w == u"ident")
                return ValoreFlusso(TagValore::Ident, virgolette());
            if (w == u"long")
                return ValoreFlusso(TagValore::StringaLunga, virgolette());
            if (w == u"wide")
                return ValoreFlusso(TagValore::StringaWide, virgolette());
            const QString argomento = parola();
            if (w == u"int8")
                return ValoreFlusso(TagValore::Int8, intero(argomento));
            if (w == u"int16")
                return ValoreFlusso(TagValore::Int16, intero(argomento));
            if (w == u"int32")
                return ValoreFlusso(TagValore::Int32, intero(argomento));
            if (w == u"int64")
                return ValoreFlusso(TagValore::Int64, intero(argomento));
            if (w == u"currency")
                return ValoreFlusso(TagValore::Valuta, intero(argomento));
            if (w == u"single")
                return ValoreFlusso(TagValore::Singolo, numeroReale(argomento));
            if (w == u"date")
                return ValoreFlusso(TagValore::Data, numeroReale(argomento));
            errore(QStringLiteral("unknown value kind '%1'").arg(w));
        }
        if (w == u"true")
            return ValoreFlusso(TagValore::Vero, std::monostate {});
        if (w == u"false")
            return ValoreFlusso(TagValore::Falso, std::monostate {});
        if (w == u"null")
            return ValoreFlusso();
        if (w == u"nil")
            return ValoreFlusso(TagValore::Nil, std::monostate {});
        // A word starting with a digit or a sign, or the word nan or inf, is a number. It is real
        // if it has '.', 'e' or 'E' or ends in inf, so "100.0" is real while "100" is an integer
        // whose tag ValoreFlusso::intero chooses.
        if (w.at(0).isDigit() || w.at(0) == u'-' || w.at(0) == u'+' || w == u"nan" || w == u"inf") {
            if (w.contains(u'.') || w.contains(u'e') || w.contains(u'E') || w.endsWith(u"inf") || w == u"nan")
                return ValoreFlusso(TagValore::Esteso, numeroReale(w));
            return ValoreFlusso::intero(intero(w));
        }
        // Any other word is a bare identifier.
        return ValoreFlusso(TagValore::Ident, w);
    }

    ValoreFlusso collezione(int profondita)
    {
        std::vector<ElementoCollezione> elementi;
        if (prendi(u'>'))
            return ValoreFlusso(TagValore::Collezione, std::move(elementi));
        do {
            ElementoCollezione e;
            if (prendi(u'@'))
                e.indice = qint32(intero(parola()));
            richiedi(u'{');
            if (!prendi(u'}')) {
                do {
                    const QString nome = parola();
                    richiedi(u'=');
                    // Property values inside a collection nest one level deeper.
                    e.proprieta.push_back(ProprietaFlusso { nome, valore(profondita + 1) });
                } while (prendi(u','));
                richiedi(u'}');
            }
            elementi.push_back(std::move(e));
        } while (prendi(u';'));
        richiedi(u'>');
        return ValoreFlusso(TagValore::Collezione, std::move(elementi));
    }

private:
    QString m_t;
    qsizetype m_i = 0;
    int m_riga;
};

} // namespace

QString documentoInTesto(const QByteArray& documento)
{
    return DaByte(documento).converti();
}

QByteArray testoInDocumento(const QString& testo)
{
    ScrittoreBinario out;
    out.scriviFirma();
    // The text is read line by line. Each line is trimmed, and blank lines are skipped.
    const QStringList righe = testo.split(u'\n');
    // aperti counts the open objects and always equals inProprieta.size().
    int aperti = 0;
    bool radiceChiusa = false;
    // Per open object: whether its properties are still being read (children not begun).
    QList<bool> inProprieta;
    for (int n = 0; n < righe.size(); ++n) {
        const QString riga = righe.at(n).trimmed();
        if (riga.isEmpty())
            continue;
        Analizzatore a(riga, n + 1);
        // After the root's "end", only blank lines may follow.
        if (radiceChiusa)
            a.errore(QStringLiteral("text after the last end"));
        const bool incorporato = riga.startsWith(QLatin1String("embedded object "));
        if (incorporato || riga.startsWith(QLatin1String("object "))) {
            // An embedded object may appear only while the enclosing object's properties are still
            // open.
            if (incorporato && (inProprieta.isEmpty() || !inProprieta.last()))
                a.errore(QStringLiteral("an embedded object outside an object's property list"));
            // A child record ends its parent's properties; an embedded one stands among them.
            if (!incorporato && !inProprieta.isEmpty() && inProprieta.last()) {
                out.scriviFineElenco();
                inProprieta.last() = false;
            }
            if (aperti > profonditaMassima)
                a.errore(QStringLiteral("objects nested too deeply"));
            const qsizetype dueP = riga.indexOf(u':');
            if (dueP < 0)
                a.errore(QStringLiteral("'object NAME: CLASS' expected"));
            // 16 and 7 are the lengths of "embedded object " and "object ".
            const qsizetype inizioNome = incorporato ? 16 : 7;
            QString nome = riga.mid(inizioNome, dueP - inizioNome).trimmed();
            if (nome == u"\"\"")
                nome.clear();
            QStringList resto = riga.mid(dueP + 1).simplified().split(u' ');
            const QString classe = resto.value(0);
            // For example, "prefix 2 7" writes the byte 0xF2 and then the integer 7. The flag must
            // fit the low four bits.
            if (resto.value(1) == u"prefix") {
                bool ok = false;
                const int flag = resto.value(2).toInt(&ok);
                if (!ok || flag < 0 || flag > 15)
                    a.errore(QStringLiteral("bad prefix"));
                out.scriviByte(quint8(0xF0 | flag));
                if (flag & 2)
                    out.scriviIntero(qint32(a.intero(resto.value(3))));
            }
            out.scriviStringaCorta(classe);
            out.scriviStringaCorta(nome);
            // A new object starts in its property list.
            inProprieta.append(true);
            ++aperti;
        } else if (riga == u"end") {
            if (inProprieta.isEmpty())
                a.errore(QStringLiteral("'end' without an object"));
            // An object with no children still has its property list open, so "end" writes both
            // list ends: one for the properties and one for the children.
            if (inProprieta.last())
                out.scriviFineElenco();
            out.scriviFineElenco();
            inProprieta.removeLast();
            --aperti;
            // The root is closed once the count drops back to zero.
            radiceChiusa = aperti == 0;
        } else {
            if (inProprieta.isEmpty() || !inProprieta.last())
                a.errore(QStringLiteral("a property outside an object's property list"));
            const qsizetype uguale = riga.indexOf(u'=');
            // The name is the text before the first '=', so a '=' inside a quoted value does no
            // harm, but a name cannot contain one.
            if (uguale <= 0)
                a.errore(QStringLiteral("'NAME = VALUE' expected"));
            const QString nome = riga.left(uguale).trimmed();
            out.scriviNomeProprieta(nome);
            Analizzatore valori(riga.mid(uguale + 1), n + 1);
            // Custom data may be empty; every other property has exactly one value.
            if (nome != nomeAltre || !valori.finito()) {
                // Only the custom-data property takes several values. "x = 1, 2" leaves ", 2"
                // unread, and the check below reports it.
                do
                    out.scriviValore(valori.valore());
                while (nome == nomeAltre && valori.prendi(u','));
            }
            if (!valori.finito())
                valori.errore(QStringLiteral("unexpected text after the value"));
        }
    }
    // Text with no object at all also ends here, because radiceChiusa was never set.
    if (aperti != 0 || !radiceChiusa)
        throw ErroreStream(QStringLiteral("The text ends inside an object: 'end' missing"));
    return out.dati();
}
