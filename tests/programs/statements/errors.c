/* The reports of statements, typed at the interactive prompt (errors.stdin): each error
   returns to the prompt. */
