// Uses the parts of the C++ runtime a game pulls in, so that linking the smoke program shows
// whether libstdc++, libgcc and winpthread went into the exe or are asked for as DLLs.
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

extern "C" int SmokeCxxRuntime(void) {
    std::vector<std::string> words{"hoshi", "mi"};
    std::mutex guard;
    int total = 0;
    auto add = [&] {
        std::lock_guard<std::mutex> lock(guard);
        total += static_cast<int>((words[0] + words[1]).size());
    };
#ifdef __EMSCRIPTEN__
    // Without -pthread a web build has no threads; the game runs on the browser's one.
    add();
    add();
#else
    std::thread first(add);
    std::thread second(add);
    first.join();
    second.join();
    try {
        throw std::runtime_error("caught");
    } catch (const std::runtime_error& error) {
        total += std::string(error.what()) == "caught" ? 0 : 100;
    }
#endif
    return total == 14 ? 0 : 1;
}
