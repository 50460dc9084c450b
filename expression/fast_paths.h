// Whether the expression reader's fast paths are built: the shortcut readers, the collapse's
// in-line arithmetic and the calls' prepared layouts. The reference build (CMake option
// TARVO_REFERENCE, preset "reference", target tarvo-reference) compiles them out at their
// entries, so that the general reader reads every expression; the reference preset's suite and
// tests/differential hold both to the same results.
#pragma once

#ifdef TARVO_REFERENCE
inline constexpr bool FastPathsBuilt = false;
#else
inline constexpr bool FastPathsBuilt = true;
#endif
