#pragma once

// Registers the function block's panel kind. Called at the programs' start-up
// (registraClassiDocumento).
void registraClassiBlocchi();
