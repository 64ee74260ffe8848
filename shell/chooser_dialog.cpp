// The chooser dialog: entries listed at once, pictures arriving one by one from a worker thread,
// a filter by size class, and the keyboard of a list (arrows, Enter, Escape).
#include "shell/chooser_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "render/layout_preview.h"

namespace tarnwick {

namespace {

// Each item carries the menu command it runs and its index among the entries. The index stays the
// same when the filter hides items.
constexpr int CommandRole = Qt::UserRole;
constexpr int IndexRole = Qt::UserRole + 1;

}  // namespace

QImage CannotBeReadTile(QSize size, double ratio) {
    // The image is sized in device pixels and given the ratio, so the painting below works in
    // logical pixels and stays sharp on high-density screens.
    QImage img(size * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(QColor(96, 96, 96));
    QPainter p(&img);
    p.setPen(QPen(QColor(200, 200, 200), 2, Qt::DashLine));
    // The dashed frame is inset about four pixels on every side, so the two-pixel pen stays inside
    // the tile.
    p.drawRect(QRect(QPoint(4, 4), size - QSize(9, 9)));
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap,
               QCoreApplication::translate("tarnwick::ChooserDialog", "cannot be read"));
    return img;
}

ChooserDialog::ChooserDialog(const QString& title, std::vector<ChooserEntry> entries, QSize pictureSize, double ratio,
                             bool grid,
                             bool sizeFilter, int current, PictureMaker maker, Describer describer, QWidget* parent)
    : QDialog(parent),
      entries_(std::move(entries)),
      sizeClass_(entries_.size(), -1),
      pictureSize_(pictureSize),
      ratio_(ratio),
      describer_(std::move(describer)) {
    setObjectName("chooser");
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    if (sizeFilter) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(tr("&Show:"), this);
        filter_ = new QComboBox(this);
        filter_->setObjectName("sizeFilter");
        filter_->addItem(tr("All sizes"), -1);
        filter_->addItem(tr("Quick (under 80 tiles)"), static_cast<int>(SizeClass::Quick));
        filter_->addItem(tr("Standard"), static_cast<int>(SizeClass::Standard));
        filter_->addItem(tr("Large (over 200 tiles)"), static_cast<int>(SizeClass::Large));
        filter_->setAccessibleName(tr("Show layouts of size"));
        label->setBuddy(filter_);
        row->addWidget(label);
        row->addWidget(filter_);
        row->addStretch(1);
        layout->addLayout(row);
        // A change of the filter re-checks every entry, so -1 means all of them.
        connect(filter_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(-1); });
    }

    list_ = new QListWidget(this);
    list_->setObjectName("choices");
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setIconSize(pictureSize_);
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(title);
    if (grid) {
        list_->setFlow(QListView::LeftToRight);
        list_->setWrapping(true);
        // Grid cells leave room for six lines of text under the picture and list cells for three,
        // both 24 pixels wider than the picture.
        list_->setGridSize(QSize(pictureSize_.width() + 24, pictureSize_.height() + 6 * fontMetrics().height()));
    } else {
        list_->setFlow(QListView::TopToBottom);
        list_->setWrapping(false);
        list_->setGridSize(QSize(pictureSize_.width() + 24, pictureSize_.height() + 3 * fontMetrics().height()));
    }
    layout->addWidget(list_, 1);

    // Every entry is there at once, with its name; the picture and the size follow.
    QPixmap waiting(pictureSize_);
    waiting.fill(QColor(60, 60, 60));
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Every item starts with the same dark placeholder icon. The describer replaces its
        // caption at once, using a null picture.
        auto* item = new QListWidgetItem(QIcon(waiting), entries_[i].name, list_);
        item->setData(CommandRole, entries_[i].command);
        item->setData(IndexRole, static_cast<int>(i));
        QString text, spoken;
        describer_(static_cast<int>(i), nullptr, text, spoken);
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // A current index outside the list, such as -1 for a file not found, falls back to the first
    // entry.
    if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);
    else if (list_->count() > 0) list_->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose = buttons->addButton(tr("&Choose"), QDialogButtonBox::AcceptRole);
    choose->setObjectName("choose");
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // Choose ignores a null or hidden item, so pressing Choose with nothing visible leaves the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Choose(list_->currentItem()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter on an entry and a double click choose it (a list takes Enter before the dialog does).
    connect(list_, &QListWidget::itemActivated, this, &ChooserDialog::Choose);
    list_->setFocus();

    const QSize cell = list_->gridSize();
    // For example, a grid of 10 entries opens 4 columns by 2 rows, and a list of 2 entries opens 1
    // column by 2 rows. Extra pixels are added for the margins and the buttons.
    const int columns = grid ? std::clamp(static_cast<int>(entries_.size()), 1, 4) : 1;
    const int rows = grid ? 2 : std::clamp(static_cast<int>(entries_.size()), 1, 4);
    resize(columns * cell.width() + 60, rows * cell.height() + 110);

    // One picture at a time, each handed to the dialog as soon as it is drawn.
    worker_ = std::thread([this, maker = std::move(maker), n = static_cast<int>(entries_.size())] {
        // The worker draws entry i while the dialog may still be taking entry i-1, so drawing and
        // display overlap by exactly one picture.
        for (int i = 0; i < n && !stop_.load(); ++i) {
            ChooserPicture picture = maker(i);
            std::unique_lock<std::mutex> lock(handover_);
            // For i = 0 the count is already 0, so there is no wait. Entry i is posted only after
            // Arrive(i-1) has set the count to i.
            taken_.wait(lock, [&] { return stop_.load() || takenCount_ == i; });
            if (stop_.load()) break;
            // The picture is copied into a call queued to the dialog's thread. The widgets are
            // touched only there, never on the worker.
            QMetaObject::invokeMethod(this, [this, i, picture] { Arrive(i, picture); }, Qt::QueuedConnection);
        }
    });
}

