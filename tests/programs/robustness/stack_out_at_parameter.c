// The interpreter stack runs out as a call enters its parameter: the report has its place.
int f(int n){return f(n+1);}
int main(){return f(0);}
