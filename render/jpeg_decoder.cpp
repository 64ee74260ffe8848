// Decoding JPEG files and prefixed JPEG streams with TurboJPEG, straight into the caller's rows.
#include "render/jpeg_decoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "board/regular_file.h"

namespace tarnwick {
namespace {

constexpr char StreamMark[] = "JFIF";
constexpr int64_t MarkOffset = 6;  // start-of-image, application marker and its length come first

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    // Only a regular file: a FIFO or device named like a picture would block or never end.
    // Three bytes a pixel of the largest picture accepted is far more than any stream of it needs.
    if (ReadRegularFile(path, static_cast<size_t>(3 * MaxPicturePixels), out) != WholeFile::Read) return false;
    return !out.empty();
}

}  // namespace

JpegDecoder::JpegDecoder() = default;

JpegDecoder::~JpegDecoder() {
    if (handle_) tjDestroy(static_cast<tjhandle>(handle_));
}

bool JpegDecoder::ReadParameters(const std::string& path) {
    width = height = channels = 0;
    colorSpace = 0;
    stream_.clear();
    if (!handle_) handle_ = tjInitDecompress();
    if (!handle_) return false;

    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file)) return false;
    if (path.find(".jsm") != std::string::npos) {
        auto at = std::search(file.begin(), file.end(), StreamMark, StreamMark + 4);
        if (at == file.end()) return false;
        const int64_t p = at - file.begin();
        // A mark too close to the start leaves no room for the stream's header: no picture.
        if (p < MarkOffset) return false;
        stream_.assign(file.begin() + (p - MarkOffset), file.end());
    } else {
        stream_ = std::move(file);
    }

    int w = 0, h = 0, subsamp = 0, space = 0;
    if (tjDecompressHeader3(static_cast<tjhandle>(handle_), stream_.data(),
                            static_cast<unsigned long>(stream_.size()), &w, &h, &subsamp, &space) != 0)
        return false;
    if (w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    switch (space) {
    case TJCS_GRAY: channels = 1; colorSpace = 4; break;
    case TJCS_RGB:
    case TJCS_YCbCr: channels = 3; colorSpace = 3; break;
    default: channels = 4; colorSpace = 255; break;
    }
    return true;
}

bool JpegDecoder::ReadPicture(uint8_t* out, int pitch, PixelOrder order) {
    // Only one- and three-channel pictures have a blue-green-red form.
    if (!handle_ || stream_.empty() || !out || (channels != 1 && channels != 3)) return false;
    const int format = order == PixelOrder::Bgr ? TJPF_BGR : TJPF_BGRX;
    return tjDecompress2(static_cast<tjhandle>(handle_), stream_.data(),
                         static_cast<unsigned long>(stream_.size()), out, width, pitch, height, format,
                         0) == 0;
}

int JpegDecoder::Decode(const std::string& path) {
    ReleasePixels();
    if (!ReadParameters(path)) return 0;
    if (int64_t{width} * height > MaxPicturePixels) return 0;
    try {
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!ReadPicture(pixels.data(), 0, PixelOrder::Bgr)) {
        ReleasePixels();
        return 0;
    }
    stream_.clear();
    return 1;
}

void JpegDecoder::ReleasePixels() {
    std::vector<uint8_t>().swap(pixels);
}

}  // namespace tarnwick
