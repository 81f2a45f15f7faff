#pragma once

// Registers the motion-law and cam panel kinds. Called at the programs' start-up
// (registraClassiDocumento).
void registraClassiMeccanica();
