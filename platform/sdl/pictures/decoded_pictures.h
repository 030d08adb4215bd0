// Pictures decoded before the game asks for them: a page decodes the title's with the
// browser's own decoder while it waits on the network (browser_decoded_pictures.cpp); a
// desktop decodes nothing ahead (desktop_decoded_pictures.cpp).
#pragma once

#include <SDL.h>

#include <string>

// The picture of the file at `utf8Path`, four bytes a pixel with red first
// (SDL_PIXELFORMAT_ABGR8888), where it was decoded ahead; null where it was not, and the
// caller decodes the file.
SDL_Surface* TakeDecodedPicture(const std::string& utf8Path);
