/* Streams that are not open, one case to a line of stream_refused.stdin, each reported on its
   own and never handed to the host: a stream closed twice, read after close (also once its
   memory may have gone to a malloc block), a standard stream moved by pointer arithmetic, a
   stream made from a number and one made through a union; then each kind of stream row on the
   closed stream (fprintf, fscanf, fflush, setvbuf, freopen, fread, ftell); last, stdout after
   the program has closed it, while the interpreter's own prompts and reports still appear. */
