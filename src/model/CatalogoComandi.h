#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>

// The name and the picture of every command of the object bar. Each folder registers the
// commands of its own objects at start-up; the bar's tooltips, the status line and the
// editing history's step names read them here.
namespace CatalogoComandi {

// Where the picture of a command lies in the program's resources, by the name of the
// command's constant ("NuovaFormula" for Comando::NuovaFormula).
QString percorsoIcona(QStringView nomeCostante);

// Registering a number again replaces what it had: start-up may run twice.
void registra(int codice, const QString& nome, const QString& icona);

// A folder's commands in one table: the number, the name of its constant (which names the
// picture, see percorsoIcona) and the command's name.
struct Voce {
    int codice;
    const char16_t* costante;
    const char* nome;
};
void registra(std::initializer_list<Voce> voci);
void togli(int codice);
bool conosce(int codice);
// Empty for a number nobody registered.
QString nome(int codice);
QString icona(int codice);
// The numbers registered with a picture, in increasing order.
QList<int> codiciConIcona();

} // namespace CatalogoComandi
