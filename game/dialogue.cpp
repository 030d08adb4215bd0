#include "game/dialogue.h"

const char* const replyLabels[4] = {
    "理性的に返す",
    "何も言わない",
    "かっこつける",
    "ボケる",
};

const char* const kPanicLine = "(ど、どうしよう……)";

// Text in round brackets is a thought, not said aloud. A "\n" starts the second line.
const char* const kDialogueScript[kConversationCount][kRowsPerConversation] = {
    // 1: so many stars
    {
        /* her opening       */ "わあ、星がこんなにたくさん見えるなんて！",
        /* him, sensible     */ "ここは空気が澄んでるからね\n星を見るには最高の場所なんだ",
        /* him, silent       */ "(……言葉が出てこない)",
        /* him, cool         */ "き、君のほうが……\nずっと、き、きれいだよ",
        /* him, foolish      */ "星を見てたら\nなんだかお腹すいてきた",
        /* her, to sensible  */ "確かに\n街からじゃ見えないもんね",
        /* her, to silent    */ "きれい・・・",
        /* her, to cool      */ "えっ……それ本当に言う人\n初めて見たかも",
        /* her, to foolish   */ "さっき晩ごはん食べたよね？",
    },
    // 2: the sky without a telescope
    {
        /* her opening       */ "望遠鏡なしで星を見るのって\nなんだか新鮮だね",
        /* him, sensible     */ "肉眼は分解能では負けるけど\n視野の広さなら望遠鏡に勝つんだ",
        /* him, silent       */ "(正直、どっちも同じに見える……)",
        /* him, cool         */ "新星探しに夢中な先輩たちは\n大事なことを忘れてる気がするな",
        /* him, foolish      */ "新鮮な星空か……\n刺身にしたら旨そうだな",
        /* her, to sensible  */ "もう、理屈っぽいなあ\nそういうことじゃないの",
        /* her, to silent    */ "ねえ、ちゃんと聞いてる？",
        /* her, to cool      */ "うん、わかる\nもっとロマンチックに見たいよね",
        /* her, to foolish   */ "お腹すきすぎでしょ、それ",
    },
    // 3: hardly any insects
    {
        /* her opening       */ "ここ、虫があんまりいないね",
        /* him, sensible     */ "虫よけスプレーのおかげだよ\n科学の力ってすごいね",
        /* him, silent       */ "(実は昼のうちに草刈りしておいたんだよな)",
        /* him, cool         */ "虫たちも今ごろ\n俺たちみたいに空を見上げてるのさ",
        /* him, foolish      */ "虫だけに\n今夜はムシ暑くなくてよかった",
        /* her, to sensible  */ "おかげで星に集中できるね\nありがとう",
        /* her, to silent    */ "……もしかして寝てる？",
        /* her, to cool      */ "あはは、でも虫と一緒にされるのは\nちょっとやだな",
        /* her, to foolish   */ "じゃあ私も一つ\nその冗談、ムシしてもいい？",
    },
    // 4: an awkward silence
    {
        /* his thought       */ "(沈黙が気まずい……\nここは俺から話しかけよう)",
        /* him, sensible     */ "何か星座、見つかった？",
        /* him, silent       */ "(好きだ……って言えたらなあ)",
        /* him, cool         */ "昔の思い出にでも\nひたってるのかい？",
        /* him, foolish      */ "よし、ここで一発ギャグを\n披露します！",
        /* her, to sensible  */ "ぜんぜん\n目だけで探すのって難しいね",
        /* her, to silent    */ "(あのこと、いつ切り出そうかな……)",
        /* her, to cool      */ "ううん、ちがうよ\nこれから先のことを考えてただけ",
        /* her, to foolish   */ "あ、えっと……\n今日は遠慮しておくね",
    },
    // 5: show me a constellation
    {
        /* her opening       */ "ねえ、何か星座を教えてよ",
        /* him, sensible     */ "ごめん、すぐ見失っちゃうんだ\nもっと勉強しとけばよかった",
        /* him, silent       */ "(やばい、全部同じ星に見える！)",
        /* him, cool         */ "あれがデネブ、アルタイル、ベガ\n……だったかな",
        /* him, foolish      */ "あれが、おにぎり座だよ\nほら、三角でのりも巻いてる",
        /* her, to sensible  */ "じゃあ、一緒に探そうよ",
        /* her, to silent    */ "あれ、また寝てる？",
        /* her, to cool      */ "それ星座じゃないでしょ\n適当に指ささないの",
        /* her, to foolish   */ "あ、隣にお味噌汁座もあるね\n……って、ちゃんと教えてよ！",
    },
    // 6: is there someone you like?
    {
        /* her opening       */ "ねえ……好きな人とか、いるの？",
        /* him, sensible     */ "……うん、いるよ\n近いうちに告白するつもりなんだ",
        /* him, silent       */ "(ここは黙って……)\nき、君だよ！……あっ、声に出てた",
        /* him, cool         */ "今、俺のすぐそばにいる人さ",
        /* him, foolish      */ "なぞなぞです。夜空の下で\n俺の隣にいるのはだーれだ？",
        /* her, to sensible  */ "そっか……\n実はね、私にもいるんだ",
        /* her, to silent    */ "えっ、えっ！？\nも、もう一回ちゃんと言って",
        /* her, to cool      */ "えっ……\nそれって、どういう意味？",
        /* her, to foolish   */ "……わかったよ\nでも、ちゃんと言葉で言ってほしいな",
    },
};
