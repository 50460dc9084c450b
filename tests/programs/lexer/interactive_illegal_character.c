// An interactive session; the typed lines are interactive_illegal_character.stdin.
