// Whether the system says that a screen reader is running, so that narration starts on for
// those who need it.
#pragma once

// May wait a moment for an answer (a message bus): ask it off the frame's thread. False
// where the system has no way to say.
bool ScreenReaderRunning();
