// The single-instance lock on Windows: a named mutex in the session's namespace, which
// Windows deletes with the last handle, so a crashed copy never blocks the next start.
#include "platform/system/instance_lock.h"

#include <windows.h>

#include "platform/system/messages.h"

namespace {

constexpr const wchar_t* kMutexName = L"Local\\hoshimi-single-instance";

HANDLE lockMutex = nullptr;

}  // namespace

bool AcquireInstanceLock() {
    if (lockMutex != nullptr) {
        return true;
    }
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        ReportFatal("cannot make the single-instance lock (error %lu)", error);
        return false;
    }
    // The mutex exists already: another copy made it and still holds it open.
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        ReportFatal("another copy is already running");
        return false;
    }
    lockMutex = mutex;
    return true;
}

void ReleaseInstanceLock() {
    if (lockMutex != nullptr) {
        CloseHandle(lockMutex);
        lockMutex = nullptr;
    }
}
