# tokens: splits a generated text into numbers, words and punctuation with the
# str character tests, converts numbers with int() (same algorithm and output as tokens.c).
REPS = 1400
LINES = 60

keywords = ["let", "if", "then", "else", "end"]
kinds = [0] * 4


def keyword(word):
    for k in range(5):
        if word == keywords[k]:
            return k + 1
    return 0


def take(text, p, digits):
    start = p
    n = len(text)
    while p < n and (text[p].isdigit() if digits else text[p].isalnum()):
        p += 1
    return p, text[start:p]


def scan(text):
    s = 0
    p = 0
    n = len(text)
    while p < n:
        c = text[p]
        if c.isspace():
            p += 1
        elif c.isdigit():
            p, token = take(text, p, 1)
            s = (s + int(token)) % 1000003
            kinds[0] += 1
        elif c.isalpha():
            p, token = take(text, p, 0)
            k = keyword(token)
            if k > 0:
                kinds[1] += 1
            else:
                kinds[2] += 1
            s = (k * 17 + len(token) + s) % 1000003
        else:
            kinds[3] += 1
            s = (s * 3 + ord(c)) % 1000003
            p += 1
    return s


def main():
    lines = []
    for i in range(LINES):
        if i % 3 == 0:
            lines.append("let v%d = %d + w%d * (%d - x);\n" % (i, i * 37 % 1000, i % 7, i + 12))
        elif i % 3 == 1:
            lines.append("if v%d then  y = %d; else z = q%d end\n" % (i % 11, i * 101 % 9973, i))
        else:
            lines.append("\tcall f%d(%d, %d, alpha, beta)\n" % (i, i * i, 500 - i))
    text = "".join(lines)
    s = 0
    for rep in range(REPS):
        s = (s + scan(text) + rep) % 1000003
    print("tokens: reps=%d length=%d numbers=%d keywords=%d words=%d marks=%d checksum=%d"
          % (REPS, len(text), kinds[0], kinds[1], kinds[2], kinds[3], s))


main()
