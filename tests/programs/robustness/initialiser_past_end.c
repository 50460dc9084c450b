// An initialiser that stores one past the end of the array being declared (found by the
// fuzzer).
int values[5] = values[5] = 1;

int main() {
    return values[0];
}
