// The ending screen: the good or the bad ending, chosen once from the night's affection.
#pragma once

#include "common/scene.h"
#include "screens/star_effect.h"

class Result : public Scene {
public:
    Result();
    ~Result() override;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    int Update() override;
    void Draw() override;

private:
    int frameCount = 0;
    StarEffect starEffect;
    int goodEndingPicture;
    int badEndingPicture;
    int goodEndingMusic;
    int badEndingMusic;
    int messageFont;
    bool isGoodEnding;
};
