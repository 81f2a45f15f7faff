#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts cross the file boundary in the single-byte Windows Latin-1 code page (windows-1252), one
// byte per character.

// Throws ErroreStream naming the first character the code page cannot hold: writing a substitute
// would silently change the document.
QByteArray codificaLatin1(const QString& testo);

// True when every character of the text has its byte in the code page.
bool latin1Codificabile(const QString& testo);

// Never fails: the five bytes the code page leaves undefined read as the control characters of the
// same number (0x81 as U+0081), so they survive a read and a write unchanged.
QString decodificaLatin1(QByteArrayView byte);
