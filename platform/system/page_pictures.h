// Pictures the page has decoded already, off the game's thread, with the browser's own
// decoder (platform/web/page/decoded_pictures.js). Only a page decodes ahead
// (platform/web/page_pictures.cpp): the browser's picture loading, which CMake picks for the
// browser alone, is all that calls it.
#pragma once

// Whether the page holds the picture of the file at `utf8Path` decoded, and its size.
bool PageHasDecodedPicture(const char* utf8Path, int& width, int& height);

// Moves its pixels, four bytes each, red first, row after row with no gap, into `rgba`, which
// has room for them; the page then forgets the picture.
void TakeDecodedPictureFromPage(const char* utf8Path, void* rgba);
