/* A terminal session (else_if_chain.stdin): a function defined on one line with an else-if
   chain, called with each branch running, an interactive chain whose rest is passed, and an
   error after the chain reported at its column. */
