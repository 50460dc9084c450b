/* Declares main as an int variable, not as a function. */
int main;
