/* The reports of declarations and definitions, typed at the interactive prompt (errors.stdin):
   each error returns to the prompt. */
