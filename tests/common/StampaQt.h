/*
 * googletest prints failing QString and QStringList values through these overloads, each string
 * quoted and converted to UTF-8.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

inline void PrintTo(const QStringList& testi, std::ostream* os)
{
    *os << '[';
    // A comma goes before every item but the first, so an empty list prints [].
    for (qsizetype i = 0; i < testi.size(); ++i)
        *os << (i ? ", " : "") << '"' << testi.at(i).toStdString() << '"';
    *os << ']';
}
