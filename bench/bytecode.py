# bytecode: a small stack machine whose program is a string, dispatched with an
# if/elif chain on characters (same algorithm and output as bytecode.c).
REPS = 140
LIMIT = 2000

code = "Lc Sa 0 Sb La [ Lb La La * 7 % + Sb La 3 % 0 = [ Lb 5 + Sb 0 ] La 1 - Sa La ] Lb Sd"
match = [0] * len(code)
stack = [0] * 32
variables = [0] * 4


def load():
    opened = []
    for pc, c in enumerate(code):
        if c == "[":
            opened.append(pc)
        elif c == "]":
            o = opened.pop()
            match[pc] = o
            match[o] = pc


def run():
    pc = 0; sp = 0; steps = 0
    n = len(code)
    while pc < n:
        op = code[pc]
        pc += 1
        steps += 1
        if op == " ":
            pass
        elif op == "L":
            stack[sp] = variables[ord(code[pc]) - 97]; sp += 1; pc += 1
        elif op == "S":
            sp -= 1; variables[ord(code[pc]) - 97] = stack[sp]; pc += 1
        elif op == "+":
            sp -= 1; stack[sp - 1] = stack[sp - 1] + stack[sp]
        elif op == "-":
            sp -= 1; stack[sp - 1] = stack[sp - 1] - stack[sp]
        elif op == "*":
            sp -= 1; stack[sp - 1] = stack[sp - 1] * stack[sp]
        elif op == "%":
            sp -= 1; stack[sp - 1] = stack[sp - 1] % stack[sp]
        elif op == "=":
            sp -= 1; stack[sp - 1] = 1 if stack[sp - 1] == stack[sp] else 0
        elif op == "[":
            sp -= 1
            if stack[sp] == 0:
                pc = match[pc - 1] + 1
        elif op == "]":
            pc = match[pc - 1]
        else:
            stack[sp] = ord(op) - 48; sp += 1
    return steps


def main():
    load()
    steps = 0
    s = 0
    for rep in range(REPS):
        variables[2] = LIMIT + rep
        steps += run()
        s = (s + variables[3]) % 1000003
    print("bytecode: reps=%d steps=%d checksum=%d" % (REPS, steps, s))


main()
