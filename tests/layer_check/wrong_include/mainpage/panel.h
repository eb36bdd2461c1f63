#pragma once
// A fixture for the layer check: a screen must not see another screen.
#include "gear/picker.h"
