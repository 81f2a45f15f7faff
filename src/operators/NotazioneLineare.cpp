/*
 * Reads a typed one-line formula into a tree of NodoLineare by recursive descent, one level for
 * each precedence: espressione (+ −) calls termine (× ÷), which calls unario (signs), then potenza
 * (², ³, ^2, ^3), then primario (numbers, brackets, √, names, calls, intervals). Every node stores
 * its 1-based character position and, through conOperandi, its depth in livelli. The first error
 * is kept in m_errore, and each method then returns null so the reading unwinds. dividiNome,
 * nomeGrecoAlternativo and scriviNome split, swap and rewrite symbol names for the same notation.
 */
#include "operators/NotazioneLineare.h"

#include "model/CodiciComando.h"
#include "operators/UnitaNelTesto.h"
#include "unita/LetturaUnita.h"
#include "values/FunzioniValore.h"

#include <algorithm>

namespace {

// Only ASCII digits count, so other Unicode digits are never read as part of a number.
bool cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Subscript digits ₀ to ₉ occupy one contiguous code point range, U+2080 to U+2089.
bool cifraPedice(QChar c)
{
    return c.unicode() >= 0x2080 && c.unicode() <= 0x2089;
}

// Any Unicode letter may open a name, so Greek letters such as α are names too.
bool inizioNome(QChar c)
{
    return c.isLetter();
}

// Inside a name, letters, ASCII digits, '_' and subscript digits are allowed.
bool parteDelNome(QChar c)
{
    return c.isLetter() || cifra(c) || c == u'_' || cifraPedice(c);
}

struct Funzione {
    const char16_t* nome;
    int comando;
};

// The functions the object bar builds, by the names a user types.
constexpr Funzione funzioni[] = {
    { u"sqrt", Comando::RadiceQuadrata }, { u"sin", Comando::Seno },     { u"cos", Comando::Coseno },
    { u"tan", Comando::Tangente },        { u"asin", Comando::Arcoseno }, { u"acos", Comando::Arcocoseno },
    { u"atan", Comando::Arcotangente },   { u"max", Comando::Massimo },
};

// Names a user may well type that the worksheet has no object for: refused by name rather
// than taken for an unknown symbol.
constexpr const char16_t* funzioniAssenti[] = { u"exp", u"ln", u"log", u"abs", u"sinh", u"cosh", u"tanh", u"pow" };

struct Greca {
    const char16_t* nome;
    char16_t lettera;
};

// Searched in order by nomeGrecoAlternativo, which returns the first entry that matches by name or
// by letter.
constexpr Greca lettereGreche[] = {
    { u"alpha", u'α' },   { u"beta", u'β' },  { u"gamma", u'γ' }, { u"delta", u'δ' },   { u"epsilon", u'ε' },
    { u"zeta", u'ζ' },    { u"eta", u'η' },   { u"theta", u'θ' }, { u"iota", u'ι' },    { u"kappa", u'κ' },
    { u"lambda", u'λ' },  { u"mu", u'μ' },    { u"nu", u'ν' },    { u"xi", u'ξ' },      { u"omicron", u'ο' },
    { u"rho", u'ρ' },     { u"sigma", u'σ' }, { u"tau", u'τ' },   { u"upsilon", u'υ' }, { u"phi", u'φ' },
    { u"chi", u'χ' },     { u"psi", u'ψ' },   { u"omega", u'ω' }, { u"Gamma", u'Γ' },   { u"Delta", u'Δ' },
    { u"Theta", u'Θ' },   { u"Lambda", u'Λ' }, { u"Xi", u'Ξ' },   { u"Pi", u'Π' },      { u"Sigma", u'Σ' },
    { u"Phi", u'Φ' },     { u"Psi", u'Ψ' },   { u"Omega", u'Ω' },
};

using Nodo = std::unique_ptr<NodoLineare>;

// Holds a view of the text, a cursor m_pos, a nesting counter and the first error. The text must
// outlive the reader, and m_pos is never reset, so each instance reads once.
class Analizzatore {
public:
    explicit Analizzatore(QStringView testo)
        : m_testo(testo)
    {
    }

