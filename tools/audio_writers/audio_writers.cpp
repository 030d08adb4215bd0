/*
 * Encodes float samples as 16-bit mono WAV or as Ogg Vorbis. Both writers build the whole file in
 * memory and hand it to WriteBytes at the end, so a refused encoder setting leaves no file behind.
 * The Vorbis path feeds the encoder in chunks, passes its packets to an Ogg stream and appends
 * each finished page to the bytes.
 */
#include "tools/audio_writers/audio_writers.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kOggSerial = 0x486F7368;  // "Hosh"

// Writes the low `size` bytes, lowest first, whatever the machine's own order: 236 in four bytes
// becomes EC 00 00 00.
void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, since buffered data may reach the disk only then.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    return written;
}

// The page only points into the stream's buffers, which later calls on the stream reuse, so its
// bytes are copied at once.
void AppendPage(std::vector<uint8_t>& bytes, const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}

}  // namespace

bool WriteWav(const std::vector<float>& mono, const std::string& path) {
    const uint32_t dataSize = static_cast<uint32_t>(mono.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    for (char c : std::string("RIFF"))
        bytes.push_back(static_cast<uint8_t>(c));
    // The RIFF size leaves out the 8 bytes before and including itself: 100 samples give 200 bytes
    // of data, 236 here and a file of 244.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    for (char c : std::string("WAVEfmt "))
        bytes.push_back(static_cast<uint8_t>(c));
    PutLittleEndian(bytes, 16, 4);  // format chunk size
    PutLittleEndian(bytes, 1, 2);   // PCM
    PutLittleEndian(bytes, 1, 2);   // mono
    PutLittleEndian(bytes, kAudioSampleRate, 4);
    PutLittleEndian(bytes, kAudioSampleRate * 2, 4);
    PutLittleEndian(bytes, 2, 2);   // bytes per frame
    PutLittleEndian(bytes, 16, 2);  // bits per sample
    for (char c : std::string("data"))
        bytes.push_back(static_cast<uint8_t>(c));
    PutLittleEndian(bytes, dataSize, 4);
    for (float sample : mono) {
        // Clamping first keeps the result within 16 bits, so a loud sample flattens instead of
        // wrapping round. 0.5 becomes 16384 and -1 becomes -32767.
        long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(bytes, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
    }
    return WriteBytes(bytes, path);
}

bool WriteOggVorbis(const std::vector<float>& interleaved, int channels, float quality,
                    const std::string& path) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kAudioSampleRate, quality) != 0) {
        std::fprintf(stderr, "the Vorbis encoder refused its settings for %s\n", path.c_str());
        // Only info has been set up by now, so nothing else needs clearing.
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "hoshimi");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    std::vector<uint8_t> bytes;
    ogg_packet header, commentHeader, codeHeader;
    // A Vorbis decoder expects these three headers first and in this order.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out even on a part-filled page, because the audio must begin on
    // a fresh one.
    while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(bytes, page);
    }

    constexpr size_t kChunk = 4096;
    const auto channelCount = static_cast<size_t>(channels);
    size_t frames = interleaved.size() / channelCount;
    size_t position = 0;
    bool finished = false;
    while (!finished) {
        // 10000 frames go in as 4096, 4096 and 1808; the next count is 0, which tells the encoder
        // that the input has ended.
        size_t count = std::min(kChunk, frames - position);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                for (size_t channel = 0; channel < channelCount; ++channel) {
                    // The encoder wants one array per channel: in stereo, frame 5 comes from
                    // samples 10 and 11.
                    buffer[channel][i] = interleaved[(position + i) * channelCount + channel];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because the bitrate manager collects the block and hands
            // the packets out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(bytes, page);
                    // The loop ends on the page marked as the stream's last, not when the samples
                    // run out, since the encoder still holds audio at that point.
                    finished = ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    // Cleared in reverse order of setup; info goes last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return WriteBytes(bytes, path);
}
