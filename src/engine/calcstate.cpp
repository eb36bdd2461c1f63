#include "engine/calcstate.h"

namespace vc {}  // namespace vc
