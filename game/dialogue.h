// What the two of them say in the night's six conversations.
#pragma once

#include "common/night_rules.h"

// Row 0 opens; rows 1 to 4 are the boy's four kinds of reply (sensible, silent, cool,
// foolish); rows 5 to 8 are the girl's response to each, in the same order.
constexpr int kRowsPerConversation = 9;

extern const char* const kDialogueScript[kConversationCount][kRowsPerConversation];

// The label of each kind of reply, by selectedReply: sensible, silent, cool, foolish.
extern const char* const replyLabels[4];
// His thought while he picks a reply, the same in every conversation.
extern const char* const kPanicLine;
