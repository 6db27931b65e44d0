#pragma once

#include "match/Board.h"
