/* Inside braces a token that begins no statement ends the block. */
int main() {
    5;
    return 0;
}
