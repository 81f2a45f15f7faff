#pragma once

// Registers the graph and 2D drawing panel kinds and the names of the graph's commands. Called
// at the programs' start-up (registraClassiDocumento).
void registraClassiGrafica();
