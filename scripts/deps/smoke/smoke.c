/* Proves a cross-built library prefix: SDL video (unless told there is none), a PNG through
 * SDL_image, a font through SDL_ttf, an Ogg through libvorbisfile and through SDL_mixer.
 * Prints OK and exits 0 when every part works; otherwise names the first part that failed.
 *
 *   smoke PICTURE.png FONT.ttf SOUND.ogg [--no-devices | --hold-ms N]
 *
 * The picture is expected to be 7x5 with an opaque red top-left pixel, the sound about half
 * a second long. --hold-ms keeps the window up so that a test can look for it on the display.
 * --no-devices is for node, which has neither a canvas nor an audio context: no window, and
 * SDL_mixer is only asked whether it reads Ogg, since decoding needs an open device.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorbis/vorbisfile.h>

int SmokeCxxRuntime(void);

static int Failed(const char* part, const char* why) {
    fprintf(stderr, "smoke: %s failed: %s\n", part, why);
    return 1;
}

static int CheckVideo(int holdMs) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Failed("video", SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("DxLib", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640, 480, SDL_WINDOW_SHOWN);
    if (!window)
        return Failed("window", SDL_GetError());
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width != 640 || height != 480 || strcmp(SDL_GetWindowTitle(window), "DxLib") != 0)
        return Failed("window", "wrong size or title");
    const Uint32 until = SDL_GetTicks() + (Uint32)holdMs;
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_Delay(10);
    } while (!SDL_TICKS_PASSED(SDL_GetTicks(), until));
    SDL_DestroyWindow(window);
    return 0;
}

static int CheckPicture(const char* path) {
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        return Failed("SDL_image", IMG_GetError());
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded)
        return Failed("PNG", IMG_GetError());
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!pixels)
        return Failed("PNG", SDL_GetError());
    const Uint8* first = (const Uint8*)pixels->pixels;
    const int right = pixels->w == 7 && pixels->h == 5 && first[0] == 255 && first[1] == 0 &&
                      first[2] == 0 && first[3] == 255;
    SDL_FreeSurface(pixels);
    return right ? 0 : Failed("PNG", "not the 7x5 picture with a red corner");
}

static int CheckFont(const char* path) {
    if (TTF_Init() != 0)
        return Failed("SDL_ttf", TTF_GetError());
    TTF_Font* font = TTF_OpenFont(path, 24);
    if (!font)
        return Failed("font", TTF_GetError());
    /* "Hoshimi" in kana, so that the font's CJK glyphs are drawn, not only Latin ones. */
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "\xe3\x81\xbb\xe3\x81\x97\xe3\x81\xbf",
                                               (SDL_Color){255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!text)
        return Failed("font", TTF_GetError());
    const int drawn = text->w > 24 && text->h >= 24;
    SDL_FreeSurface(text);
    TTF_Quit();
    return drawn ? 0 : Failed("font", "the text came out too small");
}

static int CheckVorbisfile(const char* path) {
    OggVorbis_File file;
    if (ov_fopen(path, &file) != 0)
        return Failed("vorbisfile", "cannot open the Ogg");
    const vorbis_info* info = ov_info(&file, -1);
    const long rate = info->rate;
    const int channels = info->channels;
    char buffer[4096];
    long bytes = 0, got = 0;
    int section = 0;
    while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
        bytes += got;
    ov_clear(&file);
    if (got < 0)
        return Failed("vorbisfile", "decoding error");
    const double seconds = (double)bytes / (2.0 * channels * rate);
    return seconds > 0.4 && seconds < 0.6 ? 0 : Failed("vorbisfile", "wrong length decoded");
}

static int CheckMixer(const char* path, int devices) {
    if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG))
        return Failed("SDL_mixer Ogg", Mix_GetError());
    if (!devices)
        return 0;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0)
        return Failed("audio", Mix_GetError());
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!chunk)
        return Failed("SDL_mixer Ogg", Mix_GetError());
    /* About half a second of 16-bit stereo at whatever rate the device took. */
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const double seconds = (double)chunk->alen / (2.0 * channels * rate);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    return seconds > 0.4 && seconds < 0.6 ? 0 : Failed("SDL_mixer Ogg", "wrong length decoded");
}

int main(int argc, char* argv[]) {
    if (argc < 4) {
        fprintf(stderr,
                "usage: smoke PICTURE.png FONT.ttf SOUND.ogg [--no-devices | --hold-ms N]\n");
        return 2;
    }
    const int devices = !(argc > 4 && strcmp(argv[4], "--no-devices") == 0);
    const int holdMs = argc > 5 && strcmp(argv[4], "--hold-ms") == 0 ? atoi(argv[5]) : 0;
    /* Decoding needs an open device but no sound card, which Wine and node lack; the
     * environment variable of the same name still wins over this hint. */
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(0) != 0)
        return Failed("SDL", SDL_GetError());
    if (devices && CheckVideo(holdMs))
        return 1;
    if (CheckPicture(argv[1]) || CheckFont(argv[2]) || CheckVorbisfile(argv[3]) ||
        CheckMixer(argv[3], devices))
        return 1;
    if (SmokeCxxRuntime() != 0)
        return Failed("C++ runtime", "wrong result");
    Mix_Quit();
    IMG_Quit();
    SDL_Quit();
    printf("OK\n");
    return 0;
}