    // Text left over after a full expression is an error: "2 3" stops at the '3' as unexpected
    // text. On any error no tree is returned, even a partial one.
    AnalisiLineare analizza()
    {
        AnalisiLineare esito;
        Nodo radice = espressione();
        if (radice && !m_errore) {
            saltaSpazi();
            if (m_pos < m_testo.size())
                sbaglia(m_pos, QStringLiteral("testo inatteso '%1'").arg(m_testo.at(m_pos)));
        }
        if (m_errore)
            esito.errore = m_errore;
        else
            esito.radice = std::move(radice);
        return esito;
    }

private:
    void saltaSpazi()
    {
        while (m_pos < m_testo.size() && m_testo.at(m_pos).isSpace())
            ++m_pos;
    }

    // Skips spaces and peeks without consuming. It returns a null QChar at the end, which primario
    // reports as a text that ended too early.
    QChar prossimo()
    {
        saltaSpazi();
        return m_pos < m_testo.size() ? m_testo.at(m_pos) : QChar();
    }

    // Only the first fault is told: the ones after it often follow from it.
    Nodo sbaglia(qsizetype posizione, const QString& motivo)
    {
        // Positions are kept 0-based while reading and stored 1-based, so a fault at index 0 is
        // told as character 1.
        if (!m_errore)
            m_errore = ErroreLineare { int(posizione) + 1, motivo };
        return nullptr;
    }

    static Nodo nodo(NodoLineare::Genere genere, qsizetype posizione)
    {
        auto n = std::make_unique<NodoLineare>();
        n->genere = genere;
        n->carattere = int(posizione) + 1;
        return n;
    }

    // A long chain (a + b + c ...) grows the tree as deep as brackets would.
    Nodo conOperandi(Nodo n)
    {
        // A node is one level deeper than its deepest operand. In a+b+c the outer sum stands one
        // level above (a+b), so chains deepen the tree.
        int livelli = 0;
        for (const Nodo& o : n->operandi)
            livelli = std::max(livelli, o->livelli);
        n->livelli = livelli + 1;
        // carattere is already 1-based, and subtracting 1 undoes the +1 that sbaglia adds.
        if (n->livelli > livelliMassimiTesto)
            return sbaglia(n->carattere - 1, QStringLiteral("espressione più profonda di %1 livelli").arg(livelliMassimiTesto));
        return n;
    }

    // carattere is the operator's own position, passed in already 1-based.
    Nodo operazione(int comando, Nodo sinistro, Nodo destro, int carattere)
    {
        auto n = std::make_unique<NodoLineare>();
        n->genere = NodoLineare::Genere::Operazione;
        n->comando = comando;
        n->carattere = carattere;
        n->operandi.push_back(std::move(sinistro));
        n->operandi.push_back(std::move(destro));
        return conOperandi(std::move(n));
    }

    static int comandoAdditivo(QChar c)
    {
        if (c == u'+')
            return Comando::Somma;
        // Both the ASCII hyphen and the Unicode minus sign (U+2212) mean subtraction.
        if (c == u'-' || c == u'\u2212')
            return Comando::Differenza;
        return 0;
    }

    static int comandoMoltiplicativo(QChar c)
    {
        // '*', '·', '×' and '⋅' all mean a product, and '/' and '÷' a quotient.
        if (c == u'*' || c == u'\u00B7' || c == u'\u00D7' || c == u'\u22C5')
            return Comando::Prodotto;
        if (c == u'/' || c == u'\u00F7')
            return Comando::Quoziente;
        return 0;
    }

    // Every way the text nests (brackets, functions, signs) passes here, so a text of any
    // length cannot run the reader off its stack.
    bool scendi()
    {
        // Each nesting entry raises the counter, and each normal exit lowers it. Error returns
        // leave it raised, since the reading stops at the first error.
        if (++m_profondita <= profonditaMassimaTesto)
            return true;
        sbaglia(m_pos, QStringLiteral("espressione annidata oltre %1 livelli").arg(profonditaMassimaTesto));
        return false;
    }

