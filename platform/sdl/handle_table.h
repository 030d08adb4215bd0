// Maps int handles to owned objects. Handles are never reused, so a stale handle
// names nothing instead of someone else's asset; erased entries free their memory.
#pragma once

#include <unordered_map>
#include <utility>

template <typename T>
class HandleTable {
public:
    int Add(T value) {
        const int handle = nextHandle_++;
        entries_.emplace(handle, std::move(value));
        return handle;
    }

    T* Find(int handle) {
        auto found = entries_.find(handle);
        return found == entries_.end() ? nullptr : &found->second;
    }

    bool Remove(int handle) { return entries_.erase(handle) != 0; }

    void Clear() { entries_.clear(); }

    template <typename Visit>
    void ForEach(Visit visit) {
        for (auto& [handle, value] : entries_) {
            visit(handle, value);
        }
    }

private:
    std::unordered_map<int, T> entries_;
    int nextHandle_ = 1;
};
