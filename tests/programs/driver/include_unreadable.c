// An include that cannot be read is reported at the #include line of the file that names it.
#include "parts/includes_missing.h"
int main() { return 0; }
