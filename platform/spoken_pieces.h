// The pieces of a line narration says, as the layer and the recording double both make
// them. Free of SDL and of the system.
#pragma once

#include <string>

enum class TextBytes { kUtf8, kCp932 };

// The text with its first `conversion` ("%s", "%d") replaced by the value, and each "%%" by
// a percent sign, as printf would: the game's formats are filled in here rather than handed
// to printf, as a catalog's are too.
std::string FilledIn(const std::string& text, const char* conversion, const std::string& value);

// Milliseconds that a voice at an ordinary rate takes to say this piece of a line, with the
// pause it leaves after it, for whatever cannot hear the voice itself: the recording double,
// and the layer where the speech service does not tell when a line ends. A Japanese letter
// (kana or kanji) takes about twice a Latin one.
int ExpectedPieceMilliseconds(const std::string& piece, TextBytes bytes);
