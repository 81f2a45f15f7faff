#pragma once

// Registers the function block's panel kind. Part of the programs' start-up
// (registraClassiDocumento).
void registraClassiBlocchi();
