#pragma once

#include "operators/NotazioneLineare.h"

#include <QStringList>

class formula;
class insiemeCalcolato;
class veskOBJ;

// The symbols a formula may name in a typed expression: those of the other formulas of its
// computed set, the ones a drop would accept.
// Builds the text (linear notation) in place of posto, an object of f's expression, or of the
// whole expression when posto is none. "R[a, b]" as the whole expression makes f a real
// variable over that interval; any other text as the whole expression makes it an equation.
// On an error nothing of the document has changed.
std::optional<ErroreLineare> scriviInFormula(formula* f, veskOBJ* posto, const QString& testo);
// The same check, building nothing.
std::optional<ErroreLineare> verificaInFormula(formula* f, veskOBJ* posto, const QString& testo);

// One formula per line, "name = expression" or "name = expression  # description"; blank
// lines and lines starting with "#" are skipped. Every line is checked before the first is
// built, so a wrong line leaves the set as it was; the message names the line:
// "riga 3: atteso ')' al carattere 12". Names and indices are taken as written. A line may
// name formulas defined on later lines.
std::optional<QString> importaFormule(insiemeCalcolato* insieme, const QString& testo);

// Every plain formula of the set's page, in the order of the page, as importaFormule reads
// them back.
QStringList righeFormule(const insiemeCalcolato* insieme);
