/* Before any enum body, an enum reference is an error. */
int n;
enum mode m;
