// Reading an asset file whole, with the checks every asset load needs.
#pragma once

#include <string>

// The whole of a regular file no larger than kLargestAssetFile. False with the reason
// (a sentence fragment such as "No such file or directory") when it cannot be read.
bool ReadWholeFile(const std::string& utf8Path, std::string& bytes, std::string& reason);
