#pragma once

#include <QString>

#include <stdexcept>

// Raised when a calculation asks for something meaningless: a number from an array or from a
// text that is not a number, an element outside an array's bounds, an array too large to hold.
// The recalculation turns it into a Null result and shows the message once.
class ErroreCalcolo : public std::runtime_error
{
public:
    explicit ErroreCalcolo(const QString& messaggio)
        : std::runtime_error(messaggio.toStdString()), m_messaggio(messaggio)
    {
    }

    QString messaggio() const { return m_messaggio; }

private:
    QString m_messaggio;
};
