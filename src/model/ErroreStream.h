#pragma once

#include <QString>

#include <stdexcept>

// A document stream that cannot be read or written. The message is shown to the user as it is, so it
// stays in the program's own words; what() carries the same text for logs and test output.
class ErroreStream : public std::runtime_error
{
public:
    explicit ErroreStream(const QString& messaggio)
        : std::runtime_error(messaggio.toStdString()), m_messaggio(messaggio)
    {
    }

    const QString& messaggio() const noexcept { return m_messaggio; }

    static ErroreStream erroreLettura() { return ErroreStream(QStringLiteral("Stream read error")); }
    static ErroreStream formatoNonValido() { return ErroreStream(QStringLiteral("Invalid stream format")); }
    static ErroreStream valoreNonValido() { return ErroreStream(QStringLiteral("Invalid property value")); }

private:
    QString m_messaggio;
};
