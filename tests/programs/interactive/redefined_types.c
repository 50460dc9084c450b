/* A terminal session (redefined_types.stdin): a function whose declarations read a typedef name,
   called, then called again after the name is deleted and defined again as another type, and
   after the function itself is deleted and defined again. */
