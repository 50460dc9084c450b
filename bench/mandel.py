# mandel: Mandelbrot escape counts on a grid in floats
# (same algorithm and output as mandel.c).
REPS = 25
WIDTH = 120
HEIGHT = 60
LIMIT = 200


def scale(k, n, lo, hi):
    return lo + (hi - lo) * k / n


def escape(cr, ci):
    zr = 0.0
    zi = 0.0
    for n in range(LIMIT):
        t = zr * zr - zi * zi + cr
        zi = 2.0 * zr * zi + ci
        zr = t
        if zr * zr + zi * zi > 4.0:
            return n
    return LIMIT


def main():
    s = 0
    inside = 0
    for rep in range(REPS):
        shift = rep * 0.01
        for y in range(HEIGHT):
            ci = scale(y, HEIGHT, -1.2, 1.2)
            for x in range(WIDTH):
                n = escape(scale(x, WIDTH, -2.1, 0.9) + shift, ci)
                if n == LIMIT:
                    inside += 1
                elif n > 20:
                    s = (s + n * 3) % 1000003
                else:
                    s = (n + s) % 1000003
    print("mandel: reps=%d inside=%d checksum=%d" % (REPS, inside, s))


main()
