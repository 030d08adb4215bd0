// What the window's lifecycle and events ask of the audio.
#pragma once

void OpenAudio();
void CloseAudio();
bool AudioIsOpen();
void PauseAllAudio();
void ResumeAllAudio();
void FreeSilentReleasedClips();
// Decodes the next slice of every Ogg clip not yet whole; once per frame.
void ContinueSoundDecoding();
void ReleaseAllSoundClips();
void ReleaseAllMusicTracks();
// Lowers the music while narration speaks, or brings it back (music_under_speech.cpp).
void LowerMusic(bool lower);
// The volume a clip's channel plays at: a loop is music, lowered with it.
int ClipVolume(bool looping);
