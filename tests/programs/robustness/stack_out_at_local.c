// The interpreter stack runs out as a call defines a local: the report has its place.
int f(int n){int a; int b; return f(n+1);}
int main(){return f(0);}
