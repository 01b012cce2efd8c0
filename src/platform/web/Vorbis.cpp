// A program of its own that decodes one Ogg Vorbis file; site/vorbis.js has the other side.

#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

#include <vector>

// Outside the unnamed namespace, or the function that returns it could not be exported.
struct Clip {
    int channels, sampleRate;
    int length;     // Samples per channel; negative if the file is no Ogg Vorbis.
    short* samples; // Interleaved.
};

namespace {

std::vector<unsigned char> file;
Clip clip;

} // namespace

[[clang::export_name("roomForFile")]] unsigned char* RoomForFile(std::size_t size) {
    file.resize(size);
    return file.data();
}

[[clang::export_name("decode")]] const Clip* Decode() {
    clip.length = stb_vorbis_decode_memory(file.data(), static_cast<int>(file.size()), &clip.channels, &clip.sampleRate,
                                           &clip.samples);
    return &clip;
}
