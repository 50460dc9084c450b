// The parts of variables for the shortcut's token-byte readers, out of line (shortcut_parts.h).
// Tested by tests/programs/expressions/shortcut_members and shortcut_records.
#include "expression/shortcut_members.h"
#include "expression/shortcut_parts.h"
#include "expression/shortcut_scan.h"
#include "types/types.h"
#include "types/variables.h"

[[gnu::noinline]] bool ReadPartFully(TokenScan *scan, ValueCell *variable, ValueCell *part) {
    return parts::ReadPartSteps<false>(scan, variable, part);
}

// Out of line: the simple operands that call it keep a small frame.
[[gnu::noinline]] bool ReadIntPartOf(TokenScan *scan, ValueCell *variable, ValueCell *part) {
    return ReadPartOf(scan, variable, part) && IsIntegerKind(part->Type->Kind);
}
