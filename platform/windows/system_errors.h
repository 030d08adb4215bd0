// Windows error codes as the short reasons the other systems give.
#pragma once

#include <string>

// A sentence fragment for a GetLastError code, such as "No such file or directory".
std::string DescribeSystemError(unsigned long error);
