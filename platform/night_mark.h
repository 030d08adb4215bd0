// What the scene cycle tells the layer about the scene under way, for whatever shows the
// game to ask: a page in a browser, before anything of its own would throw a night away.
#pragma once

// Whether the scene under way is a night (1) or not (0), as the scenes change. A desktop
// window has nothing to ask, and keeps no record of it.
void MarkNightUnderWay(int underWay);
