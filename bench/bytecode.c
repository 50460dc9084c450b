/* bytecode: a small stack machine whose program is a char string, dispatched
   with a switch on character-literal cases; loops are bracket pairs matched
   once before running. */
#include <stdio.h>
#include <string.h>
/* Runs the program in the string once per repetition, each time with a larger starting value in c,
   and folds the result left in d into a checksum. load must come first, because run takes its jump
   targets from match. Variables keep their values in vars between runs, while the operand stack
   starts empty each time. */
#define REPS 140
#define LIMIT 2000

char code[100];
int match[100];
int stack[32];
int vars[4];

/* a = c; b = 0; while (a) { b = b + a * a % 7; if (a % 3 == 0) b = b + 5; a = a - 1; } d = b */
void load()
{
    int open[16];
    int depth, pc;
    strcpy(code, "Lc Sa 0 Sb La [ Lb La La * 7 % + Sb La 3 % 0 = [ Lb 5 + Sb 0 ] La 1 - Sa La ] Lb Sd");
    depth = 0;
    for (pc = 0; code[pc] != 0; pc++) {
        if (code[pc] == '[') {
            open[depth] = pc;
            depth++;
        } else if (code[pc] == ']') {
            /* The innermost open bracket closes first, so the entry popped here is the partner,
               and the pair is recorded in both directions. */
            depth--;
            match[pc] = open[depth];
            match[open[depth]] = pc;
        }
    }
}

int run()
{
    int pc, sp, steps;
    char op;
    pc = 0;
    sp = 0;
    steps = 0;
    while (code[pc] != 0) {
        op = code[pc];
        pc++;
        /* Spaces count as steps, but the variable letter after L or S does not, since its case
           skips it. */
        steps++;
        switch (op) {
        case ' ':
            break;
        case 'L':
            stack[sp] = vars[code[pc] - 'a'];
            sp++;
            pc++;
            break;
        case 'S':
            sp--;
            vars[code[pc] - 'a'] = stack[sp];
            pc++;
            break;
        case '+':
            sp--;
            stack[sp - 1] = stack[sp - 1] + stack[sp];
            break;
        case '-':
            sp--;
            stack[sp - 1] = stack[sp - 1] - stack[sp];
            break;
        case '*':
            sp--;
            stack[sp - 1] = stack[sp - 1] * stack[sp];
            break;
        case '%':
            sp--;
            stack[sp - 1] = stack[sp - 1] % stack[sp];
            break;
        case '=':
            sp--;
            stack[sp - 1] = stack[sp - 1] == stack[sp];
            break;
        case '[':
            sp--;
            if (stack[sp] == 0)
                pc = match[pc - 1] + 1;
            break;
        case ']':
            /* Jumping to the opening bracket itself makes it pop a fresh condition, so a body must
               leave one on the stack: the outer loop ends with La, while the inner block pushes 0
               and so runs at most once. */
            pc = match[pc - 1];
            break;
        default:
            stack[sp] = op - '0';
            sp++;
        }
    }
    return steps;
}

int main()
{
    int rep, steps, sum;
    load();
    steps = 0;
    sum = 0;
    for (rep = 0; rep < REPS; rep++) {
        vars[2] = LIMIT + rep;
        steps = steps + run();
        sum = (sum + vars[3]) % 1000003;
    }
    printf("bytecode: reps=%d steps=%d checksum=%d\n", REPS, steps, sum);
    return 0;
}
