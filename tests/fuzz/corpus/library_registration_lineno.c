// lineno() gives the line of the call, also in a function body read again by a loop.

int where() {
    return lineno();
}

int main() {
    int i;
    test(lineno());
    for (i = 0; i < 2; i++)
        test(lineno()
             + 100 * i);
    test(where());
    return 0;
}
