// A good night played as tests/e2e/night_test.sh plays it, Enter held since the night
// began: Enter confirms every reply at once; Left walks him to her and alone picks the
// second reply; Up, which wins over Left, the first and third. Enter goes once the third
// conversation is under way, as she meets him soon after it: held on into the ending, it
// would pass the ending by.
import { inPage, takeShot, until, waitForScreen } from "./game_page.mjs";

// A conversation's lines are white at (175, 400), over the dark ground.
async function conversationShowing(page) {
  await takeShot(page);
  return (await inPage(page, "return tools.white(shot, [175, 400, 465, 40]);")) > 30;
}

async function sitThroughConversation(page, number, whenBegun = async () => {}) {
  await until(() => conversationShowing(page), 60, `conversation ${number} did not begin`);
  await whenBegun();
  await until(async () => !(await conversationShowing(page)), 60, `conversation ${number} did not end`);
}

// Ends on the good ending, every key up; `whenFirstBegun` runs as the first conversation shows.
export async function playGoodNight(page, whenFirstBegun = async () => {}) {
  await page.keyboard.down("ArrowLeft");
  await page.keyboard.down("ArrowUp");
  await sitThroughConversation(page, 1, whenFirstBegun);
  await page.keyboard.up("ArrowUp");
  await sitThroughConversation(page, 2);
  await page.keyboard.down("ArrowUp");
  await sitThroughConversation(page, 3, () => page.keyboard.up("Enter"));
  await page.keyboard.up("ArrowUp");
  await waitForScreen(page, "good", 30);
  await page.keyboard.up("ArrowLeft");
}
