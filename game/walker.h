// One walking character of the night. Single precision throughout: the step lengths the
// player sees (a left step from 345 ends at 341.99982) come from float rounding.
#pragma once

struct Walker {
    float x;
    float y;
    float velocityX;
    float radius;
};
