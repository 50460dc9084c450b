/*
 * An @ stands between two operands, after a printf in main.
 */
#include <stdio.h>

int main() {
	printf("never printed\n");
	return 3 @ 4;
}
