// The runner lives in engine/app now; this keeps the older include building.
#pragma once

#include "../app/runner.h"
