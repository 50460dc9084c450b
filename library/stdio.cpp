// "stdio.h": the opaque FILE and va_list types, the stream and buffer constants with the host
// C library's values, stdin/stdout/stderr over the host's own stream pointers, NULL if no header
// defined it before, and the 47 rows. A FILE * of the program is the host's FILE pointer, handed
// back and forth unchanged once it is known to be open (library/open_streams.h). Texts and
// buffers are checked against owned memory before the host call (checked_arguments.h). The
// handlers are in library/stdio_streams.cpp and library/stdio_format.cpp. Tested by the
// program tests under tests/programs/stdio.
#include <cstdio>
#include "driver/platform.h"
#include "library/checked_arguments.h"
#include "library/constants.h"
#include "library/headers.h"
#include "library/stdio_format.h"
#include "library/stdio_streams.h"

namespace {

// Both opaque structs only matter for sizeof and for objects a program declares of them; the
// va_list one holds a whole host pointer in its first word.
constexpr int OPAQUE_STRUCT_SIZE = 32;

IntConstant StreamConstants[] = {
    {"EOF", EOF},         {"SEEK_SET", SEEK_SET}, {"SEEK_CUR", SEEK_CUR},         {"SEEK_END", SEEK_END},
    {"BUFSIZ", BUFSIZ},   {"FILENAME_MAX", FILENAME_MAX},                         {"_IOFBF", _IOFBF},
    {"_IOLBF", _IOLBF},   {"_IONBF", _IONBF},     {"L_tmpnam", L_tmpnam},
};

int32_t NullValue = 0;

}  // namespace

void StdioSetup() {
    TypeDesc *fileStruct = MakeOpaqueStructType(nullptr, InternString("__FILEStruct"), OPAQUE_STRUCT_SIZE);
    TypeDesc *filePointer = GetDerivedType(nullptr, fileStruct, KindPointer, 0, EmptyString, true);
    MakeOpaqueStructType(nullptr, InternString("__va_listStruct"), OPAQUE_STRUCT_SIZE);
    DefineConstants(StreamConstants, &IntType);
    VarDefineOver(nullptr, "GETS_MAX", &IntType, &GetsMaxValue, false);
    VarDefineOver(nullptr, "stdin", filePointer, &StdinCell, false);
    VarDefineOver(nullptr, "stdout", filePointer, &StdoutCell, false);
    VarDefineOver(nullptr, "stderr", filePointer, &StderrCell, false);
    DefineNullIfAbsent(&NullValue);
    ResetOpenStreams();
}

