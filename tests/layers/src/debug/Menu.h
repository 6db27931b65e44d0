#pragma once

#include "framework/Boot.h"
#include "home/Room.h"
