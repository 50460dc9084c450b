#if 0
#if MISSING
#endif
#endif
