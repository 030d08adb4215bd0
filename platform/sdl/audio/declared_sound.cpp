/*
 * Tests the declared channels, sample rate, length and missing bytes in that order, and stops at
 * the first that fails, so the reason names one fault even when a file has several.
 */
#include "platform/sdl/audio/declared_sound.h"

#include <cstdio>

#include "platform/asset_limits.h"

namespace {

// A length as a player would say it, precise enough to tell a length from its bound.
std::string Duration(double seconds) {
    char text[64];
    // Each unit is kept well past one of the next, so that small differences still show: 5400
    // seconds reads "90.0 minutes", and 7200 reads "2.0 hours".
    if (seconds < 600) {
        std::snprintf(text, sizeof text, "%.1f seconds", seconds);
    } else if (seconds < 2 * 3600) {
        std::snprintf(text, sizeof text, "%.1f minutes", seconds / 60);
    } else if (seconds < 2 * 86400) {
        std::snprintf(text, sizeof text, "%.1f hours", seconds / 3600);
    } else {
        // Three significant digits keep even an enormous declared length short enough for the
        // buffer: 1e9 seconds reads "1.16e+04 days".
        std::snprintf(text, sizeof text, "%.3g days", seconds / 86400);
    }
    return text;
}

}  // namespace

bool CheckDeclaredSound(const DeclaredSound& sound, double longestSeconds, const char* use,
                        std::string& reason) {
    if (sound.channels < 1 || sound.channels > kMostSoundChannels) {
        reason = "declares " + std::to_string(sound.channels) + " channels; " + use +
                 " may have 1 to " + std::to_string(kMostSoundChannels);
        return false;
    }
    if (sound.sampleRate < kLowestSampleRate || sound.sampleRate > kHighestSampleRate) {
        reason = "declares a sample rate of " + std::to_string(sound.sampleRate) + " Hz; " + use +
                 " may have " + std::to_string(kLowestSampleRate) + " to " +
                 std::to_string(kHighestSampleRate) + " Hz";
        return false;
    }
    // A length exactly at the bound passes. Both lengths go through Duration, so each picks its
    // own unit.
    if (sound.seconds > longestSeconds) {
        reason = "declares " + Duration(sound.seconds) + " of sound; " + use +
                 " may last at most " + Duration(longestSeconds);
        return false;
    }
    if (sound.missingBytes > 0) {
        reason = "file is cut short (" + std::to_string(sound.missingBytes) +
                 " bytes of its sound are missing)";
        return false;
    }
    return true;
}
