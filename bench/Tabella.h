#pragma once

// The line a measuring run prints for each median: prefix, name, seconds, peak resident KiB.
inline constexpr const char* prefissoMisura = "VESK-MISURA";

// Runs every benchmark of this program in a process of its own (programma with
// opzioneMisura), times the program's start-up, and prints the table with growth ratios.
int stampaTabella(const char* programma, const char* opzioneMisura);
