// Whether the expression reader's fast paths are built: the shortcut readers, the collapse's
// in-line arithmetic, the calls' prepared layouts and same-type argument copies, the case labels
// read without the reader. The reference build (CMake option TARVO_REFERENCE, preset
// "reference", targets tarvo-reference and tarvo-int-reference) compiles them out at their
// entries, so that the general reader reads every expression; the reference preset's suite and
// tests/differential hold both to the same results.
#pragma once

#ifdef TARVO_REFERENCE
inline constexpr bool FastPathsBuilt = false;
#else
inline constexpr bool FastPathsBuilt = true;
#endif
