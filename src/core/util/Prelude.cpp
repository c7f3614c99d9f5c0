#include "core/util/Prelude.h"
