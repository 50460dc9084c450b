/* Sizes of the built-in types, of derived types and of struct and union layouts: members are
   placed at the next offset their alignment allows and the size is rounded to the largest
   alignment. Pointers take the host's 8 bytes, double is 4-aligned. */
#include <stdio.h>

struct three { char c; short h; int i; };
struct tail { int i; char c; };
union either { char c; int i; };
struct linked { char c; char *p; };
struct nested { char c; struct three inner; char e; };
struct chars { char c[3]; short s; };
struct flexible { int n; int data[]; };
struct node { struct node *next; int value; };

int main() {
    struct three t;
    struct nested n;
    struct three list[4];
    int matrix[2][3];
    char text[10];
    char c;
    int empty[];
    printf("char %d short %d int %d long %d unsigned %d\n", sizeof(char), sizeof(short), sizeof(int),
           sizeof(long), sizeof(unsigned));
    printf("char* %d int** %d void* %d\n", sizeof(char *), sizeof(int **), sizeof(void *));
    printf("variable char %d, char[10] %d, int[2][3] %d, row %d, int[] %d\n", sizeof(c), sizeof(text),
           sizeof(matrix), sizeof(matrix[1]), sizeof(empty));
    printf("three %d tail %d either %d linked %d nested %d chars %d flexible %d node %d\n",
           sizeof(struct three), sizeof(struct tail), sizeof(union either), sizeof(struct linked),
           sizeof(struct nested), sizeof(struct chars), sizeof(struct flexible), sizeof(struct node));
    printf("array of structs %d\n", sizeof(list));
    printf("offsets h %d i %d inner %d e %d\n", (char *)&t.h - (char *)&t, (char *)&t.i - (char *)&t,
           (char *)&n.inner - (char *)&n, (char *)&n.e - (char *)&n);
    return 0;
}
