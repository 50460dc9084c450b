/* struct tm is opaque: naming a member of it is an error. */
#include <time.h>

int main() {
    struct tm broken;
    int year;
    year = broken.tm_year;
    return year;
}
