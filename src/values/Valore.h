#pragma once

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QtGlobal>

#include "values/Dimensione.h"

#include <concepts>
#include <variant>

class UnitaMostrata;

// A computed value of the worksheet: Empty (nothing computed yet), Null (no value: it spreads
// through the operators and shows as "err"), a 32-bit integer, a double, a text, or an array of
// values with explicit bounds in one or two dimensions.
//
// A real may carry a dimension: a quantity. It is a real in every respect (its kind is Reale
// and reale() answers its magnitude in coherent SI, so 80 mm reads as 0.08 wherever a number is
// asked for), and besides it knows its dimension and the unit it is shown in. A real without a
// unit is stored and computed exactly as before quantities existed.
//
// Arrays share their elements and copy them only when one of the sharers changes an element, so
// passing a table around costs a reference count. Every misuse (an index out of bounds, a
// dimension the array has not, a raw accessor of the wrong kind, a numeric reading of a Null)
// throws ErroreCalcolo; nothing here is undefined behaviour.
class Valore
{
public:
    enum class Tipo { Vuoto, Null, Intero, Reale, Testo, Array };

    // Arrays larger than this are refused with ErroreCalcolo instead of exhausting memory:
    // a size read from a document or typed by the user must not decide an allocation alone.
    static constexpr qint64 massimoElementi = qint64(1) << 22;

    Valore();
    Valore(qint32 i);
    Valore(double d);
    Valore(const QString& s);
    // A bool would silently become the integer 0 or 1.
    template <typename T>
        requires std::same_as<T, bool>
    Valore(T) = delete;

    Valore(const Valore& altro);
    Valore(Valore&& altro) noexcept;
    Valore& operator=(const Valore& altro);
    Valore& operator=(Valore&& altro) noexcept;
    ~Valore();

    static Valore null();
    // A quantity of magnitudeSI in coherent SI, shown in unita; a plain real when unita is none.
    static Valore grandezza(double magnitudineSI, const UnitaMostrata* unita);
    // Bounds are inclusive; an upper bound one below the lower makes an empty array.
    static Valore vettore(int limiteInferiore, int limiteSuperiore);
    static Valore matrice(int inf1, int sup1, int inf2, int sup2);
    static Valore daLista(const QList<Valore>& elementi);

    Tipo tipo() const;
    bool isVuoto() const { return tipo() == Tipo::Vuoto; }
    bool isNull() const { return tipo() == Tipo::Null; }
    bool isVuotoONull() const { return isVuoto() || isNull(); }
    bool isIntero() const { return tipo() == Tipo::Intero; }
    bool isReale() const { return tipo() == Tipo::Reale; }
    bool isNumero() const { return isIntero() || isReale(); }
    bool isTesto() const { return tipo() == Tipo::Testo; }
    bool isArray() const { return tipo() == Tipo::Array; }
    // A real that carries a unit.
    bool isGrandezza() const { return m_dato.index() == indiceGrandezza; }

    // The unit a quantity is shown in; none for anything else.
    const UnitaMostrata* unita() const;
    // A quantity's dimension; no dimension for anything else.
    Dimensione dimensione() const;

    // Array shape; dimensions are numbered from 1. Asking a scalar for bounds throws.
    int dimensioni() const;
    int limiteInferiore(int dimensione = 1) const;
    int limiteSuperiore(int dimensione = 1) const;
    // All elements of the array: upper - lower + 1 in one dimension, rows x columns in two.
    int numeroElementi() const;

    Valore elemento(int i) const;
    void impostaElemento(int i, const Valore& v);
    Valore elemento(int i, int j) const;
    void impostaElemento(int i, int j, const Valore& v);

    // Raw access: only for the matching kind, anything else throws.
    qint32 intero() const;
    double reale() const;
    QString testo() const;

    // The numeric reading of a value: integers and reals as they are, a text through the number
    // syntax, Empty as 0. Null, arrays and a text that is not a number throw ErroreCalcolo.
    double comeReale() const;

    // A readable form for messages and test output: <vuoto>, <null>, 2, 2.5, "abc", [1, 2],
    // [[1, 2], [3, 4]]; an array whose lower bound is not 0 shows its bounds, as [1..2: a, b].
    QString descrizione() const;

    // Equality of values is variantiUguali, which answers false for Null and Empty.
    bool operator==(const Valore&) const = delete;

private:
    struct DatiArray;
    struct Nullo {};
    struct Grandezza {
        double si;
        Dimensione dimensione;
        const UnitaMostrata* unita;
    };
    using Array = QSharedDataPointer<DatiArray>;

    explicit Valore(Array dati);

    const DatiArray& datiArray() const;
    DatiArray& datiArrayModificabili();
    qsizetype posizione(int i) const;
    qsizetype posizione(int i, int j) const;

    // The alternatives are in the order of Tipo, so that the index is the kind; a quantity,
    // last, is a real.
    std::variant<std::monostate, Nullo, qint32, double, QString, Array, Grandezza> m_dato;
    static constexpr std::size_t indiceGrandezza = 6;
};
