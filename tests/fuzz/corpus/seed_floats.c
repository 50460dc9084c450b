/* Mixes double, float and int arithmetic. */
double half(double x) { return x / 2.0; }
int main() {
    double d = 3.5e2;
    float f = 1.25;
    d = d * f - half(9) + 0.5 + 1e-3;
    /* The cast cuts 433.501 to 433. */
    int n = (int)d;
    d += n;
    d++;
    return d > 400.0 ? n : -n;
}
