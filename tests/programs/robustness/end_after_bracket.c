/* Found by fuzzing: the source ends right after the "[" of an array size. */
int values[