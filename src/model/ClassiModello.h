#pragma once

// Registers the document classes and the panel kinds of the model, and the names of the
// commands its objects offer. Called at the programs' start-up (registraClassiDocumento).
void registraClassiModello();
