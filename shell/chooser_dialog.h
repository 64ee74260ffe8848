// A chooser: a list of pictures, one per file the game found, drawn on a worker thread while the
// dialog is already open. Each entry stands for the menu command that choosing it runs.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace tarnwick {

struct ChooserEntry {
    QString name;         // the caption the menu shows
    int command = 0;      // the menu command choosing it runs
};

// What the worker makes of one entry.
struct ChooserPicture {
    bool readable = true;
    QImage image;         // null: the entry keeps its place without a picture
    int tiles = -1;       // a layout's size; -1 for other kinds
    int layers = 0;
};

class ChooserDialog : public QDialog {
    Q_OBJECT

public:
    // Draws entry i on the worker thread, in order; everything it touches must be its own.
    using PictureMaker = std::function<ChooserPicture(int index)>;
    // The text shown under entry i and the name a screen reader says, once its picture is known
    // (`picture` is null before).
    using Describer = std::function<void(int index, const ChooserPicture* picture, QString& text, QString& spoken)>;

    // `grid`: entries side by side in rows; otherwise one under the other. `sizeFilter` adds the
    // filter by size class (entries whose picture says their tiles).
    // `ratio`: device pixels per logical pixel of the pictures.
    ChooserDialog(const QString& title, std::vector<ChooserEntry> entries, QSize pictureSize, double ratio, bool grid,
                  bool sizeFilter, int current, PictureMaker maker, Describer describer, QWidget* parent = nullptr);
    ~ChooserDialog() override;

    // The command of the entry chosen with Enter, a double click or the Choose button; 0 otherwise.
    int ChosenCommand() const { return chosen_; }
    QListWidget* List() const { return list_; }
    QComboBox* SizeFilter() const { return filter_; }
    // Pictures received so far; all of them once equal to the number of entries.
    int PicturesArrived() const { return arrived_; }

signals:
    void PictureArrived(int index);

private:
    void Arrive(int index, const ChooserPicture& picture);
    // Shows the entries of the chosen size class: all of them, or only entry `only` (0 and up).
    void ApplyFilter(int only);
    void Choose(QListWidgetItem* item);
    void Stop();

    std::vector<ChooserEntry> entries_;
    std::vector<int> sizeClass_;  // per entry: -1 unknown, else a SizeClass
    QSize pictureSize_;
    double ratio_;
    Describer describer_;
    QListWidget* list_ = nullptr;
    QComboBox* filter_ = nullptr;
    int chosen_ = 0;
    int arrived_ = 0;
    std::atomic<bool> stop_{false};
    // The worker hands on a picture only once the dialog has taken the one before: a frame of the
    // dialog never waits for more than one picture, however many files there are.
    std::mutex handover_;
    std::condition_variable taken_;
    int takenCount_ = 0;
    std::thread worker_;
};

// The picture in place of one that cannot be read: a grey tile saying so.
QImage CannotBeReadTile(QSize size, double ratio);

}  // namespace tarnwick
