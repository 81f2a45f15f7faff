#pragma once

// Leaves the processor caches holding nothing of the workload, as they are when a user opens
// or closes a document: a workload repeated in a loop would otherwise find a small document
// still in the caches from the round before and a large one not, and its growth would measure
// the cache rather than the program. The sweep is made by a second process of this program,
// so that this process's peak memory stays the workload's own; only the private cache of the
// core that runs the workload is swept here.
void raffreddaCache();

// The option that starts this program as that second process, and what it then runs: one
// sweep for each byte read from standard input, each answered with a byte on standard output.
inline constexpr const char* opzioneSpazzino = "--vesk-spazzino";
int eseguiSpazzino();
