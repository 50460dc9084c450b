// The program entry of both binaries.
#include "driver/lifecycle.h"

int main(int argc, char **argv) { return TarvoMain(argc, argv); }
