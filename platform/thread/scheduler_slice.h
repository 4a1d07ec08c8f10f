// A thread that must run soon after it wakes (it sleeps until a moment and
// then works for a millisecond or two) asks the scheduler for short slices.
// Where the kernel honours a thread's own slice (Linux 6.12 and later), a
// woken thread with a shorter slice than the busy threads around it is run
// ahead of them instead of after their slices; it needs no privilege and
// gives the thread no more of the processor than before. Elsewhere the
// request has no effect.
#pragma once

// For the calling thread; true where the kernel keeps the slice asked for.
bool RequestShortSchedulerSlices(unsigned microseconds);

// For the calling thread: its work is throughput, not response (the batch
// policy). The scheduler then never lets it push aside a thread that has
// just woken, and it keeps its niceness and its share of the processor. It
// needs no privilege. True when the kernel took it.
bool RequestBatchScheduling();

// For the calling thread: niceness at least `niceness` (a process may always
// lower its own threads' priority, never raise it without privilege). True
// when the thread now runs at that niceness or nicer.
bool LowerThreadPriority(int niceness);
