/*
 * Backs an SDL_RWops with an OpenStream, which its callbacks reach through the stream's hidden
 * data pointer. The read position is kept here and handed to the file with each read, so a seek
 * only changes a number. OpenAssetStream creates the OpenStream and Close deletes it together with
 * the SDL_RWops.
 */
#include "platform/sdl/asset_streams.h"

#include <limits>
#include <memory>

#include "platform/system/asset_files.h"

namespace {

struct OpenStream {
    AssetFile file;
    Sint64 position = 0;
};

OpenStream& StreamOf(SDL_RWops* stream) {
    return *static_cast<OpenStream*>(stream->hidden.unknown.data1);
}

Sint64 SizeOf(SDL_RWops* stream) {
    return StreamOf(stream).file.Size();
}

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    OpenStream& open = StreamOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = open.position;
    } else if (whence == RW_SEEK_END) {
        base = open.file.Size();
    } else if (whence != RW_SEEK_SET) {
        return SDL_SetError("unknown seek origin %d", whence);
    }
    // The first test must come before the sum, which could otherwise overflow. A position past the
    // end is accepted.
    if ((offset > 0 && base > std::numeric_limits<Sint64>::max() - offset) || base + offset < 0) {
        return SDL_SetError("seek out of the file");
    }
    open.position = base + offset;
    return open.position;
}

size_t Read(SDL_RWops* stream, void* into, size_t size, size_t count) {
    OpenStream& open = StreamOf(stream);
    // Keeps the product below from wrapping and the final division from dividing by zero.
    if (size == 0 || count > std::numeric_limits<size_t>::max() / size) {
        return 0;
    }
    const size_t wanted = size * count;
    size_t done = 0;
    std::string reason;
    // ReadAt may give fewer bytes than asked, so it is called until the request is filled, the
    // file ends or a read fails.
    while (done < wanted) {
        const std::int64_t read =
            open.file.ReadAt(open.position, static_cast<char*>(into) + done, wanted - done, reason);
        if (read < 0) {
            SDL_SetError("%s", reason.c_str());
            break;
        }
        if (read == 0) {
            break;
        }
        done += static_cast<size_t>(read);
        open.position += read;
    }
    // Counts whole items only: 10 bytes read as items of 4 return 2, though the position has moved
    // by 10.
    return done / size;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("an asset file is read only");
    return 0;
}

int Close(SDL_RWops* stream) {
    delete &StreamOf(stream);
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* OpenAssetStream(const std::string& utf8Path, std::string& reason) {
    auto open = std::make_unique<OpenStream>();
    if (!open->file.Open(utf8Path, reason)) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        reason = SDL_GetError();
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = SizeOf;
    stream->seek = Seek;
    stream->read = Read;
    stream->write = Write;
    stream->close = Close;
    // Ownership passes to the stream only here; on the earlier returns the unique_ptr still frees
    // it.
    stream->hidden.unknown.data1 = open.release();
    return stream;
}
