/* A terminal session (session.stdin): the banner, the two prompts, a statement over three
   lines, two statements on one line, an error that returns to the prompt, and exit(4), which
   does not end the loop but sets the final status. */