    // Sums and differences chain to the left: a−b−c becomes (a−b)−c.
    Nodo espressione()
    {
        if (!scendi())
            return nullptr;
        Nodo sinistro = termine();
        while (sinistro) {
            const int comando = comandoAdditivo(prossimo());
            if (!comando)
                break;
            const int carattere = int(m_pos) + 1;
            // prossimo has already skipped spaces, so m_pos stands on the operator sign, which is
            // consumed here.
            ++m_pos;
            Nodo destro = termine();
            if (!destro)
                return nullptr;
            sinistro = operazione(comando, std::move(sinistro), std::move(destro), carattere);
        }
        --m_profondita;
        return sinistro;
    }

    // Same left chaining as espressione, one precedence level tighter: a+b·c keeps b·c together.
    Nodo termine()
    {
        Nodo sinistro = unario();
        while (sinistro) {
            const int comando = comandoMoltiplicativo(prossimo());
            if (!comando)
                break;
            const int carattere = int(m_pos) + 1;
            ++m_pos;
            Nodo destro = unario();
            if (!destro)
                return nullptr;
            sinistro = operazione(comando, std::move(sinistro), std::move(destro), carattere);
        }
        return sinistro;
    }

    // Looks past spaces for a power sign without moving m_pos.
    bool potenzaDopo(qsizetype posizione) const
    {
        while (posizione < m_testo.size() && m_testo.at(posizione).isSpace())
            ++posizione;
        if (posizione >= m_testo.size())
            return false;
        const QChar c = m_testo.at(posizione);
        return c == u'^' || c == u'\u00B2' || c == u'\u00B3';
    }

    // Leading pluses are dropped. "−2" becomes the number "-2". "−x" becomes the product (−1)·x.
    // "−−3" becomes (−1)·(−3).
    Nodo unario()
    {
        while (prossimo() == u'+')
            ++m_pos;
        const QChar c = prossimo();
        if (c != u'-' && c != u'\u2212')
            return potenza();
        const qsizetype segno = m_pos;
        ++m_pos;
        // A minus and the number right after it are one number, unless a power takes the number.
        const qsizetype inizio = (saltaSpazi(), m_pos);
        if (inizio < m_testo.size() && (cifra(m_testo.at(inizio)) || m_testo.at(inizio) == u'.')) {
            Nodo n = numero();
            if (!n)
                return nullptr;
            if (!potenzaDopo(m_pos)) {
                n->testo.prepend(u'-');
                n->carattere = int(segno) + 1;
                return n;
            }
            // For "−2^2" the minus must apply to the power, so the cursor goes back to the digits
            // and the number is read again through potenza: (−1)·(2²).
            m_pos = inizio;
        }
        if (!scendi())
            return nullptr;
        Nodo operando = unario();
        --m_profondita;
        if (!operando)
            return nullptr;
        Nodo menoUno = nodo(NodoLineare::Genere::Numero, segno);
        menoUno->testo = QStringLiteral("-1");
        return operazione(Comando::Prodotto, std::move(menoUno), std::move(operando), int(segno) + 1);
    }

    // Power signs follow the base and may repeat: x²³ is the cube of x². They bind tighter than a
    // sign, so −x² is (−1)·x².
    Nodo potenza()
    {
        Nodo base = primario();
        while (base) {
            const QChar c = prossimo();
            const qsizetype posizione = m_pos;
            int comando = 0;
            if (c == u'\u00B2') {
                comando = Comando::Quadrato;
                ++m_pos;
            } else if (c == u'\u00B3') {
                comando = Comando::Cubo;
                ++m_pos;
            } else if (c == u'^') {
                ++m_pos;
                const qsizetype inizio = (saltaSpazi(), m_pos);
                const bool traParentesi = prossimo() == u'(';
                if (traParentesi)
                    ++m_pos;
                saltaSpazi();
                const qsizetype cifre = m_pos;
                while (m_pos < m_testo.size() && (cifra(m_testo.at(m_pos)) || m_testo.at(m_pos) == u'.'))
                    ++m_pos;
                double esponente = 0;
                const QString testo = m_testo.mid(cifre, m_pos - cifre).toString();
                // After '^' only a literal 2 or 3 is taken, optionally in brackets. "x^(2)" reads,
                // while "x^(1+1)", "x^4" and "x^-2" are errors at the exponent.
                if (testo.isEmpty() || !testoInNumero(testo, esponente) || (esponente != 2 && esponente != 3)
                    || (traParentesi && prossimo() != u')')) {
                    return sbaglia(inizio, QStringLiteral("esponente non disponibile: il foglio ha solo ^2 e ^3"));
                }
                if (traParentesi)
                    ++m_pos;
                comando = esponente == 2 ? Comando::Quadrato : Comando::Cubo;
            } else {
                break;
            }
            // The node is placed at the power sign, not at the base.
            Nodo n = nodo(NodoLineare::Genere::Funzione, posizione);
            n->comando = comando;
            n->operandi.push_back(std::move(base));
            base = conOperandi(std::move(n));
        }
        return base;
    }

