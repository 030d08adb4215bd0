// The opening screen: the title under the star effect, then two pages of instructions.
#pragma once

#include "common/scene.h"
#include "screens/star_effect.h"

// Enter is read as held, so after a page change the title waits this many updates before
// Enter turns the next page.
inline constexpr int kPageGuardFrames = 60;

class Title : public Scene {
public:
    Title();
    ~Title() override;
    Title(const Title&) = delete;
    Title& operator=(const Title&) = delete;

    int Update() override;
    void Draw() override;

private:
    int frameCount = 0;
    StarEffect starEffect;
    int titlePicture;
    int instructionPicture1;
    int instructionPicture2;
    int confirmSound;
    int titleMusic;
    int page = 0;
};
