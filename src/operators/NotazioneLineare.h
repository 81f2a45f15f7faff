#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// An expression typed as one line of text, read into a small tree before anything of the
// document is touched: a wrong text is refused whole, with where and why, and a right one is
// then built by CostruzioneLineare into the objects the object bar makes.
//
// The notation: numbers with a decimal point ("2", "0.5", "1e-3"); + - * / (also · × ÷ −);
// a minus in front; round brackets for grouping; ^2 and ^3 (also ² ³), the worksheet's square
// and cube, which stand after their operand and apply left to right, so 2^3^2 is (2³)²;
// sqrt (or √), sin, cos, tan, asin, acos, atan, max; pi or π; a point (x, y); an interval
// R[a, b]; names of symbols with their index (x1, x_1, x₁, mu or μ); a unit after a number
// (80 mm, 30°, 0.002 kg*m^2: UnitaNelTesto.h); a call of a function of the set, f(60) for its
// only variable or f(t = 2, u = 3) by the variables' names.
//
// A minus binds less tightly than a power: -2^2 is -(2²), built as the product -1 · 2², as the
// bar would build it. A minus right before a number that no power follows is part of the
// number, as when "-2" is typed in a number.

// One node of the text's tree. carattere is where its text starts, 1-based.
struct NodoLineare {
    enum class Genere { Numero, Nome, Operazione, Funzione, PiGreco, Punto, Intervallo, Chiamata, Argomento };

    Genere genere = Genere::Numero;
    int carattere = 0;
    // Numero: the number's text as a number object holds it; Nome, Chiamata: the name as
    // written; Argomento: the variable's name as written, empty when the argument names none.
    QString testo;
    // Nome, Chiamata (the function), Argomento (the variable): the symbol's name and index.
    QString nome;
    QString indice;
    // Operazione: the operator's command (Somma, Differenza, Prodotto, Quoziente);
    // Funzione: the function's command (Seno..Arcotangente, Quadrato, Cubo, RadiceQuadrata,
    // Massimo).
    int comando = 0;
    // Chiamata: its arguments; Argomento: its value.
    std::vector<std::unique_ptr<NodoLineare>> operandi;
    // How many levels this node and those under it take: 1 for a number or a name.
    int livelli = 1;
};

struct ErroreLineare {
    int carattere = 0;
    QString motivo;
    // "atteso ')' al carattere 12"
    QString messaggio() const;
};

struct AnalisiLineare {
    std::unique_ptr<NodoLineare> radice;
    std::optional<ErroreLineare> errore;
};

// Reads the whole text as one expression. Time and memory stay linear in the text's length,
// and brackets nest at most profonditaMassimaTesto deep.
AnalisiLineare analizzaLineare(QStringView testo);

inline constexpr int profonditaMassimaTesto = 200;
inline constexpr int livelliMassimiTesto = 900;

// A symbol typed as text, "x1", "x_1", "x₁": its name and index; none when the text is no name.
struct NomeLineare {
    QString nome;
    QString indice;
};
std::optional<NomeLineare> dividiNome(QStringView testo);

// The same name written the other way: "mu" for "μ" and "μ" for "mu"; empty for any other.
QString nomeGrecoAlternativo(const QString& nome);

// How a symbol is written in the notation: "x1" for x with index 1, "x_max" for x with index max.
QString scriviNome(const QString& nome, const QString& indice);
