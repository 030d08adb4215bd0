#include "shell/scene_cycle.h"

#include <typeinfo>

#include "game/scene_game.h"
#include "platform/night_files.h"
#include "platform/night_mark.h"
#include "screens/result.h"
#include "screens/title.h"
#include "screens/waiting_for_night.h"

namespace {

template <typename NextScene>
std::unique_ptr<Scene> Build() {
    return std::make_unique<NextScene>();
}

}  // namespace

std::unique_ptr<Scene> ReplaceFinishedScene(std::unique_ptr<Scene> finished) {
    // The exact class decides, not a common base: a scene derived from Title later on
    // must not silently inherit Title's successor.
    const Scene& finishedScene = *finished;
    const std::type_info& finishedType = typeid(finishedScene);
    std::unique_ptr<Scene> (*buildNext)() = nullptr;
    if (finishedType == typeid(Title)) {
        // A page may still be fetching the night's files: the night waits for them.
        buildNext = NightFilesArrivedPercent() >= 100 ? Build<Scene_Game> : Build<WaitingForNight>;
    } else if (finishedType == typeid(WaitingForNight)) {
        buildNext = Build<Scene_Game>;
    } else if (finishedType == typeid(Scene_Game)) {
        buildNext = Build<Result>;
    } else if (finishedType == typeid(Result)) {
        buildNext = Build<Title>;
    }
    if (buildNext == nullptr) {
        return finished;
    }
    finished.reset();
    std::unique_ptr<Scene> next = buildNext();
    MarkNightUnderWay(buildNext == Build<Scene_Game> ? 1 : 0);
    return next;
}
