// How many processors the process may run on: those of its affinity mask
// (a process started with taskset gets fewer than the machine has).
#pragma once

// At least 1.
int ProcessorsOfThisProcess();
