// Ogg Vorbis sound clips decoded into the mixer's format a slice at a time: a night's
// music takes over 100 ms to decode whole, far longer than a frame. The game's thread
// decodes a slice each frame, and the mixer itself decodes as much as it plays, so a
// stalled game never lets playback overtake the decoding.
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
// Decodes the next slice on the game's thread; false once the clip is whole, and then rest
// can go once no channel decodes it (StopDecodingAsPlayed).
bool DecodeMore(OggClipDecoder& rest);
// Has the mixer decode as much of the clip as it plays on the channel. Call after each
// Mix_PlayChannel of a clip still decoding: a channel forgets this when it stops.
void DecodeAsPlayed(OggClipDecoder& rest, int channel);
// Undoes DecodeAsPlayed, if it was done, before the clip's rest is freed.
void StopDecodingAsPlayed(int channel);
// The most sound decoded in one step, in seconds, since the last call: a step on the game's
// thread is a frame's share of decoding.
double LongestDecodingStep();
