// "unistd.h": the POSIX system interface forwarded to the host, and the getopt variables over
// the host's own storage (no getopt function is offered). The program's uid_t, off_t, size_t
// and the like are ints, widened at the call. getwd goes through getcwd with a 512-byte limit;
// the block getcwd allocates for a null buffer is the program's to free; sbrk never lowers the
// break; _exit ends the process at once, without the interpreter's shut-down or flushing.
// Paths and buffers are checked against owned memory first (checked_arguments.h).
// Tested by tests/programs/library/unistd.c and unistd_exit.c.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include "library/checked_arguments.h"
#include "library/constants.h"
#include "library/headers.h"
#include "library/host_call.h"
#include "library/owned_results.h"

namespace {

int32_t NullValue = 0;

constexpr size_t GETWD_BUFFER_SIZE = 512;

// The path is taken into a host buffer and copied when it fits in the program's owned memory.
void WorkingDirectory(ParserCursor *cursor, ValueCell *result, ValueCell **args, int) {
    char path[GETWD_BUFFER_SIZE];
    if (getcwd(path, sizeof path) == nullptr)
        return ResultPointer(result, nullptr);
    size_t size = std::strlen(path) + 1;
    RequireOwned(cursor, ArgText(args[0]), size, true);
    std::memcpy(ArgText(args[0]), path, size);
    ResultPointer(result, ArgText(args[0]));
}

// sbrk(increment): the program may read the break and move it up, never down, since the host
// heap below it holds the interpreter's own memory; a decrease is refused as an impossible
// request is.
void *MoveBreak(intptr_t increment) {
    if (increment < 0) {
        errno = ENOMEM;
        return reinterpret_cast<void *>(-1);
    }
    return sbrk(increment);
}

// getcwd(buffer, size): with a null buffer the host allocates the path's block, which becomes
// one of the program's malloc blocks (its size, or the path's bytes when size is 0).
void CurrentDirectory(ParserCursor *cursor, ValueCell *result, ValueCell **args, int argCount) {
    ForwardToHost<getcwd>(cursor, result, args, argCount);
    auto *path = static_cast<char *>(ArgPointer(result));
    if (path != nullptr && ArgPointer(args[0]) == nullptr) {
        size_t size = ArgUnsigned(args[1]);
        RegisterHeapBlock(reinterpret_cast<uintptr_t>(path), size != 0 ? size : std::strlen(path) + 1);
    }
}

}  // namespace

void UnistdSetup() {
    DefineNullIfAbsent(&NullValue);
    VarDefineOver(nullptr, "optarg", CharPointerType, &optarg, true);
    VarDefineOver(nullptr, "optind", &IntType, &optind, true);
    VarDefineOver(nullptr, "opterr", &IntType, &opterr, true);
    VarDefineOver(nullptr, "optopt", &IntType, &optopt, true);
}

const LibraryEntry UnistdFunctions[] = {
    {CheckedCall<ForwardToHost<access>, Text<0>>, "int access(char *, int);"},
    {ForwardToHost<alarm>, "unsigned int alarm(unsigned int);"},
    {CheckedCall<ForwardToHost<chdir>, Text<0>>, "int chdir(char *);"},
    {CheckedCall<ForwardToHost<chown>, Text<0>>, "int chown(char *, uid_t, gid_t);"},
    {ForwardToHost<close>, "int close(int);"},
    {CheckedCall<HostStringResult<ForwardToHost<ctermid>>, OwnedOrNull<0, L_ctermid, true>>, "char *ctermid(char *);"},
    {ForwardToHost<dup>, "int dup(int);"},
    {ForwardToHost<dup2>, "int dup2(int, int);"},
    {ForwardToHost<_exit>, "void _exit(int);"},
    {ForwardToHost<fpathconf>, "long fpathconf(int, int);"},
    {ForwardToHost<fsync>, "int fsync(int);"},
    {ForwardToHost<ftruncate>, "int ftruncate(int, off_t);"},
    {CheckedCall<CurrentDirectory, WritableOrNull<0, 1>>, "char *getcwd(char *, size_t);"},
    {ForwardToHost<getdtablesize>, "int getdtablesize(void);"},
    {ForwardToHost<getegid>, "gid_t getegid(void);"},
    {ForwardToHost<geteuid>, "uid_t geteuid(void);"},
    {ForwardToHost<getgid>, "gid_t getgid(void);"},
    {HostStringResult<ForwardToHost<getlogin>>, "char *getlogin(void);"},
    {ForwardToHost<getpagesize>, "int getpagesize(void);"},
    {CheckedCall<HostStringResult<ForwardToHost<getpass>>, Text<0>>, "char *getpass(char *);"},
    {ForwardToHost<getpgrp>, "pid_t getpgrp(void);"},
    {ForwardToHost<getpid>, "pid_t getpid(void);"},
    {ForwardToHost<getppid>, "pid_t getppid(void);"},
    {ForwardToHost<getuid>, "uid_t getuid(void);"},
    {WorkingDirectory, "char *getwd(char *);"},
    {ForwardToHost<isatty>, "int isatty(int);"},
    {CheckedCall<ForwardToHost<link>, Text<0>, Text<1>>, "int link(char *, char *);"},
    {ForwardToHost<lseek>, "off_t lseek(int, off_t, int);"},
    {ForwardToHost<nice>, "int nice(int);"},
    {CheckedCall<ForwardToHost<pathconf>, Text<0>>, "long pathconf(char *, int);"},
    {ForwardToHost<pause>, "int pause(void);"},
    {CheckedCall<ForwardToHost<read>, Writable<1, 2>>, "ssize_t read(int, void *, size_t);"},
    {CheckedCall<ForwardToHost<rmdir>, Text<0>>, "int rmdir(char *);"},
    {ForwardToHost<MoveBreak>, "void *sbrk(intptr_t);"},
    {ForwardToHost<setgid>, "int setgid(gid_t);"},
    {ForwardToHost<setpgid>, "int setpgid(pid_t, pid_t);"},
    {ForwardToHost<setsid>, "pid_t setsid(void);"},
    {ForwardToHost<setuid>, "int setuid(uid_t);"},
    {ForwardToHost<sleep>, "unsigned int sleep(unsigned int);"},
    {CheckedCall<ForwardToHost<symlink>, Text<0>, Text<1>>, "int symlink(char *, char *);"},
    {ForwardToHost<sync>, "void sync(void);"},
    {ForwardToHost<sysconf>, "long sysconf(int);"},
    {ForwardToHost<tcgetpgrp>, "pid_t tcgetpgrp(int);"},
    {ForwardToHost<tcsetpgrp>, "int tcsetpgrp(int, pid_t);"},
    {CheckedCall<ForwardToHost<truncate>, Text<0>>, "int truncate(char *, off_t);"},
    {HostStringResult<ForwardToHost<ttyname>>, "char *ttyname(int);"},
    {CheckedCall<ForwardToHost<unlink>, Text<0>>, "int unlink(char *);"},
    {ForwardToHost<usleep>, "int usleep(useconds_t);"},
    {CheckedCall<ForwardToHost<write>, Readable<1, 2>>, "ssize_t write(int, void *, size_t);"},
    {nullptr, nullptr},
};
