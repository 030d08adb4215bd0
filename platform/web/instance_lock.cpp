// The single-instance lock in a browser: there is none. Each tab is a game of its own with
// its own memory and files, so two tabs cannot get in each other's way.
#include "platform/system/instance_lock.h"

bool AcquireInstanceLock() {
    return true;
}

void ReleaseInstanceLock() {}
