#pragma once

#include "home/Room.h"
