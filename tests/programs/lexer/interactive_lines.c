// An interactive session; the typed lines are interactive_lines.stdin.
