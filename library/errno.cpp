// "errno.h": the error-number constants with the host C library's values, and errno itself over
// the host's own storage, so the program sees what host calls set and may reset it. No
// functions. Tested by tests/programs/library/errno.c and errno_constant.c.
#include <cerrno>
#include "library/constants.h"
#include "library/headers.h"

namespace {

IntConstant ErrorNumbers[] = {
    {"EACCES", EACCES}, {"EAGAIN", EAGAIN}, {"EBADF", EBADF}, {"EBUSY", EBUSY},
    {"ECHILD", ECHILD}, {"EDEADLK", EDEADLK}, {"EDOM", EDOM}, {"EEXIST", EEXIST},
    {"EFAULT", EFAULT}, {"EFBIG", EFBIG}, {"EINTR", EINTR}, {"EINVAL", EINVAL},
    {"EIO", EIO}, {"EISDIR", EISDIR}, {"EMFILE", EMFILE}, {"EMLINK", EMLINK},
    {"ENAMETOOLONG", ENAMETOOLONG}, {"ENFILE", ENFILE}, {"ENODEV", ENODEV}, {"ENOENT", ENOENT},
    {"ENOEXEC", ENOEXEC}, {"ENOLCK", ENOLCK}, {"ENOMEM", ENOMEM}, {"ENOSPC", ENOSPC},
    {"ENOSYS", ENOSYS}, {"ENOTDIR", ENOTDIR}, {"ENOTEMPTY", ENOTEMPTY}, {"ENOTTY", ENOTTY},
    {"ENXIO", ENXIO}, {"EPERM", EPERM}, {"EPIPE", EPIPE}, {"ERANGE", ERANGE},
    {"EROFS", EROFS}, {"ESPIPE", ESPIPE}, {"ESRCH", ESRCH}, {"EXDEV", EXDEV},
};
static_assert(sizeof ErrorNumbers / sizeof ErrorNumbers[0] == 36);

}  // namespace

void ErrnoSetup() {
    DefineConstants(ErrorNumbers, &IntType);
    VarDefineOver(nullptr, "errno", &IntType, &errno, true);
}
