#include "engine/calcstate.h"
