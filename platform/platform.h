// The seam between the game and whatever shows its window: the real SDL2 layer
// (platform/sdl) or the recording double the tests link (testing/recording). One header
// per concern; this one gathers them for code, and tools outside the project, that use
// the whole layer. Handles are ints; -1 marks a failed load.
#pragma once

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/night_files.h"
#include "platform/night_mark.h"
#include "platform/option_text.h"
#include "platform/pictures.h"
#include "platform/speech.h"
#include "platform/start_settings.h"
#include "platform/text.h"
#include "platform/window.h"
