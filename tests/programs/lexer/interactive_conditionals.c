// An interactive session; the typed lines are interactive_conditionals.stdin.