const LibraryEntry StdioFunctions[] = {
    {CheckedCall<OpenFile, Text<0>, Text<1>>, "FILE *fopen(char *, char *);"},
    {CheckedCall<ReopenFile, Text<0>, Text<1>>, "FILE *freopen(char *, char *, FILE *);"},
    {CloseFile, "int fclose(FILE *);"},
    {CheckedCall<ReadBlocks, Blocks<0, 1, 2, true>>, "int fread(void *, int, int, FILE *);"},
    {CheckedCall<WriteBlocks, Blocks<0, 1, 2, false>>, "int fwrite(void *, int, int, FILE *);"},
    {ForwardStreamCall<std::fgetc>, "int fgetc(FILE *);"},
    {ForwardStreamCall<std::fgetc>, "int getc(FILE *);"},
    {CheckedCall<ForwardStreamCall<std::fgets>, Writable<0, 1>>, "char *fgets(char *, int, FILE *);"},
    {ForwardStreamCall<std::fputc>, "int fputc(int, FILE *);"},
    {CheckedCall<ForwardStreamCall<std::fputs>, Text<0>>, "int fputs(char *, FILE *);"},
    {CheckedCall<ForwardToHost<::remove>, Text<0>>, "int remove(char *);"},  // ::, since std::remove also names an algorithm
    {CheckedCall<ForwardToHost<std::rename>, Text<0>, Text<1>>, "int rename(char *, char *);"},
    {ForwardStreamCall<std::rewind>, "void rewind(FILE *);"},
    {OpenTemporaryFile, "FILE *tmpfile();"},
    {ForwardStreamCall<std::clearerr>, "void clearerr(FILE *);"},
    {ForwardStreamCall<std::feof, 1>, "int feof(FILE *);"},
    {ForwardStreamCall<std::ferror, 1>, "int ferror(FILE *);"},
    {ForwardStreamCall<fileno, -1>, "int fileno(FILE *);"},
    {FlushStream, "int fflush(FILE *);"},
    {CheckedCall<GetPosition, OwnedOrNull<1, sizeof(int32_t), true>>, "int fgetpos(FILE *, int *);"},
    {CheckedCall<SetPosition, OwnedOrNull<1, sizeof(int32_t), false>>, "int fsetpos(FILE *, int *);"},
    {TellPosition, "int ftell(FILE *);"},
    {ForwardStreamCall<std::fseek, -1>, "int fseek(FILE *, int, int);"},
    {OnStandardStream<&StderrCell, CheckedCall<ForwardToHost<std::perror>, TextOrNull<0>>>, "void perror(char *);"},
    {ForwardStreamCall<std::putc>, "int putc(int, FILE *);"},
    {OnStandardStream<&StdoutCell, ForwardToHost<std::putchar>>, "int putchar(int);"},
    {OnStandardStream<&StdoutCell, ForwardToHost<std::putchar>>, "int fputchar(int);"},
    {SetBuffer, "void setbuf(FILE *, char *);"},
    {SetBufferMode, "void setvbuf(FILE *, char *, int, int);"},
    {ForwardStreamCall<std::ungetc>, "int ungetc(int, FILE *);"},
    {OnStandardStream<&StdoutCell, CheckedCall<ForwardToHost<std::puts>, Text<0>>>, "int puts(char *);"},
    {OnStandardStream<&StdinCell, GetLine>, "char *gets(char *);"},
    {OnStandardStream<&StdinCell, ForwardToHost<std::getchar>>, "int getchar();"},
    {OnStandardStream<&StdoutCell, PrintHandler<PrintDestination::HostStdout>>, "int printf(char *, ...);"},
    {PrintHandler<PrintDestination::Stream>, "int fprintf(FILE *, char *, ...);"},
    {PrintHandler<PrintDestination::Buffer>, "int sprintf(char *, char *, ...);"},
    {PrintHandler<PrintDestination::BoundedBuffer>, "int snprintf(char *, int, char *, ...);"},
    {OnStandardStream<&StdinCell, ScanHandler<ScanSource::HostStdin>>, "int scanf(char *, ...);"},
    {ScanHandler<ScanSource::Stream>, "int fscanf(FILE *, char *, ...);"},
    {ScanHandler<ScanSource::Text>, "int sscanf(char *, char *, ...);"},
    {OnStandardStream<&StdoutCell, PrintListHandler<PrintDestination::HostStdout>>, "int vprintf(char *, va_list);"},
    {PrintListHandler<PrintDestination::Stream>, "int vfprintf(FILE *, char *, va_list);"},
    {PrintListHandler<PrintDestination::Buffer>, "int vsprintf(char *, char *, va_list);"},
    {PrintListHandler<PrintDestination::BoundedBuffer>, "int vsnprintf(char *, int, char *, va_list);"},
    {OnStandardStream<&StdinCell, ScanListHandler<ScanSource::HostStdin>>, "int vscanf(char *, va_list);"},
    {ScanListHandler<ScanSource::Stream>, "int vfscanf(FILE *, char *, va_list);"},
    {ScanListHandler<ScanSource::Text>, "int vsscanf(char *, char *, va_list);"},
    {nullptr, nullptr},
};
static_assert(sizeof StdioFunctions / sizeof StdioFunctions[0] == 47 + 1);
