// Preparing the tile-face picture and the background picture for the painter.
#include "render/face_picture.h"

#include <QPainter>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "board/layout.h"
#include "board/play.h"
#include "render/image_log.h"
#include "render/jpeg_decoder.h"
#include "render/picture_density.h"
#include "render/render_texts.h"

namespace tarnwick {
namespace {

// Board size over picture size; a face without a size leaves the picture unscaled.
float Scale(int32_t boardSize, int32_t faceSize) {
    return faceSize > 0 ? static_cast<float>(boardSize) / static_cast<float>(faceSize) : 1.0f;
}

// Truncates toward zero, keeping absurd products out of integer range.
int ScaledLength(float scale, int length) {
    const double v = static_cast<double>(scale) * length;
    if (!(v > 0)) return 0;
    return v >= 1e9 ? 1000000000 : static_cast<int>(v);
}

// Pixel for pixel from `from` in the picture to the board's top-left corner, whatever device pixel
// ratio either image carries (a painter on a board image made for a scaled screen would enlarge
// the picture once more).
void CopyOnto(QImage& board, const QImage& picture, QPoint from = QPoint(0, 0)) {
    if (board.isNull() || picture.isNull() || from.x() < 0 || from.y() < 0) return;
    const QImage source = picture.format() == board.format() ? picture : picture.convertToFormat(board.format());
    const int rows = std::min(board.height(), source.height() - from.y());
    const int columns = std::min(board.width(), source.width() - from.x());
    if (board.depth() != 32 || source.depth() != 32 || rows <= 0 || columns <= 0) return;
    const size_t bytes = static_cast<size_t>(columns) * 4;
    uchar* const base = board.bits();  // detached here, once, before the bands write
    const size_t stride = static_cast<size_t>(board.bytesPerLine());
    InRowBands(board.width(), rows, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            std::memcpy(base + y * stride, source.constScanLine(y + from.y()) + size_t{4} * from.x(), bytes);
    });
}

// Stretches a picture to exactly w x h device pixels (never empty sizes). For the ordinary
// drawings Qt's area-averaging stretch. Where the "@2x" pictures are used (`dense`) they are
// stretched by factors near 1 (no further than to 0.6 of their size), where a bilinear stretch
// looks the same and costs a fraction of the averaging one; smaller factors keep the averaging,
// which does not alias.
// `target`, when it is a Format_RGB32 image of w x h pixels, receives the stretched picture.
QImage Stretch(const QImage& picture, int w, int h, bool dense, QImage target = QImage()) {
    constexpr double NearOne = 0.6;
    if (!dense || w < picture.width() * NearOne || h < picture.height() * NearOne)
        return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QImage out = std::move(target);
    const bool fresh = out.size() != QSize(w, h) || out.format() != QImage::Format_RGB32;
    if (fresh) {
        out = QImage(w, h, QImage::Format_RGB32);
        if (out.isNull()) return out;
    }
    DrawStretched(picture, out, fresh);
    return out;
}

// The centred part of a picture of `picture` pixels that has the proportions of `target`: what a
// background shows when it is enlarged to cover the target without being stretched out of shape.
QRect CoverCrop(QSize picture, QSize target) {
    const int64_t pw = picture.width(), ph = picture.height(), w = target.width(), h = target.height();
    if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0) return QRect(QPoint(0, 0), picture);
    if (pw * h > w * ph) {
        const int cw = static_cast<int>(std::clamp<int64_t>((ph * w + h / 2) / h, 1, pw));
        return QRect(static_cast<int>(pw - cw) / 2, 0, cw, static_cast<int>(ph));
    }
    if (pw * h < w * ph) {
        const int ch = static_cast<int>(std::clamp<int64_t>((pw * h + w / 2) / w, 1, ph));
        return QRect(0, static_cast<int>(ph - ch) / 2, static_cast<int>(pw), ch);
    }
    return QRect(QPoint(0, 0), picture);
}

