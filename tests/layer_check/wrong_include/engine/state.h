#pragma once
// A fixture for the layer check: the engine must not see a screen.
#include "mainpage/panel.h"
