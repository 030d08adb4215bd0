// Ogg Vorbis sound clips decoded into the mixer's format a slice at a time: a night's
// music takes over 100 ms to decode whole, far longer than a frame.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

class OggClipDecoder;

struct OggClipDeleter {
    void operator()(OggClipDecoder* decoder) const;
};
// The part of a clip still to decode; null once it is whole.
using OggClipRest = std::unique_ptr<OggClipDecoder, OggClipDeleter>;

// Whether the bytes begin like an Ogg file.
bool LooksLikeOgg(const std::string& bytes);
// A chunk as long as the whole clip whose first second is decoded, so it can play from its
// beginning at once; rest decodes the remainder (DecodeMore). Null, with the reason, when the
// file is not a Vorbis stream or the mixer's sample format is not 16-bit, and then refused
// stays false: decoding it whole may still work. Refused is set when the clip itself cannot
// be held (it declares more than a clip may, or the memory ran out), which decoding it
// whole must not get round.
Mix_Chunk* StartOggClip(std::string bytes, OggClipRest& rest, bool& refused, std::string& reason);
// Decodes the next slice, staying at least a second ahead of the time since the clip was
// loaded; false once the clip is whole (and rest can go).
bool DecodeMore(OggClipDecoder& rest);
