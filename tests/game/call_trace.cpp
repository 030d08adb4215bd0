/*
 * Flattens recorded frames into text, one line per call such as "Draw 1 2 [a] 3" and a "--" line
 * after each frame, even one with no calls, then hashes that text.
 */
#include "tests/game/call_trace.h"

std::string CallTrace(const std::vector<recording::Frame>& frames) {
    std::string trace;
    for (const recording::Frame& frame : frames) {
        for (const recording::Call& call : frame) {
            trace += call.name;
            for (std::int64_t arg : call.args) {
                trace += ' ' + std::to_string(arg);
            }
            trace += " [";
            trace += call.text;
            trace += ']';
            for (int handle : call.handles) {
                trace += ' ' + std::to_string(handle);
            }
            trace += '\n';
        }
        trace += "--\n";
    }
    return trace;
}

std::uint64_t TraceDigest(const std::string& trace) {
    std::uint64_t digest = 14695981039346656037ull;
    // Unsigned, so a byte above 127 enters the digest as 128 to 255 and is not sign-extended over
    // all 64 bits.
    for (unsigned char byte : trace) {
        digest = (digest ^ byte) * 1099511628211ull;
    }
    return digest;
}
