#pragma once

#include "sdk/online/Api.h"
