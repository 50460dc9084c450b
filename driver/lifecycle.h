// Start-up and shut-down of every subsystem in their fixed order, the command line, and the
// call of the interpreted main(). Tested by the program tests under tests/programs/driver.
#pragma once

constexpr int DEFAULT_POOL_SIZE = 131072;

// False when the host cannot supply the stack (reported; nothing is left to tear down).
bool InterpreterStartup(int poolSize);
void InterpreterShutdown();
void RunMainFunction(int argc, char **argv);
// The whole program: returns the process exit status.
int TarvoMain(int argc, char **argv);
