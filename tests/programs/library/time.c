/* time.h: time and ctime on the current time, gmtime/asctime/strftime on fixed times, and the
   round trips through localtime and mktime both on the host's record and on a 44-byte
   struct tm of the program, whose first nine ints are the fields in standard order. */
#include <stdio.h>
#include <string.h>
#include <time.h>

int main() {
    int now;
    int stored;
    int t;
    struct tm copy;
    struct tm *record;
    int *fields;
    int weekday;
    char text[64];
    char again[64];
    char *line;

    now = time(&stored);
    printf("time yields what it stores: %d, time(0) agrees: %d\n", now == stored, time(0) - now < 5);
    line = ctime(&now);
    printf("ctime ends in a newline: %d\n", line[strlen(line) - 1] == '\n');

    t = 0;
    printf("asctime(gmtime(0)): %s", asctime(gmtime(&t)));
    t = 1000000000;
    record = gmtime(&t);
    printf("strftime length %d", strftime(text, 64, "%Y-%m-%d %H:%M:%S %j %a", record));
    printf(": %s\n", text);
    printf("strftime too small: %d\n", strftime(text, 5, "%Y-%m-%d", record));

    copy = *record;
    strftime(again, 64, "%Y-%m-%d %H:%M:%S %j %a", &copy);
    printf("program copy: %s, asctime %s", again, asctime(&copy));

    printf("mktime(localtime(t)) on the host record == t: %d\n", mktime(localtime(&t)) == t);
    copy = *localtime(&t);
    printf("mktime on the program's copy == t: %d\n", mktime(&copy) == t);
    fields = (int *)&copy;
    weekday = fields[6];
    fields[3] = fields[3] + 1;
    fields[6] = 99;
    printf("a day later: %d", mktime(&copy) - t);
    printf(", weekday recomputed: %d\n", fields[6] == (weekday + 1) % 7);

    printf("sizeof(struct tm) %d, sizeof(time_t) %d, sizeof(clock_t) %d\n", sizeof(struct tm), sizeof(time_t),
           sizeof(clock_t));
    printf("clock is not negative: %d, CLK_TCK == CLOCKS_PER_SEC: %d\n", clock() >= 0, CLK_TCK == CLOCKS_PER_SEC);
    return 0;
}
