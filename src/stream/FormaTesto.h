#pragma once

#include <QByteArray>
#include <QString>

// A readable text form of a document, one `object NAME: CLASS` block per component with its
// properties, its custom "xaltre" values and its nested children, `end` closing each. The
// form keeps every value's tag, so that turning the text back into bytes reproduces the
// document byte for byte. Both directions throw ErroreStream with a clear message.
QString documentoInTesto(const QByteArray& documento);
QByteArray testoInDocumento(const QString& testo);
