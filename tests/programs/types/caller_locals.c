/* A called function sees the globals, not the locals of its caller. */
int peek() {
    return secret;
}

int main() {
    int secret;
    secret = 1;
    return peek();
}
