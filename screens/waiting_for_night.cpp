#include "screens/waiting_for_night.h"

#include "common/screen_size.h"
#include "platform/night_files.h"
#include "platform/pictures.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace {

// Where the line starts: about centred in either language, as formatted text cannot be
// measured before it is drawn.
constexpr int kLineX = 180;
constexpr int kLineY = 232;

}  // namespace

WaitingForNight::WaitingForNight() : percentArrived(NightFilesArrivedPercent()) {
    // Said once: the figure moves too often to be said as it changes.
    SayNumberText(kNightOnItsWayFormat, percentArrived);
}

int WaitingForNight::Update() {
    percentArrived = NightFilesArrivedPercent();
    starEffect.UpdateStars(kScreenHeight);
    return percentArrived >= 100 ? 1 : 0;
}

void WaitingForNight::Draw() {
    starEffect.DrawStars();
    DrawFormattedText(kLineX, kLineY, MakeColor(255, 255, 255), kNightOnItsWayFormat,
                      percentArrived);
}
