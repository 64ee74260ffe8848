// The tile-face picture scaled to the board's tile size, and the background picture stretched
// to the board (or black when no background is chosen).
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "board/game_state.h"
#include "board/host.h"
#include "board/tileset.h"
#include "render/image_surface.h"

namespace tarnwick {

// An "@2x" face picture prepared on a thread of its own: its face area (null when it did not
// decode) and that area scaled to the size the first deal was expected to ask for (null when none).
struct ScaledFaces {
    QImage faces;
    QImage scaled;
};

// The picture half of a tileset: filled when the painter rebuilds its pictures.
struct FacePicture {
    std::unique_ptr<ImageSurface> facePicture;  // faces scaled so that a cell is a board tile, in device pixels
    float scaleX = 0;                           // board tile size divided by face size (logical)
    float scaleY = 0;
    double ratio = 1;                           // device pixels per logical pixel of facePicture
    // The decoded face area (1024 x 768, or 2048 x 1536 from an "@2x" picture), kept between
    // preparations: the first deal and every new board size scale it again, without decoding.
    QImage source;
    int sourceDensity = 1;
    std::string sourceKey;  // PictureKey of the files `source` was decoded from
    // The "@2x" picture DecodeDenseInTurn started decoding, and the PictureKey it was started for.
    std::future<QImage> ahead;
    std::string aheadKey;
    // Made from `ahead` (and for the same key) by a preparation for a board without tiles.
    std::future<ScaledFaces> scaledAhead;
};

struct Background {
    std::unique_ptr<ImageSurface> backgroundPicture;  // stretched to the board's device size, or black
    int backgroundWidth = 0;                           // size of the picture as decoded
    int backgroundHeight = 0;
    // PictureKey of the files backgroundPicture came from (empty: nothing to reuse), and the device
    // size it was stretched to; an empty size means it is the picture as decoded, not yet stretched.
    std::string key;
    QSize preparedFor;
    bool preparedCover = false;  // cut to cover a client area (BackgroundFrame::cover)
    // The picture as decoded, before it was cut and stretched, and the PictureKey of its files:
    // a new board size stretches it again without decoding it (null when not at hand).
    QImage decoded;
    std::string decodedKey;
    // The same picture, from the thread that stretches it ahead (DecodeDenseBackgroundAhead), and
    // the PictureKey it was started for.
    std::future<QImage> aheadDecoded;
    std::string aheadKey;
};

// Where the background is made for: the device size of the client area and the board's top-left
// corner in it. Without a client area around the board (GameState::clientWidth 0) it is the
// board itself, and the picture is stretched to it as it is; around a board it is enlarged to
// cover the client area in its own proportions, the overhang cut off evenly.
struct BackgroundFrame {
    QSize size;
    QPoint boardCorner;
    bool cover = false;
};
BackgroundFrame FrameOf(const GameState& g, double ratio);

// Whether the board's pictures come from their "@2x" companions at `ratio`: whenever the board is
// wider than 1024 device pixels.
bool DenseBoard(const GameState& g, double ratio);

// What a picture at `path` shown at `ratio` is made from: the picture file and its "@2x" companion,
// each named with its size, modification time and file identity (or as missing), the ratio, and
// whether the companion is the one used (`dense`).
// The same key means the same files unchanged, so a picture prepared for it can be reused.
std::string PictureKey(const char* path, double ratio, bool dense);

// True when `bg` already holds the background for the current files at `ratio`, made for the
// board's frame (FrameOf): preparing it again would only copy it onto the board.
bool BackgroundIsPrepared(const Background& bg, const GameState& g, double ratio);

// Loads `tilesetImagePath` (or takes the face area kept from an earlier call for the same files and
// ratio) and scales its top-left 1024 x 768 pixels by the ratio of the first
// tile of the lowest used layer (layer 0 on every ordinary board) to the first face. A picture smaller than 1024 x 768 counts as black beyond its edges.
// At a device pixel `ratio` above 1 the picture is made `ratio` times larger. On a board wider
// than 1024 device pixels (DenseBoard) its "@2x" companion (faces in the top-left 2048 x 1536) is
// the source when it loads, the 1 x picture otherwise.
// Failure to load: "Cannotload image!" and the error-log line 28; false.
bool PrepareFacePicture(FacePicture& fp, const GameState& g, const Tileset& ts, GameHost& host, double ratio = 1);

// Top-left corner of a face's cell in the scaled picture, in logical pixels.
QPoint FaceSource(const FacePicture& fp, const Tileset& ts, int32_t face);

// Loads and stretches the background onto its whole frame (FrameOf; a smaller picture is enlarged,
// never read outside), then copies the board's part of it onto `board`; with no background, black.
// False when it cannot load.
// A background already prepared for the same files, ratio and size is copied again as it is; one
// decoded for the same files but not yet stretched (as the painter's set-up leaves it) is stretched.
// The picture is stretched to the frame's device size, from its "@2x" companion when the board
// uses it (DenseBoard) and it loads.
// `ahead`, when given, is the "@2x" companion as DecodeDenseBackgroundAhead decodes (and stretches) it.
bool PrepareBackground(Background& bg, const GameState& g, GameHost& host, QImage& board, double ratio = 1,
                       std::future<QImage>* ahead = nullptr);

// Starts decoding the background's "@2x" companion, and stretching it to its frame, on a thread
// of its own when the board uses it (DenseBoard), so that the work overlaps the preparation of the
// face picture; no future otherwise. A companion
// that does not decode there is left to PrepareBackground, which tries it again and reports as usual.
// `decoded`, when given, is the companion already being decoded (by DecodeDenseInTurn, for the same
// files): the thread then only waits for it and stretches it.
// `keep`, when given, receives the picture as decoded (Background::aheadDecoded), which
// PrepareBackground keeps for the next board size.
std::future<QImage> DecodeDenseBackgroundAhead(const GameState& g, double ratio, std::future<QImage> decoded = {},
                                               Background* keep = nullptr);

// The picture `bg` keeps as decoded, when it is the one the board uses now (the same files,
// ratio and density), as a future that is ready; none otherwise. For DecodeDenseBackgroundAhead.
std::future<QImage> KeptDecodedBackground(const Background& bg, const GameState& g, double ratio);

// What the painter asks of the thread that decodes the background ahead, once it knows the
// background's frame: to stretch the picture to it as well, on that thread.
struct StretchOrder {
    std::mutex mutex;
    std::condition_variable placedOrGivenUp;
    bool placed = false;  // the painter has placed its order (an empty frame: it gave up)
    bool closed = false;  // the thread no longer takes orders
    BackgroundFrame frame;
    std::promise<QImage> stretched;  // the picture stretched (null when it did not decode)

