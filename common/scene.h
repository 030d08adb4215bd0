// One screen of the game: the frame loop owns exactly one and drives it every frame.
#pragma once

class Scene {
public:
    virtual ~Scene() = default;
    // Advances one frame; non-zero once the scene is finished and must be replaced.
    virtual int Update() = 0;
    // Draws the current frame; may also read keys and play sounds.
    virtual void Draw() = 0;
};
