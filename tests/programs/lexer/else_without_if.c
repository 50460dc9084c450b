/* A complete program followed by an #else with no #if. */
int main() {
    return 0;
}
#else
