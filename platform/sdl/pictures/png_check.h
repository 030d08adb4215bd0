// The PNG reader's first look at untrusted bytes, before anything is decoded.
#pragma once

#include <string>

// Whether bytes form a complete, undamaged PNG chunk sequence.
bool CheckPngStructure(const std::string& bytes, std::string& reason);
