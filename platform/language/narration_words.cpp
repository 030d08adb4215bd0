/*
 * Defines the narration on and off texts; the header's extern gives these const pointers external
 * linkage.
 */
#include "platform/language/narration_words.h"

const char* const kNarrationOnWords = "ナレーション、オン";
const char* const kNarrationOffWords = "ナレーション、オフ";
