// Terminal line input for the interactive mode: when standard input and standard output are both
// a terminal, lines are read with line editing and a history of this run's lines (libedit).
// Only built with TARVO_HAVE_LIBEDIT; ReadInputLine (driver/platform.cpp) asks it first and reads
// plain lines otherwise. Tested by tests/terminal/edited_session.sh (under a pseudo-terminal).
#pragma once

#ifdef TARVO_HAVE_LIBEDIT

// True when standard input and standard output are terminals and the line editor could be set
// up; decided at the first call and kept for the run.
bool TerminalEditingActive();

// ReadInputLine on a terminal, with the same contract: the prompt (or none) is shown, then at
// most maxLength - 1 bytes of one line, its newline included when it fits, and a NUL go into
// buffer. An edited line longer than that is handed out in pieces over the following calls, each
// behind its prompt, as a piped line would be. Returns buffer, or null at the end of input.
char *ReadEditedLine(char *buffer, int maxLength, const char *prompt);

#endif
