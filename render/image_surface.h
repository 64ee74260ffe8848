// An off-screen picture surface: blank at a given size, or decoded from a JPEG file; and the
// helpers that fill large new images fast.
// Pixels are kept as QImage::Format_RGB32, the format the painter copies and stretches fastest.
#pragma once

#include <QImage>

#include <functional>
#include <string>

namespace tarnwick {

inline constexpr const char* LogNullSize = "null size .";
inline constexpr const char* LogCannotCreateBitmap1 = "Cannot create compatible bitmap 1 (%d x %d)";

// Maps every page of the image's pixels in one go, before they are written: a large new image
// otherwise takes a page fault at the first write to each page, which costs several times more.
// The pixels stay as they are, whoever else shares them; nothing changes where the system cannot
// do this.
void PopulateForWriting(const QImage& image);

// Runs work(top, bottom) over the rows of an image of w x h pixels: on a large image (one of a
// scaled screen) as two bands of rows, the lower one on a thread of its own; otherwise, or without
// a thread to spare, as one band of all rows. Each band must write only its own rows.
void InRowBands(int w, int h, const std::function<void(int top, int bottom)>& work);

// Draws `picture` stretched bilinearly over the whole of `out` (Format_RGB32), in row bands
// (InRowBands), each through an image of its own over its rows; the pixels are those one pass
// over the whole image gives. `fresh`: the pixels are new, and each band maps its pages first
// (see PopulateForWriting).
void DrawStretched(const QImage& picture, QImage& out, bool fresh);

class ImageSurface {
public:
    ImageSurface() = default;
    virtual ~ImageSurface() = default;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    // Makes a surface of w x h pixels with undefined content. A size that is not positive logs
    // "null size ."; a surface that cannot be allocated (or exceeds MaxPicturePixels) logs
    // "Cannot create compatible bitmap 1 (w x h)". Failures append to "log.txt" and leave no surface.
    bool Create(int w, int h);

    // Decodes a JPEG file (see JpegDecoder for ".jsm" files) onto a new surface of the picture's size.
    // An unreadable or missing file gives false without a message.
    bool LoadJpeg(const std::string& path);

    bool IsValid() const { return !surface.isNull(); }

    QImage surface;
    int width = 0;
    int height = 0;
};

}  // namespace tarnwick
