/* Top-level statements fill the globals and update g before main returns it. */
int g = 3;
char name[10];
int grid[3][4];
struct pair { int a; int b; } pairs[3];
void fill() {
    int r, c;
    for (r = 0; r < 3; r++)
        for (c = 0; c < 4; c++)
            grid[r][c] = r * c;
    pairs[2].b = grid[2][3];
}
name[1] = 97;
fill();
/* Needs fill() to have run: 3 + 6 + 97 = 106. */
g = g + pairs[2].b + name[1];
int main() { return g; }
