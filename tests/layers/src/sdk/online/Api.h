#pragma once

#include "sdk/core/Save.h"
