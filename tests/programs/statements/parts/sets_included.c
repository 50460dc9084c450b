/* Sets a global that the including text must have declared before. */
included = 42;
