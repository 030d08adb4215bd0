#include "game/affection_level.h"

int AffectionLevel = 2;
