/* Empty brackets give an array of no elements, so no list value fits. */
int n;
int a[] = {1, 2};
