/* delete removes a global name at once; a function may delete itself while it runs. */

int gone = 5;
delete gone;
int gone = 6;

void selfDeleting() {
    delete selfDeleting;
    printf("the body runs on after its delete\n");
}

int main() {
    printf("gone = %d\n", gone);
    selfDeleting();
    return 0;
}
