// Between the title and the night where the night's files come after the title's (a page
// on a slow network): the stars, and a line with how much has come, until all of it has.
// Where they are all here already the night follows the title at once, and this screen is
// never built.
#pragma once

#include "common/scene.h"
#include "screens/star_effect.h"

// "The night is still on its way… 62 %", centred on the screen.
inline constexpr const char* kNightOnItsWayFormat = "夜はまだ届いていません… %d %%";

class WaitingForNight : public Scene {
public:
    WaitingForNight();

    // Non-zero once every file of the night is here.
    int Update() override;
    void Draw() override;

private:
    StarEffect starEffect;
    int percentArrived;
};
