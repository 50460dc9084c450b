/* Tries to assign to an enum constant, which must be refused. */
enum state { IDLE, BUSY };

int main() {
    BUSY = 3;
    return 0;
}
