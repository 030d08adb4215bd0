// The Ogg reader's first look at untrusted bytes, before anything is decoded.
#pragma once

#include <string>

// Whether bytes form a complete, undamaged sequence of Ogg pages ending its stream.
bool CheckOggStructure(const std::string& bytes, std::string& reason);
