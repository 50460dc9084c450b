// Read in interactive mode from non_assignable.stdin: the streams and the constants of the
// headers can be read but not assigned, and each refused assignment is reported on its own.