    // Places the order and gives the future of the stretched picture; none when the thread no
    // longer takes orders.
    std::future<QImage> Place(const BackgroundFrame& where);
    // Tells a thread still waiting for an order that none will come.
    void GiveUp();
};

// Where DecodeDenseInTurn hands over one picture: its decode, and the PictureKey it was started for.
struct DecodeSlot {
    std::future<QImage>* decoded;
    std::string* key;
};

// Decodes the "@2x" companions of `paths` one after the other on one thread of its own, when
// they will be used (`dense`); each of `into` receives the future of its picture (none for an empty
// path, or when no thread could be started) and its key (for `ratio`). The result is that thread, to be waited for
// before the slots go away.
// The thread waits briefly after the first picture for `order`, when given: a placed order gets
// that picture stretched to its frame, and its first slot a null picture; the second picture is
// then decoded into the first one's pixels when they are free and the sizes agree.
std::future<void> DecodeDenseInTurn(const std::array<const char*, 2>& paths, double ratio, bool dense,
                                    const std::array<DecodeSlot, 2>& into,
                                    std::shared_ptr<StretchOrder> order = nullptr);

// Puts the prepared background (or black) back under the tiles.
void RepaintBackground(Background& bg, const GameState& g, QImage& board, double ratio = 1);

}  // namespace tarnwick
