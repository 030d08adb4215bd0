// Music tracks and sound clips. Every operation returns -1 on failure unless its line
// says otherwise; a handle of -1, or one that names nothing, is ignored by playing,
// stopping and releasing. File paths are Shift_JIS (CP932).
#pragma once

// Play types for PlayMusicTrack and PlaySoundClip.
constexpr int kPlayOnce = 1;
constexpr int kPlayLoop = 3;

// Opens an Ogg Vorbis track to be streamed; a music handle, or -1.
int LoadMusicTrack(const char* path);
// Stops whatever music plays, then plays this one: kPlayLoop loops, kPlayOnce once.
int PlayMusicTrack(int music, int playType);
// Stops this music if it is playing; harmless otherwise.
int StopMusicTrack(int music);
// Loads a WAV or Ogg Vorbis clip, ready to play from its beginning, with bufferCount
// channels of its own (a long Ogg finishes decoding over the next frames); a sound handle,
// or -1. unionHandle must be -1.
int LoadSoundClip(const char* path, int bufferCount, int unionHandle);
// Plays on the clip's next channel in turn; fromStart 1 restarts that channel.
int PlaySoundClip(int sound, int playType, int fromStart);
// Stops every channel of the clip.
int StopSoundClip(int sound);

// Stops and frees a music track.
int ReleaseMusicTrack(int music);
// Frees a sound clip once all of its channels are silent; the handle is dead at once.
int ReleaseSoundClip(int sound);
