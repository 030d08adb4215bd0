// Reading an asset file whole, the same way on every system.
#include "platform/asset_limits.h"
#include "platform/system/asset_files.h"

// Returns false with a reason on every failure; bytes may then be empty, untouched or partly
// filled.
bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason) {
    AssetFile file;
    if (!file.Open(utf8Path, reason)) {
        return false;
    }
    // Checked before the resize, so an oversized file costs no memory; exactly 64 MiB still
    // passes.
    if (file.Size() > kLargestAssetFile) {
        reason = "file too large";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(file.Size()));
    std::size_t done = 0;
    // A read may bring fewer bytes than asked, so the next continues at done; an empty file skips
    // the loop and succeeds.
    while (done < bytes.size()) {
        const std::int64_t count = file.ReadAt(static_cast<std::int64_t>(done), bytes.data() + done,
                                               bytes.size() - done, reason);
        if (count <= 0) {
            if (count == 0) {
                reason = "file shrank while being read";
            }
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}
