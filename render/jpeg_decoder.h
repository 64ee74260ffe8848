// JPEG decoding on libjpeg-turbo: a file (or a JPEG stream hidden after other bytes in a ".jsm"
// file) becomes top-down rows of blue, green, red bytes; grey pictures give three equal channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

// Pictures beyond this many pixels are refused before anything is allocated for them.
inline constexpr int64_t MaxPicturePixels = int64_t{64} * 1024 * 1024;

// Bytes of one 24-bit row rounded up to whole 4-byte words (5 pixels: 16 bytes).
inline constexpr int BgrRowStride(int width) { return (3 * width + 3) & ~3; }

enum class PixelOrder {
    Bgr,   // 3 bytes a pixel: blue, green, red
    Bgrx,  // 4 bytes a pixel: blue, green, red, 0xff (the memory order of QImage::Format_RGB32)
};

class JpegDecoder {
public:
    JpegDecoder();
    virtual ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the file and the picture's parameters. A path containing ".jsm" holds a JPEG stream
    // after arbitrary bytes: the stream starts 6 bytes before the first "JFIF"; without "JFIF"
    // there is no picture. Fills width, height, channels and colorSpace.
    bool ReadParameters(const std::string& path);

    // Decodes the whole picture (after ReadParameters) into `out`, rows `pitch` bytes apart
    // (0: rows packed without padding), top row first.
    bool ReadPicture(uint8_t* out, int pitch, PixelOrder order);

    // Both steps into `pixels` (3 bytes a pixel, blue-green-red, no padding). 1 on success, 0 on failure.
    int Decode(const std::string& path);
    void ReleasePixels();

    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int channels = 0;
    int colorSpace = 0;  // 3 luminance/colour differences, 4 grey, 255 other

private:
    void* handle_ = nullptr;
    std::vector<uint8_t> stream_;
};

}  // namespace tarnwick
