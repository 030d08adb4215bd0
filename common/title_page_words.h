// The words painted into the title picture and the two instruction pages, as the pictures
// show them from top to bottom: the asset generator paints them, narration says them. Only
// the literals live here, so that each is compiled as its reader needs it (see
// asset_paths.h); each language's words are the "title pages" entries of its catalog.
#pragma once

// The title picture.
inline constexpr const char* kGameName = "星見の夜";
inline constexpr const char* kGameSubtitle = "日の出まで、あと二分";
// The prompt at the foot of the title picture and of the second instruction page.
inline constexpr const char* kStartPrompt = "Enterキーでスタート";

// The first instruction page: the story, and the moods the night shows.
inline constexpr const char* kStoryHeading = "ものがたり";
inline constexpr int kStoryLineCount = 6;
// The last line names, at its %s, the mood that wins her, as the night shows it.
inline constexpr const char* kStoryLines[kStoryLineCount] = {
    "町のあかりをはなれて、ふたりで星を見に来た夜。",
    "日の出まで、あと二分。",
    "日がのぼる前に、彼女のところまで歩いていこう。",
    "夜のあいだに六回、ふたりの会話があります。",
    "彼女の気持ちは、画面の右下のことばでわかります。",
    "会えたときに「%s」以上なら……？",
};
inline constexpr const char* kMoodsHeading = "彼女の気持ち";
inline constexpr const char* kNextPagePrompt = "Enterキーで次へ";

// The second instruction page: the keys, then two hints.
inline constexpr const char* kControlsHeading = "あそびかた";
struct KeyRow {
    // The key caps as painted; the caps beyond keyCount are empty.
    const char* keys[4];
    int keyCount;
    const char* meaning;
    // The keys as narration says them, with the meaning at the %s: words only ever said.
    const char* said;
};
inline constexpr int kKeyRowCount = 4;
inline constexpr KeyRow kKeyRows[kKeyRowCount] = {
    {{"←", "→"}, 2, "歩く", "左右の矢印キー：%s"},
    {{"↑", "↓", "←", "→"}, 4, "返事をえらぶ（会話のとき）", "上下左右の矢印キー：%s"},
    {{"Enter"}, 1, "決定・次のページへ", "Enterキー：%s"},
    {{"Esc"}, 1, "ゲームをやめる", "Escキー：%s"},
};
inline constexpr int kHintCount = 2;
inline constexpr const char* kHints[kHintCount] = {
    "ヒント：彼女からはなれて歩くと、がっかりされます。",
    "ヒント：遠くへ行きすぎると、夜はそこでおしまい。",
};
