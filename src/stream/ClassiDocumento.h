#pragma once

// Registers every class a document may hold and every kind of panel, and gives the model's
// clipboard commands the fragment reader and writer. Every program calls it once at start-up,
// before it makes a page; calling it again changes nothing.
void registraClassiDocumento();