// The background made for `frame`: stretched to the frame's size, and when the frame is a client
// area around the board, first cut to its proportions so that it covers it without distortion.
// The picture itself when it already has that size.
QImage FramedBackground(const QImage& picture, const BackgroundFrame& frame, bool dense) {
    const QRect crop = frame.cover ? CoverCrop(picture.size(), frame.size) : picture.rect();
    if (crop == picture.rect() && picture.size() == frame.size) return picture;
    if (crop.size() == frame.size) return picture.copy(crop);
    // The crop is read in place, through an image over the picture's own rows: no copy of
    // millions of pixels only to be stretched. It reads as a copy would, edge pixels included.
    const int bytes = picture.depth() / 8;
    const QImage part = crop == picture.rect() ? picture
                        : picture.depth() % 8 != 0
                            ? picture.copy(crop)
                            : QImage(picture.constBits() + static_cast<size_t>(crop.y()) * picture.bytesPerLine() +
                                         static_cast<size_t>(crop.x()) * bytes,
                                     crop.width(), crop.height(), picture.bytesPerLine(), picture.format());
    return Stretch(part, frame.size.width(), frame.size.height(), dense);
}

// Every tile is taken to be as large as the first tile of layer 0; a layout without tiles in
// layer 0 is measured by the first tile of its lowest used layer instead.
const TileSlot& MeasureTile(const GameState& g) {
    for (int layer = 0; layer < std::min(g.layerCount, MaxLayers); ++layer)
        if (g.layerTileCount[layer] > 0) return g.tiles[layer][0];
    return g.tiles[0][0];
}

// The "@2x" companion of `path`, decoded, when the ratio asks for more than one device pixel per
// logical pixel and the companion is there and sound; a broken companion leaves the 1 x picture.
bool LoadDoubleDensity(ImageSurface& pic, const char* path, bool dense, std::future<QImage>* ahead = nullptr) {
    if (!dense) return false;
    if (ahead && ahead->valid()) {
        QImage decoded = ahead->get();
        if (!decoded.isNull()) {
            pic.width = decoded.width();
            pic.height = decoded.height();
            pic.surface = std::move(decoded);
            return true;
        }
    }
    ImageSurface companion;
    if (!companion.LoadJpeg(DoubleDensityPath(path))) return false;
    pic.surface = std::move(companion.surface);
    pic.width = companion.width;
    pic.height = companion.height;
    return true;
}

// The file at `path` as it is now: its name with device, inode, size and modification time, or
// the name alone marked missing.
std::string FileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return path + " missing";
    return path + " " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + " " +
           std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// A JPEG decoded into a plain Format_RGB32 image, as ImageSurface::LoadJpeg decodes it, with no
// log and no message: safe on a thread of its own. Null when it does not decode.
// `spare`, when nobody else holds its pixels and it has the picture's size, receives the picture:
// its pages are mapped already.
QImage DecodeAlone(const std::string& path, QImage spare = QImage()) {
    JpegDecoder decoder;
    if (!decoder.ReadParameters(path) || int64_t{decoder.width} * decoder.height > MaxPicturePixels) return QImage();
    const bool reuse = spare.isDetached() && spare.format() == QImage::Format_RGB32 &&
                       spare.size() == QSize(decoder.width, decoder.height);
    QImage out = reuse ? std::move(spare) : QImage(decoder.width, decoder.height, QImage::Format_RGB32);
    if (out.isNull() || !decoder.ReadPicture(out.bits(), static_cast<int>(out.bytesPerLine()), PixelOrder::Bgrx))
        return QImage();
    return out;
}

// The faces lie in the top-left 1024 x 768 pixels of the picture (2048 x 1536 of an "@2x" one);
// what a smaller picture lacks is black.
QImage FaceArea(const QImage& picture, int density) {
    const int fw = DesignWidth * density, fh = DesignHeight * density;
    if (picture.width() == fw && picture.height() == fh) return picture;  // shared, not copied
    if (picture.width() >= fw && picture.height() >= fh) return picture.copy(0, 0, fw, fh);
    QImage faces(fw, fh, QImage::Format_RGB32);
    faces.fill(Qt::black);
    CopyOnto(faces, picture);
    return faces;
}

// The face area scaled to `size` device pixels: none for an empty size, itself at its own size.
// `target` as for Stretch.
QImage ScaleFaceArea(const QImage& faces, QSize size, bool dense, QImage target = QImage()) {
    if (size.isEmpty() || faces.isNull()) return QImage();
    if (size == faces.size()) return faces;
    return Stretch(faces, size.width(), size.height(), dense, std::move(target));
}

// The device size the face picture is scaled to for the tiles of `g` and the faces of `ts`, and the
// logical scale factors.
QSize FaceScale(const GameState& g, const Tileset& ts, double ratio, float& scaleX, float& scaleY) {
    const TileSlot& first = MeasureTile(g);
    const TilesetEntry& face = ts.entries[1];
    scaleX = Scale(first.width, face.srcWidth);
    scaleY = Scale(first.height, face.srcHeight);
    return {DevicePx(ratio, ScaledLength(scaleX, DesignWidth)), DevicePx(ratio, ScaledLength(scaleY, DesignHeight))};
}

