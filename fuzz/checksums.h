// A mutated file rarely keeps its checksums right, and the readers turn a wrong one away
// before anything else; these put them right, so that the fuzzer's changes reach the code
// behind the checksums.
#pragma once

#include <string>

// Each whole chunk's CRC recomputed; bytes past the last whole chunk stay as they are.
std::string WithPngChecksumsRepaired(std::string png);
// Each whole page's CRC recomputed; bytes past the last whole page stay as they are.
std::string WithOggChecksumsRepaired(std::string ogg);
