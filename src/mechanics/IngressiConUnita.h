#pragma once

#include "calcolo/MotoLeva.h"
#include "values/Valore.h"

// The law and the cam compute in degrees and revolutions per minute, as their numbers without
// unit have always been read. An input that carries a unit is brought to those units here, so
// that 30° and 0.5236 rad, 300 rpm and 31.42 rad/s give the same motion; any other value
// passes unchanged. A quantity of another dimension throws ErroreUnita with the input's name.
namespace IngressiConUnita {

// The degree, the unit the law and the cam give their angles in when they carry units.
const UnitaMostrata* unitaGradi();

Valore inGradi(const Valore& v, const QString& ingresso);
Valore inGiriAlMinuto(const Valore& v, const QString& ingresso);

// Throws ErroreUnita ("ingresso vuole cosa, non 80 N") when the value, or an element of a point,
// carries a unit of another dimension than the one asked; plain numbers pass.
void richiediDimensione(const Valore& v, const Dimensione& dimensione, const QString& ingresso, const QString& cosa);

// True when any of the values carries a unit: the cam then reads every length, inertia and
// torque in SI and takes the elastic modulus in pascals.
bool qualcunoConUnita(std::initializer_list<Valore> valori);

// The law's displacement, velocity and acceleration as the cam reads them: the lever's swing in
// degrees, °/s, °/s². A plain number is taken as it is; a swing with a unit (radians in SI) is
// converted. A lift that is a length (a follower that translates) throws ErroreUnita.
MotoLeva motoDellaLeva(const Valore& alzata, const Valore& velocita, const Valore& accelerazione);
// Throws the same ErroreUnita when the law's lifts are in a unit that is no angle.
void richiediAlzateAngolari(const UnitaMostrata* unitaAlzate);

} // namespace IngressiConUnita
