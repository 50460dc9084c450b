/* unistd.h: process ids, the getopt variables, a file created in the test's own folder and
   worked on through its descriptor (negative offsets, truncation), checked with access and
   removed with unlink; the working directory through getcwd and getwd. The file name holds
   the process id, so both builds can run this test at the same time. */
#include <stdio.h>
#include <string.h>
#include <errno.h>
#include <unistd.h>

int main() {
    pid_t pid;
    FILE *file;
    int fd;
    int copy;
    char name[64];
    char linked[64];
    char directory[600];
    char again[600];
    char readBack[16];

    pid = getpid();
    printf("getpid: %d %d, sizeof(pid_t) %d, getppid: %d\n", pid > 0, pid == getpid(), sizeof(pid_t), getppid() > 0);
    printf("optarg NULL %d, optind %d, opterr %d, optopt %d\n", optarg == NULL, optind, opterr, optopt);
    optind = 3;
    optarg = "value";
    printf("assigned: optind %d, optarg %s\n", optind, optarg);

    sprintf(name, "unistd_%d.tmp", pid);
    sprintf(linked, "unistd_%d.link", pid);
    errno = 0;
    printf("access before: %d", access(name, 0));
    printf(", ENOENT %d\n", errno == ENOENT);
    file = fopen(name, "w+");
    fputs("0123456789", file);
    fflush(file);
    fd = fileno(file);
    printf("access after: %d\n", access(name, 0));
    printf("lseek to 0: %d, ", lseek(fd, 0, 0));
    printf("read: %d", read(fd, readBack, 4));
    readBack[4] = 0;
    printf(" [%s]\n", readBack);
    printf("lseek -3 from the end: %d\n", lseek(fd, -3, 2));
    printf("ftruncate: %d", ftruncate(fd, 5));
    printf(", end now: %d\n", lseek(fd, 0, 2));
    printf("write: %d", write(fd, "ab", 2));
    printf(", end now: %d\n", lseek(fd, 0, 1));
    fclose(file);
    printf("truncate: %d", truncate(name, 3));
    printf(", link: %d", link(name, linked));
    printf(", access to the link: %d\n", access(linked, 0));
    printf("unlink: %d", unlink(name));
    printf(" %d\n", unlink(linked));
    errno = 0;
    printf("access after unlink: %d", access(name, 0));
    printf(", ENOENT %d\n", errno == ENOENT);

    printf("getcwd: %d", getcwd(directory, 600) == &directory[0]);
    printf(", getwd: %d", getwd(again) == &again[0]);
    printf(", same: %d, in the test folder: %d\n", strcmp(directory, again) == 0,
           strcmp(&directory[strlen(directory) - 8], "/library") == 0);
    printf("chdir(\".\"): %d, rmdir of a missing folder: %d\n", chdir("."), rmdir("no_such_folder_here"));

    copy = dup(1);
    printf("dup: %d, close: %d", copy > 2, close(copy));
    errno = 0;
    printf(", close(-1): %d", close(-1));
    printf(" EBADF %d\n", errno == EBADF);
    printf("isatty(0): %d, getpagesize positive: %d, sleep(0): %d, usleep(0): %d\n", isatty(0), getpagesize() > 0,
           sleep(0), usleep(0));
    fflush(stdout);
    write(1, "straight to descriptor 1\n", 25);
    return 0;
}
