// Reading what an Ogg stream's headers declare.
#pragma once

#include <string>

#include "platform/sdl/audio/declared_sound.h"

// The format of an Ogg Vorbis or Opus stream, and its length: the granule position of the
// last page of each chained stream counts its samples. The pages must already have passed
// CheckOggStructure. False with the reason when no stream's format or length can be read.
bool ReadOggDeclaration(const std::string& bytes, DeclaredSound& sound, std::string& reason);
