// The notification objects behind spoken announcements, and their accessible interface.
#include "shell/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarnwick {

namespace {

constexpr const char* AnnouncerName = "announcer";

// A voice's accessible face: a notification whose name is the text it last spoke.
QAccessibleInterface* VoiceFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("tarnwick::AnnouncerVoice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

AnnouncerVoice::AnnouncerVoice(QWidget* window) : QWidget(window) {
    // Qt's own widget factory is installed with the application and asked first only for classes it
    // knows; ours is installed once the first voice exists, after the application object.
    static const bool installed = [] {
        QAccessible::installFactory(VoiceFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setGeometry(0, 0, 1, 1);
    hide();
}

Announcer::Announcer(QWidget* window) : QObject(window) {
    setObjectName(AnnouncerName);
    for (auto& v : voices_) v = new AnnouncerVoice(window);
}

Announcer* Announcer::Of(QWidget* window) {
    if (!window) return nullptr;
    if (auto* a = window->findChild<Announcer*>(AnnouncerName, Qt::FindDirectChildrenOnly)) return a;
    return new Announcer(window);
}

void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) return;
    if (pending_.isEmpty()) {
        pending_ = text;
    } else {
        const QChar end = pending_.back();
        pending_ += (end == u'.' || end == u'!' || end == u'?') ? QStringLiteral(" ") : QStringLiteral(". ");
        pending_ += text;
    }
    last_ = pending_;
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

void Announcer::Flush() {
    flushQueued_ = false;
    if (pending_.isEmpty()) return;
    // A shown notification is spoken once; to speak again a voice is hidden, renamed and shown
    // anew. The voices take turns, so the texts shown just before keep their objects' names.
    AnnouncerVoice* v = voices_[static_cast<size_t>(nextVoice_)];
    lastVoice_ = nextVoice_;
    nextVoice_ = (nextVoice_ + 1) % VoiceCount;
    v->hide();
    v->setAccessibleName(pending_);
    v->show();
    v->raise();
    pending_.clear();
}

void Announce(QWidget* window, const QString& text) {
    if (Announcer* a = Announcer::Of(window)) a->Announce(text);
}

}  // namespace tarnwick
