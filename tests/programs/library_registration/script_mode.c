// Script mode includes every registered header, so nothing needs an #include.
test(strlen("four"));
test(isdigit('7') != 0);
test(EOF);
test(true);
printf("%s\n", TARVO_VERSION);
