// KESTREL_VECTOR_CLONES builds a loop for the wider vector units too; the
// dynamic loader picks the best one the processor has at start.
//
// Only functions inside one source file may carry it: clang names the chosen
// function apart from its declared name, so a call from another file finds
// nothing. Such a file's outside calls go through a plain function, and a
// template is cloned through plain functions that use it (clang clones no
// templates).
#pragma once

// The clones are chosen by a resolver the dynamic loader runs before any
// sanitizer runtime is ready: ThreadSanitizer's instrumented resolver crashes.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define KESTREL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KESTREL_VECTOR_CLONES
#endif
