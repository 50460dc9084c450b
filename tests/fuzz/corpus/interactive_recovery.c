/* After an error the loop goes on from where the failed statement began (recovery.stdin): an
   error inside a called function leaves no frame behind, an error inside a skipped part does
   not leave the prompt skipping, a top-level break stays in force, and a return at the top
   level is reported. */
