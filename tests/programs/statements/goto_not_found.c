/* A label before its goto is never found. */
int loopBack() {
again:
    goto again;
}

int main() {
    return loopBack();
}
