#pragma once

// Registers the operator classes for documents, the object-bar commands that build them, and
// the names of the commands operators and numbers offer. Called at the programs' start-up
// (registraClassiDocumento).
void registraClassiOperatori();
