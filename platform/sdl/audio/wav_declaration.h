// Reading what a WAV file's headers declare.
#pragma once

#include <string>

#include "platform/sdl/audio/declared_sound.h"

// The format of a RIFF WAVE file and the length its data chunk declares, which may be more
// than the file holds (SDL would allocate the declared size before finding it short).
// False with the reason when it is not one or lacks its fmt or data chunk.
bool ReadWavDeclaration(const std::string& bytes, DeclaredSound& sound, std::string& reason);
// Whether the bytes begin like a WAV file.
bool LooksLikeWav(const std::string& bytes);
