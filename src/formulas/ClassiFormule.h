#pragma once

// Registers the formula, table and compound classes for documents, the panel kinds of this
// folder and the names of the commands its panels offer. Called at the programs' start-up
// (registraClassiDocumento).
void registraClassiFormule();
