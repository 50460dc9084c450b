/* Each text has its own cursor: the top-level break of this file leaves the rest of it parsed
   but not run, and does not reach the second file, which sees this file's definitions.
   The second file's top-level goto finds no label: the rest of that text is not run. */
int fromFirst = 1;
int addOne(int n) { return n + 1; }
break;
fromFirst = 5;