// Stopping joins the worker before any member it uses is destroyed.
ChooserDialog::~ChooserDialog() { Stop(); }

void ChooserDialog::Stop() {
    {
        std::lock_guard<std::mutex> lock(handover_);
        // The flag is set under the same mutex the worker waits on, so the worker cannot check its
        // condition, miss the flag and then sleep for good.
        stop_.store(true);
    }
    taken_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ChooserDialog::Arrive(int index, const ChooserPicture& picture) {
    QListWidgetItem* item = list_->item(index);
    // An index with no item in the list is dropped without counting it and without moving the
    // handover count on.
    if (!item) return;
    ++arrived_;
    // An unreadable entry gets the grey tile. A readable entry with a null image keeps its
    // placeholder.
    if (!picture.readable)
        item->setIcon(QIcon(QPixmap::fromImage(CannotBeReadTile(pictureSize_, ratio_))));
    else if (!picture.image.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(picture.image)));
    // The size class is known only from a readable picture with a tile count. Until then the entry
    // stays at -1 and any size filter but "All sizes" hides it.
    if (picture.readable && picture.tiles >= 0) sizeClass_[static_cast<size_t>(index)] = static_cast<int>(ClassOfSize(picture.tiles));
    QString text, spoken;
    describer_(index, &picture, text, spoken);
    item->setText(text);
    item->setData(Qt::AccessibleTextRole, spoken);
    // Only this entry is re-checked, since no other entry's size class changed.
    if (filter_) ApplyFilter(index);
    emit PictureArrived(index);
    {
        std::lock_guard<std::mutex> lock(handover_);
        // Counting this entry as taken releases the worker to post the next one.
        takenCount_ = index + 1;
    }
    taken_.notify_all();
}

void ChooserDialog::ApplyFilter(int only) {
    const int wanted = filter_ ? filter_->currentData().toInt() : -1;
    for (int i = only < 0 ? 0 : only; i < (only < 0 ? list_->count() : only + 1); ++i) {
        QListWidgetItem* item = list_->item(i);
        const bool shown = wanted < 0 || sizeClass_[static_cast<size_t>(i)] == wanted;
        // The item is touched only when its visibility actually changes.
        if (item->isHidden() == shown) item->setHidden(!shown);
    }
    // The current entry stays one the player can see.
    QListWidgetItem* current = list_->currentItem();
    // When the filter hides the current entry, the first visible entry becomes current. If none is
    // visible, the current item stays as it is.
    if (!current || current->isHidden()) {
        for (int i = 0; i < list_->count(); ++i) {
            if (!list_->item(i)->isHidden()) {
                list_->setCurrentRow(i);
                break;
            }
        }
    }
}

void ChooserDialog::Choose(QListWidgetItem* item) {
    if (!item || item->isHidden()) return;
    // `chosen_` stays 0 when the dialog is cancelled, which the callers treat as nothing chosen.
    chosen_ = item->data(CommandRole).toInt();
    accept();
}

}  // namespace tarnwick
