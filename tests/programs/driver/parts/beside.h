#include "neighbour.h"
#include "shadowed.h"
