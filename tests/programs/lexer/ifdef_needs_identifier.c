#ifdef "name"
#endif
