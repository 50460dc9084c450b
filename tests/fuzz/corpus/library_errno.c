/* errno.h: errno over the host's own storage (set by a failing fopen, assignable) and every
   error constant with the host's value. */

int main() {
    FILE *missing;

    errno = 0;
    missing = fopen("no_such_file_for_errno_test.txt", "r");
    printf("fopen failed: %d, errno is ENOENT: %d\n", missing == NULL, errno == ENOENT);
    errno = 0;
    printf("after errno = 0: %d\n", errno);
    errno = ERANGE;
    printf("after errno = ERANGE: %d\n", errno == ERANGE);

    printf("%d %d %d %d %d %d %d %d %d\n", EACCES, EAGAIN, EBADF, EBUSY, ECHILD, EDEADLK, EDOM, EEXIST, EFAULT);
    printf("%d %d %d %d %d %d %d %d %d\n", EFBIG, EINTR, EINVAL, EIO, EISDIR, EMFILE, EMLINK, ENAMETOOLONG, ENFILE);
    printf("%d %d %d %d %d %d %d %d %d\n", ENODEV, ENOENT, ENOEXEC, ENOLCK, ENOMEM, ENOSPC, ENOSYS, ENOTDIR, ENOTEMPTY);
    printf("%d %d %d %d %d %d %d %d %d\n", ENOTTY, ENXIO, EPERM, EPIPE, ERANGE, EROFS, ESPIPE, ESRCH, EXDEV);
    return 0;
}
