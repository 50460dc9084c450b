// Types as C text, for the console printer's "%t" directive. Tested in tests/unit/errors_test.cpp.
#include "core/report.h"
#include "types/types.h"

namespace {

// Writes a type descriptor to a stream as C-like text. Kinds with one fixed spelling come from a
// switch; the others are built by recursing through Parent, so the innermost type is written first
// and each suffix follows it.
const char *FixedTypeName(TypeKind kind) {
    switch (kind) {
    case KindVoid: return "void";
    case KindInt: return "int";
    case KindShort: return "short";
    case KindChar: return "char";
    case KindLong: return "long";
    case KindUnsignedInt: return "unsigned int";
    case KindUnsignedShort: return "unsigned short";
    case KindUnsignedLong: return "unsigned long";
#ifndef TARVO_INTEGER_ONLY
    case KindDouble: return "double";
#endif
    case KindFunction: return "function";
    case KindMacro: return "macro";
    case KindGotoLabel: return "goto label ";
    case KindTypeName: return "type ";
    // Null makes WriteTypeName build the name from the descriptor; a kind handled in neither
    // switch prints nothing.
    default: return nullptr;
    }
}

}  // namespace

void WriteTypeName(TypeDesc *type, FILE *stream) {
    if (const char *fixed = FixedTypeName(type->Kind)) {
        WriteText(fixed, stream);
        return;
    }
    switch (type->Kind) {
    case KindPointer:
        if (type->Parent != nullptr)
            WriteTypeName(type->Parent, stream);
        // The suffix follows the target's whole text: a pointer to an array of 3 ints gives
        // int[3]*.
        WriteChar('*', stream);
        break;
    case KindArray:
        WriteTypeName(type->Parent, stream);
        WriteChar('[', stream);
        // A count of 0 leaves the brackets empty, so CharArrayType prints as char[].
        if (type->ElementCount != 0)
            WriteLong(type->ElementCount, stream);
        WriteChar(']', stream);
        break;
    // Generated tags print unchanged, as in struct ^s0001.
    case KindStruct: WriteText("struct ", stream); WriteText(type->Name, stream); break;
    case KindUnion: WriteText("union ", stream); WriteText(type->Name, stream); break;
    case KindEnum: WriteText("enum ", stream); WriteText(type->Name, stream); break;
    default: break;
    }
}

