// How the girl feels, 1 (hopeless) to 6; outlives the night so the ending can read it.
#pragma once

extern int AffectionLevel;
