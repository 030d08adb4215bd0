/*
 * Defines the one affection level that updating, drawing and conversations all share.
 */
#include "game/affection_level.h"

#include "common/night_rules.h"

int AffectionLevel = kStartingAffection;
