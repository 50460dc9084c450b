/* mandel: Mandelbrot escape counts on a grid in doubles, with the point's iteration
   in a function and a double helper called inside expressions. Needs doubles. */
#include <stdio.h>
#define REPS 25
#define WIDTH 120
#define HEIGHT 60
#define LIMIT 200

double scale(int k, int n, double lo, double hi)
{
    return lo + (hi - lo) * k / n;
}

int escape(double cr, double ci)
{
    double zr, zi, t;
    int n;
    zr = 0.0;
    zi = 0.0;
    for (n = 0; n < LIMIT; n++) {
        t = zr * zr - zi * zi + cr;
        zi = 2.0 * zr * zi + ci;
        zr = t;
        if (zr * zr + zi * zi > 4.0)
            return n;
    }
    return LIMIT;
}

int main()
{
    int rep, x, y, n, inside, sum;
    double ci, shift;
    sum = 0;
    inside = 0;
    for (rep = 0; rep < REPS; rep++) {
        shift = rep * 0.01;
        for (y = 0; y < HEIGHT; y++) {
            ci = scale(y, HEIGHT, -1.2, 1.2);
            for (x = 0; x < WIDTH; x++) {
                n = escape(scale(x, WIDTH, -2.1, 0.9) + shift, ci);
                if (n == LIMIT)
                    inside++;
                else if (n > 20)
                    sum = (sum + n * 3) % 1000003;
                else
                    sum = (n + sum) % 1000003;
            }
        }
    }
    printf("mandel: reps=%d inside=%d checksum=%d\n", REPS, inside, sum);
    return 0;
}
