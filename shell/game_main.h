// Start-up, the frame loop and shut-down, apart from main so tests can run them.
#pragma once

// Runs the game until Escape or the window closes: 0, or -1 when the platform cannot start.
int RunGame();
