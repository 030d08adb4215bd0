// The process's resident memory, as the kernel counts it.
#pragma once

// VmRSS from /proc/self/status in kibibytes, or -1 where it cannot be read.
long ResidentKibibytes();
