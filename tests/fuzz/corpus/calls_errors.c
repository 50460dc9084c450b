/* The reports of calls, typed at the interactive prompt (errors.stdin): each error returns to
   the prompt. */
