// Writes every picture and sound of the game into the folder given on the command line.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <system_error>

#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    for (const char* folder : {"Graph/Title", "Graph/Congrats", "Sound", "SE", "Music"}) {
        std::error_code error;
        std::filesystem::create_directories(dataDir + "/" + folder, error);
        if (error) {
            std::fprintf(stderr, "cannot make %s/%s: %s\n", dataDir.c_str(), folder,
                         error.message().c_str());
            return 1;
        }
    }
    // The music takes longest, so it starts first and the pictures are drawn meanwhile.
    std::future<bool> sounds = std::async(std::launch::async, WriteAllSounds, dataDir);
    bool picturesWritten = WriteAllPictures(dataDir);
    bool soundsWritten = sounds.get();
    SDL_Quit();
    return picturesWritten && soundsWritten ? 0 : 1;
}