    // Reads digits, an optional fraction and an exponent. An 'e' not followed by digits (after an
    // optional sign) is not part of the number, and the unit reading starts right after the
    // digits.
    Nodo numero()
    {
        const qsizetype inizio = m_pos;
        while (m_pos < m_testo.size() && cifra(m_testo.at(m_pos)))
            ++m_pos;
        if (m_pos < m_testo.size() && m_testo.at(m_pos) == u'.') {
            ++m_pos;
            while (m_pos < m_testo.size() && cifra(m_testo.at(m_pos)))
                ++m_pos;
        }
        if (m_pos < m_testo.size() && (m_testo.at(m_pos) == u'e' || m_testo.at(m_pos) == u'E')) {
            qsizetype dopo = m_pos + 1;
            if (dopo < m_testo.size() && (m_testo.at(dopo) == u'+' || m_testo.at(dopo) == u'-'))
                ++dopo;
            if (dopo < m_testo.size() && cifra(m_testo.at(dopo))) {
                m_pos = dopo;
                while (m_pos < m_testo.size() && cifra(m_testo.at(m_pos)))
                    ++m_pos;
            }
        }
        QString testo = m_testo.mid(inizio, m_pos - inizio).toString();
        // ".5" is stored as "0.5". A nonzero answer from posizioneErroreNumero rejects the text,
        // so a lone "." becomes "0." and is checked like any other number.
        if (testo.startsWith(u'.'))
            testo.prepend(u'0');
        if (posizioneErroreNumero(testo) != 0)
            return sbaglia(inizio, QStringLiteral("numero non valido '%1'").arg(testo));
        Nodo n = nodo(NodoLineare::Genere::Numero, inizio);
        n->testo = testo;
        // A unit written after the number is joined into the same text, and the cursor moves past
        // it. A faulty unit is reported at its own start.
        const UnitaNelTesto unita = unitaDopoNumero(m_testo, m_pos);
        if (!unita.errore.isEmpty())
            return sbaglia(unita.inizio, unita.errore);
        n->testo = unisciNumeroEUnita(n->testo, unitaScritta(unita.testo));
        m_pos = unita.fine;
        return n;
    }

    // ( expression ) or ( x , y ), from the "(" on.
    Nodo traParentesi(qsizetype aperta)
    {
        ++m_pos;
        Nodo primo = espressione();
        if (!primo)
            return nullptr;
        if (prossimo() == u',') {
            ++m_pos;
            Nodo secondo = espressione();
            if (!secondo)
                return nullptr;
            if (!chiudi(u')'))
                return nullptr;
            Nodo punto = nodo(NodoLineare::Genere::Punto, aperta);
            punto->operandi.push_back(std::move(primo));
            punto->operandi.push_back(std::move(secondo));
            return conOperandi(std::move(punto));
        }
        if (!chiudi(u')'))
            return nullptr;
        return primo;
    }

    bool chiudi(QChar attesa)
    {
        if (prossimo() != attesa) {
            // The fault is placed at the character actually found, and the message names the one
            // expected.
            sbaglia(m_pos, QStringLiteral("atteso '%1'").arg(attesa));
            return false;
        }
        ++m_pos;
        return true;
    }

