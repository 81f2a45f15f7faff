#pragma once

// Registers the motion-law and cam panel kinds. Part of the programs' start-up
// (registraClassiDocumento).
void registraClassiMeccanica();
