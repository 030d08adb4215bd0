// SDL streams over asset files, for the libraries that read a file as they go (FreeType
// reads a font's tables as glyphs are drawn) rather than whole.
#pragma once

#include <SDL.h>

#include <string>

// A read-only stream over the file, opened and checked as every asset is (a regular file,
// opened without waiting on it) and read through the handle the checks were made on.
// Null with the reason when it cannot be; SDL_RWclose closes the file.
SDL_RWops* OpenAssetStream(const std::string& utf8Path, std::string& reason);