    // Chooses the operand by its first character after spaces.
    Nodo primario()
    {
        const QChar c = prossimo();
        const qsizetype inizio = m_pos;
        if (c.isNull())
            return sbaglia(inizio, QStringLiteral("atteso un operando, il testo è finito"));
        if (cifra(c) || c == u'.')
            return numero();
        if (c == u'(')
            return traParentesi(inizio);
        // √ takes a power, not a signed term: √x² is √(x²), √4+1 is (√4)+1, and √−x is an error
        // because a sign cannot start an operand here.
        if (c == u'\u221A') {
            ++m_pos;
            if (!scendi())
                return nullptr;
            Nodo operando = potenza();
            --m_profondita;
            if (!operando)
                return nullptr;
            Nodo n = nodo(NodoLineare::Genere::Funzione, inizio);
            n->comando = Comando::RadiceQuadrata;
            n->operandi.push_back(std::move(operando));
            return conOperandi(std::move(n));
        }
        if (inizioNome(c))
            return nomeOFunzione();
        return sbaglia(inizio, QStringLiteral("atteso un operando, non '%1'").arg(c));
    }

    // The word is taken greedily, digits and '_' included, and its meaning is decided afterwards.
    Nodo nomeOFunzione()
    {
        const qsizetype inizio = m_pos;
        while (m_pos < m_testo.size() && parteDelNome(m_testo.at(m_pos)))
            ++m_pos;
        const QStringView parola = m_testo.mid(inizio, m_pos - inizio);
        const bool chiamata = prossimo() == u'(';

        // "pi" and "π" are the constant even before '(', so "pi(2)" stops at the '(' as unexpected
        // text.
        if (parola == u"pi" || parola == u"\u03C0")
            return nodo(NodoLineare::Genere::PiGreco, inizio);
        // "R" is an interval only right before '['. Otherwise it is an ordinary name.
        if (parola == u"R" && prossimo() == u'[')
            return intervallo(inizio);
        for (const Funzione& f : funzioni) {
            if (parola != QStringView(f.nome))
                continue;
            // Known functions need brackets: "sin x" is refused after the word.
            if (!chiamata)
                return sbaglia(m_pos, QStringLiteral("atteso '(' dopo %1").arg(parola));
            Nodo n = nodo(NodoLineare::Genere::Funzione, inizio);
            n->comando = f.comando;
            ++m_pos;
            Nodo argomento = espressione();
            if (!argomento || !chiudi(u')'))
                return nullptr;
            n->operandi.push_back(std::move(argomento));
            return conOperandi(std::move(n));
        }
        for (const char16_t* assente : funzioniAssenti) {
            // Unsupported function names are refused only when called, so "exp" alone still reads
            // as a variable name.
            if (chiamata && parola == QStringView(assente))
                return sbaglia(inizio, QStringLiteral("%1 non è tra le funzioni del foglio").arg(parola));
        }
        const std::optional<NomeLineare> diviso = dividiNome(parola);
        if (!diviso)
            return sbaglia(inizio, QStringLiteral("nome non valido '%1'").arg(parola));
        // Any other word followed by '(' is a call to a function known by name, and its arguments
        // are read next.
        Nodo n = nodo(chiamata ? NodoLineare::Genere::Chiamata : NodoLineare::Genere::Nome, inizio);
        n->testo = parola.toString();
        n->nome = diviso->nome;
        n->indice = diviso->indice;
        return chiamata ? argomenti(std::move(n)) : std::move(n);
    }

    // ( a , b ... ) after a function's name, from the "(" on.
    Nodo argomenti(Nodo n)
    {
        ++m_pos;
        do {
            Nodo argomento = argomentoChiamata();
            if (!argomento)
                return nullptr;
            n->operandi.push_back(std::move(argomento));
        } while (prossimo() == u',' && (++m_pos, true));
        if (!chiudi(u')'))
            return nullptr;
        return conOperandi(std::move(n));
    }

    // "name = expression", or an expression alone.
    Nodo argomentoChiamata()
    {
        const qsizetype inizio = (saltaSpazi(), m_pos);
        Nodo n = nodo(NodoLineare::Genere::Argomento, inizio);
        qsizetype fine = inizio;
        if (fine < m_testo.size() && inizioNome(m_testo.at(fine))) {
            while (fine < m_testo.size() && parteDelNome(m_testo.at(fine)))
                ++fine;
            const QStringView parola = m_testo.mid(inizio, fine - inizio);
            m_pos = fine;
            // Only a name right before "=" names the variable; anything else is the value.
            if (prossimo() == u'=') {
                const std::optional<NomeLineare> diviso = dividiNome(parola);
                if (!diviso)
                    return sbaglia(inizio, QStringLiteral("nome non valido '%1'").arg(parola));
                ++m_pos;
                n->testo = parola.toString();
                n->nome = diviso->nome;
                n->indice = diviso->indice;
            } else {
                m_pos = inizio;
            }
        }
        Nodo valore = espressione();
        if (!valore)
            return nullptr;
        n->operandi.push_back(std::move(valore));
        return conOperandi(std::move(n));
    }

