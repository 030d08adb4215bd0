// A desktop reads its pictures from the disk as the game asks for them.
#include "platform/sdl/pictures/decoded_pictures.h"

SDL_Surface* TakeDecodedPicture(const std::string&) {
    return nullptr;
}