// The size the face picture will be scaled to once the layout at g.layoutPath is dealt on this
// board with the tileset at g.tilesetPath, read as the deal reads them; empty when either does not
// read. Nothing is reported: the deal reports its own failures.
QSize DealtFaceSize(const GameState& g, double ratio) {
    auto dealt = std::make_unique<GameState>(g);
    auto faces = std::make_unique<Tileset>();
    NullHost quiet;
    if (!LoadLayout(*dealt, quiet, g.layoutPath) || !ReadTilesetFile(*faces, quiet, g.tilesetPath)) return {};
    SortLayerTiles(*dealt);
    float scaleX = 0, scaleY = 0;
    const QSize size = FaceScale(*dealt, *faces, ratio, scaleX, scaleY);
    return int64_t{size.width()} * size.height() <= MaxPicturePixels ? size : QSize();
}

// On a thread of its own: waits for the "@2x" picture `decoded`, takes its face area and scales
// that to `size` (nothing when empty). The decoded picture is lost only when no thread starts.
std::future<ScaledFaces> ScaleFacesAhead(std::future<QImage> decoded, QSize size) {
    auto work = [decoded = std::move(decoded), size]() mutable {
        ScaledFaces out;
        try {
            // The scaled picture's pages are mapped while the picture is still decoding.
            QImage target;
            if (!size.isEmpty()) {
                target = QImage(size, QImage::Format_RGB32);
                PopulateForWriting(target);
            }
            const QImage picture = decoded.get();
            if (picture.isNull()) return out;
            out.faces = FaceArea(picture, 2);
            out.scaled = ScaleFaceArea(out.faces, size, true, std::move(target));
        } catch (const std::exception&) {
            out = ScaledFaces{};
        }
        return out;
    };
    try {
        return std::async(std::launch::async, std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

std::string PictureKey(const char* path, double ratio, bool dense) {
    const std::string own(path);
    return FileStamp(own) + "\n" + FileStamp(DoubleDensityPath(own)) + "\n" + std::to_string(ratio) +
           (dense ? " 2x" : " 1x");
}

bool DenseBoard(const GameState& g, double ratio) { return UsesDoubleDensity(ratio, g.boardWidth); }

BackgroundFrame FrameOf(const GameState& g, double ratio) {
    if (g.clientWidth <= 0 || g.clientHeight <= 0)
        return {QSize(DevicePx(ratio, g.boardWidth), DevicePx(ratio, g.boardHeight)), QPoint(0, 0), false};
    return {QSize(DevicePx(ratio, g.clientWidth), DevicePx(ratio, g.clientHeight)),
            QPoint(DevicePx(ratio, g.boardLeft), DevicePx(ratio, g.boardTop)), true};
}

bool BackgroundIsPrepared(const Background& bg, const GameState& g, double ratio) {
    const ImageSurface* pic = bg.backgroundPicture.get();
    const BackgroundFrame frame = FrameOf(g, ratio);
    return g.backgroundPath[0] != '\0' && pic && pic->IsValid() && !bg.key.empty() &&
           bg.preparedFor == frame.size && bg.preparedCover == frame.cover &&
           bg.key == PictureKey(g.backgroundPath, ratio, DenseBoard(g, ratio));
}

bool PrepareFacePicture(FacePicture& fp, const GameState& g, const Tileset& ts, GameHost& host, double ratio) {
    const QSize scaled = FaceScale(g, ts, ratio, fp.scaleX, fp.scaleY);
    fp.ratio = ratio;
    const bool dense = DenseBoard(g, ratio);

    fp.facePicture = std::make_unique<ImageSurface>();
    ImageSurface& pic = *fp.facePicture;
    const int sw = scaled.width(), sh = scaled.height();
    // The face area decoded by an earlier call, when the files have not changed since.
    const std::string key = PictureKey(g.tilesetImagePath, ratio, dense);
    QImage faces = std::exchange(fp.source, QImage());
    int density = fp.sourceDensity;
    if (fp.sourceKey != key) faces = QImage();
    fp.sourceKey.clear();
    const bool reuse = !faces.isNull();
    // Otherwise the "@2x" picture when the screen wants it and it loads; the tileset's own picture
    // must still be there (its header read), so a scaled screen reports the same failures.
    std::future<QImage> ahead = std::move(fp.ahead);
    std::future<ScaledFaces> scaledAhead = std::move(fp.scaledAhead);
    if (std::exchange(fp.aheadKey, std::string()) != key || reuse) {
        ahead = {};
        scaledAhead = {};
    }
    // A board without tiles shows no face: the "@2x" picture still decoding is left to a thread of
    // its own, which also scales it to the size the first deal's tiles will ask for, and only the
    // tileset's own picture is checked now.
    if (!reuse && ahead.valid() && !AnyTilePresent(g)) {
        if (!JpegDecoder().ReadParameters(g.tilesetImagePath)) {
            fp.facePicture.reset();
            host.ShowMessage(MsgCannotLoadImage, CaptionEmpty);
            WriteErrorLog(LogTilesBitmapFirstAttempt);
            return false;
        }
        fp.aheadKey = key;
        fp.scaledAhead = ScaleFacesAhead(std::move(ahead), DealtFaceSize(g, ratio));
        pic.surface = QImage();
        pic.width = pic.height = 0;
        return true;
    }
    ScaledFaces taken;
    if (!reuse && scaledAhead.valid()) taken = scaledAhead.get();
    const bool takenFaces = !taken.faces.isNull();
    if (takenFaces) density = 2;
    if (!reuse && !takenFaces) density = LoadDoubleDensity(pic, g.tilesetImagePath, dense, &ahead) ? 2 : 1;
    if (!(reuse || (density == 2 ? JpegDecoder().ReadParameters(g.tilesetImagePath) : pic.LoadJpeg(g.tilesetImagePath))) ||
        int64_t{sw} * sh > MaxPicturePixels) {
        fp.facePicture.reset();
        host.ShowMessage(MsgCannotLoadImage, CaptionEmpty);
        WriteErrorLog(LogTilesBitmapFirstAttempt);
        return false;
    }
    if (takenFaces)
        faces = taken.faces;
    else if (!reuse)
        faces = FaceArea(pic.surface, density);
    // Kept for the next preparation: the first deal measures the tiles anew, and a resize of the
    // window asks for another size, and both scale the faces again without decoding them.
    fp.source = faces;
    fp.sourceDensity = density;
    fp.sourceKey = key;
    pic.surface = takenFaces && taken.scaled.size() == scaled && !scaled.isEmpty() ? taken.scaled
                                                                                  : ScaleFaceArea(faces, scaled, dense);
    pic.width = pic.surface.width();
    pic.height = pic.surface.height();
    return true;
}

std::future<QImage> StretchOrder::Place(const BackgroundFrame& where) {
    std::lock_guard<std::mutex> lock(mutex);
    if (closed || placed) return {};
    placed = true;
    frame = where;
    placedOrGivenUp.notify_all();
    return stretched.get_future();
}

void StretchOrder::GiveUp() {
    std::lock_guard<std::mutex> lock(mutex);
    if (closed || placed) return;
    placed = true;
    placedOrGivenUp.notify_all();
}

std::future<void> DecodeDenseInTurn(const std::array<const char*, 2>& paths, double ratio, bool dense,
                                    const std::array<DecodeSlot, 2>& into, std::shared_ptr<StretchOrder> order) {
    std::array<std::shared_ptr<std::promise<QImage>>, 2> promised;
    std::array<std::string, 2> densePaths;
    for (size_t i = 0; i < paths.size(); ++i) {
        *into[i].decoded = {};
        into[i].key->clear();
        if (!dense || paths[i][0] == '\0') continue;
        promised[i] = std::make_shared<std::promise<QImage>>();
        densePaths[i] = DoubleDensityPath(paths[i]);
    }
    if (!promised[0] && !promised[1]) return {};
    try {
        std::future<void> worker = std::async(std::launch::async, [promised, dense = densePaths, order] {
            QImage spare;  // the first picture, once stretched here: its pixels serve the second
            for (size_t i = 0; i < promised.size(); ++i) {
                if (!promised[i]) continue;
                // A picture this thread cannot decode (even for want of memory) is left to the
                // preparation, which decodes and reports it as usual.
                QImage decoded;
                try {
                    decoded = DecodeAlone(dense[i], std::move(spare));
                } catch (const std::exception&) {
                    decoded = QImage();
                }
                if (i == 0 && order) {
                    std::unique_lock<std::mutex> lock(order->mutex);
                    // The first paint places its order as soon as the window has its size; a
                    // window that never paints holds the second picture back only briefly.
                    order->placedOrGivenUp.wait_for(lock, std::chrono::milliseconds(100), [&] { return order->placed; });
                    order->closed = true;
                    const bool placed = order->placed;
                    const BackgroundFrame frame = order->frame;
                    const int w = frame.size.width(), h = frame.size.height();
                    lock.unlock();
                    if (placed && w > 0 && h > 0) {
                        QImage stretched = decoded;
                        try {
                            if (!decoded.isNull() && int64_t{w} * h <= MaxPicturePixels)
                                stretched = FramedBackground(decoded, frame, true);
                        } catch (const std::exception&) {
                            stretched = QImage();
                        }
                        order->stretched.set_value(std::move(stretched));
                        promised[i]->set_value(QImage());
                        spare = std::move(decoded);
                        continue;
                    }
                }
                promised[i]->set_value(std::move(decoded));
            }
        });
        for (size_t i = 0; i < paths.size(); ++i) {
            if (!promised[i]) continue;
            *into[i].decoded = promised[i]->get_future();
            *into[i].key = PictureKey(paths[i], ratio, dense);
        }
        return worker;
    } catch (const std::system_error&) {
        // Without a thread to spare the pictures are decoded when they are prepared.
        return {};
    }
}

QPoint FaceSource(const FacePicture& fp, const Tileset& ts, int32_t face) {
    if (face < 0 || face >= MaxTilesetEntries) return {0, 0};
    const TilesetEntry& e = ts.entries[face + 1];
    // The product in float, truncated toward zero; numbers no picture can reach are held at a bound.
    const auto corner = [](int32_t v, float scale) {
        const float p = static_cast<float>(v) * scale;
        return p >= 1e9f ? 1000000000 : p <= -1e9f ? -1000000000 : static_cast<int>(p);
    };
    return {corner(e.srcX, fp.scaleX), corner(e.srcY, fp.scaleY)};
}

std::future<QImage> DecodeDenseBackgroundAhead(const GameState& g, double ratio, std::future<QImage> decoded,
                                               Background* keep) {
    if (!DenseBoard(g, ratio) || g.backgroundPath[0] == '\0') return {};
    // Only the decoder and a plain image on the other thread: no log, no message, no shared state.
    // Without a thread to spare the picture is simply decoded later, in PrepareBackground.
    // The picture is stretched to its frame there too, exactly as PrepareBackground would stretch
    // it, so that the main thread has only to copy it.
    const BackgroundFrame frame = FrameOf(g, ratio);
    // The picture as decoded is handed over too, before it is stretched, for `keep`.
    auto unframed = std::make_shared<std::promise<QImage>>();
    try {
        std::future<QImage> framed = std::async(std::launch::async, [path = DoubleDensityPath(g.backgroundPath), frame,
                                                                     decoded = std::move(decoded), unframed]() mutable {
            QImage out = decoded.valid() ? decoded.get() : QImage();
            if (out.isNull()) out = DecodeAlone(path);
            unframed->set_value(out);
            if (out.isNull()) return out;
            const int w = frame.size.width(), h = frame.size.height();
            if (w > 0 && h > 0 && int64_t{w} * h <= MaxPicturePixels) out = FramedBackground(out, frame, true);
            return out;
        });
        if (keep) {
            keep->aheadDecoded = unframed->get_future();
            keep->aheadKey = PictureKey(g.backgroundPath, ratio, true);
        }
        return framed;
    } catch (const std::system_error&) {
        return {};
    }
}

namespace {

// The picture as decoded that the thread stretching the background ahead handed over, when it is
// for `key`; it has handed it over once the stretched one has arrived.
bool TakeDecodedAhead(Background& bg, const std::string& key) {
    std::future<QImage> decoded = std::move(bg.aheadDecoded);
    const std::string aheadKey = std::exchange(bg.aheadKey, std::string());
    if (!decoded.valid() || aheadKey != key || decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    QImage picture;
    try {
        picture = decoded.get();
    } catch (const std::exception&) {
        return false;
    }
    if (picture.isNull()) return false;
    bg.decoded = std::move(picture);
    bg.decodedKey = key;
    return true;
}

}  // namespace

std::future<QImage> KeptDecodedBackground(const Background& bg, const GameState& g, double ratio) {
    if (bg.decoded.isNull() || g.backgroundPath[0] == '\0' ||
        bg.decodedKey != PictureKey(g.backgroundPath, ratio, DenseBoard(g, ratio)))
        return {};
    std::promise<QImage> kept;
    kept.set_value(bg.decoded);
    return kept.get_future();
}

bool PrepareBackground(Background& bg, const GameState& g, GameHost& host, QImage& board, double ratio,
                       std::future<QImage>* ahead) {
    const BackgroundFrame frame = FrameOf(g, ratio);
    const int w = frame.size.width(), h = frame.size.height();
    if (BackgroundIsPrepared(bg, g, ratio)) {
        CopyOnto(board, bg.backgroundPicture->surface, frame.boardCorner);
        return true;
    }
    std::unique_ptr<ImageSurface> kept = std::move(bg.backgroundPicture);
    const std::string keptKey = std::exchange(bg.key, std::string());
    const QSize keptFor = std::exchange(bg.preparedFor, QSize());
    bg.backgroundPicture = std::make_unique<ImageSurface>();
    ImageSurface& pic = *bg.backgroundPicture;
    if (g.backgroundPath[0] != '\0') {
        const bool denseBoard = DenseBoard(g, ratio);
        const std::string key = PictureKey(g.backgroundPath, ratio, denseBoard);
        // The picture as the set-up decoded it, when its files have not changed since; else the
        // "@2x" picture decoded when used (the background's own header read), or the background.
        const bool decoded = kept && kept->IsValid() && keptFor.isEmpty() && keptKey == key;
        // Or the picture decoded for an earlier size, when a thread has not already stretched it.
        const bool fromAhead = ahead && ahead->valid();
        const bool known = !bg.decoded.isNull() && bg.decodedKey == key;  // its files read before, unchanged
        const bool keptDecoded = !decoded && !fromAhead && known;
        JpegDecoder own;
        bool dense = false;
        if (decoded) {
            pic.surface = std::move(kept->surface);
            pic.width = kept->width;
            pic.height = kept->height;
        } else if (keptDecoded) {
            pic.surface = bg.decoded;
            pic.width = pic.surface.width();
            pic.height = pic.surface.height();
        } else {
            dense = LoadDoubleDensity(pic, g.backgroundPath, denseBoard, ahead);
            // The background's own picture is checked too, unless it was with the picture known.
            if (dense ? !known && !own.ReadParameters(g.backgroundPath) : !pic.LoadJpeg(g.backgroundPath)) {
                bg.backgroundPicture.reset();
                bg.decoded = QImage();
                bg.decodedKey.clear();
                host.ShowMessage(MsgCannotLoadImage, CaptionEmpty);
                WriteErrorLog(LogCannotLoadBackground);
                return false;
            }
        }
        if (!keptDecoded && !(dense && known)) {
            bg.backgroundWidth = dense ? own.width : pic.width;
            bg.backgroundHeight = dense ? own.height : pic.height;
        }
        // What a thread stretched ahead is not the picture as decoded; an earlier one is kept then
        // when it is still for these files.
        if (!fromAhead) {
            bg.decoded = pic.surface;
            bg.decodedKey = key;
        } else if (!TakeDecodedAhead(bg, key) && bg.decodedKey != key) {
            bg.decoded = QImage();
            bg.decodedKey.clear();
        }
        // Stretched to exactly its frame, so a small picture is enlarged instead of read past.
        if (w > 0 && h > 0 && (w != pic.width || h != pic.height) && int64_t{w} * h <= MaxPicturePixels) {
            pic.surface = FramedBackground(pic.surface, frame, denseBoard);
            pic.width = pic.surface.width();
            pic.height = pic.surface.height();
        }
        bg.key = key;
        bg.preparedFor = frame.size;
        bg.preparedCover = frame.cover;
        CopyOnto(board, pic.surface, frame.boardCorner);
        return true;
    }
    if (!pic.Create(w, h)) return false;
    pic.surface.fill(Qt::black);
    board.fill(Qt::black);
    return true;
}

void RepaintBackground(Background& bg, const GameState& g, QImage& board, double ratio) {
    ImageSurface* pic = bg.backgroundPicture.get();
    if (g.backgroundPath[0] != '\0' && pic && pic->IsValid()) {
        CopyOnto(board, pic->surface, FrameOf(g, ratio).boardCorner);
        return;
    }
    if (pic && pic->IsValid()) pic->surface.fill(Qt::black);
    board.fill(Qt::black);
}

}  // namespace tarnwick
