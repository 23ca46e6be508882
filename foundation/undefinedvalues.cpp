#include "undefinedvalues.h"
