// The choices the game makes before the layer starts, kept until InitializePlatform takes
// them.
#include "platform/start_settings.h"

#include "platform/sdl/start_settings_internal.h"

namespace {

StartSettings chosen;

}  // namespace

int SetStartingFullscreen(int fullscreen) {
    chosen.fullscreen = fullscreen < 0 ? -1 : fullscreen != 0 ? 1 : 0;
    return 0;
}

void ChooseStartingLanguage(const std::string& language) {
    chosen.language = language;
}

void ChooseStartingNarration(int narration) {
    chosen.narration = narration;
}

StartSettings ChosenStartSettings() {
    return chosen;
}
