// One copy of the game at a time, per user.
#pragma once

// Takes the lock, or reports why not (another copy runs, the lock cannot be made) and
// returns false. Taking it again while held succeeds.
bool AcquireInstanceLock();
// Gives the lock up; harmless when not held.
void ReleaseInstanceLock();