    // R[a, b], from the "[" on.
    Nodo intervallo(qsizetype inizio)
    {
        ++m_pos;
        Nodo inferiore = espressione();
        if (!inferiore)
            return nullptr;
        if (!chiudi(u','))
            return nullptr;
        Nodo superiore = espressione();
        if (!superiore || !chiudi(u']'))
            return nullptr;
        Nodo n = nodo(NodoLineare::Genere::Intervallo, inizio);
        n->operandi.push_back(std::move(inferiore));
        n->operandi.push_back(std::move(superiore));
        return conOperandi(std::move(n));
    }

    QStringView m_testo;
    qsizetype m_pos = 0;
    int m_profondita = 0;
    std::optional<ErroreLineare> m_errore;
};

} // namespace

QString ErroreLineare::messaggio() const
{
    // The text reads as the reason, then "al carattere" and the 1-based position.
    return QStringLiteral("%1 al carattere %2").arg(motivo).arg(carattere);
}

AnalisiLineare analizzaLineare(QStringView testo)
{
    return Analizzatore(testo).analizza();
}

// Examples: "x_1" gives ("x", "1"), "x12" gives ("x", "12"), "x₁" gives ("x", "1"), "x1y" stays
// whole with no index, and "x_", "a_b_c" and "x₁y" are rejected.
std::optional<NomeLineare> dividiNome(QStringView testo)
{
    if (testo.isEmpty() || !inizioNome(testo.front()))
        return std::nullopt;
    for (QChar c : testo) {
        if (!parteDelNome(c))
            return std::nullopt;
    }
    if (const qsizetype trattino = testo.indexOf(u'_'); trattino >= 0) {
        const QStringView indice = testo.mid(trattino + 1);
        if (indice.isEmpty() || indice.contains(u'_'))
            return std::nullopt;
        return NomeLineare { testo.left(trattino).toString(), indice.toString() };
    }
    qsizetype fine = testo.size();
    // Trailing ASCII and subscript digits become the index. The bound fine > 1 keeps at least the
    // first character as the name.
    while (fine > 1 && (cifra(testo.at(fine - 1)) || cifraPedice(testo.at(fine - 1))))
        --fine;
    NomeLineare diviso { testo.left(fine).toString(), QString() };
    for (QChar c : testo.mid(fine))
        diviso.indice.append(cifraPedice(c) ? QChar(u'0' + (c.unicode() - 0x2080)) : c);
    // Subscript digits only stand as the index, at the end.
    for (QChar c : diviso.nome) {
        if (cifraPedice(c))
            return std::nullopt;
    }
    return diviso;
}

// Maps both ways: "alpha" gives "α", and the single character "α" gives "alpha". Any other text
// gives an empty string.
QString nomeGrecoAlternativo(const QString& nome)
{
    for (const Greca& g : lettereGreche) {
        if (nome == QStringView(g.nome))
            return QString(QChar(g.lettera));
        if (nome.size() == 1 && nome.at(0) == QChar(g.lettera))
            return QString::fromUtf16(g.nome);
    }
    return QString();
}

// Joins a name and an index in the form dividiNome reads back: ("x", "1") gives "x1", ("x2", "1")
// gives "x2_1" so the digits do not merge, and ("x", "ab") gives "x_ab".
QString scriviNome(const QString& nome, const QString& indice)
{
    if (indice.isEmpty())
        return nome;
    const bool soloCifre = std::all_of(indice.begin(), indice.end(), cifra);
    const bool nomeFiniscePerCifra = !nome.isEmpty() && cifra(nome.back());
    return soloCifre && !nomeFiniscePerCifra ? nome + indice : nome + u'_' + indice;
}
