// The installer's pages: welcome, destination folder, shortcut options and progress, each a modal
// dialog opened by the page beneath it, plus the About box. Object names carry the template and
// control numbers ("dialog131", "control1006") so tests and tools can find them.
#pragma once

#include <QDialog>

#include "setup_platform.h"
#include "wizard_state.h"

class QLineEdit;
class QCheckBox;
class QProgressBar;
class QTimer;

namespace pakrun {

// Results a page closes with: Back, and the two ways that end the wizard.
inline constexpr int kResultBack = 0;
inline constexpr int kResultDone = 1;
inline constexpr int kResultCancel = 2;

inline constexpr const char* kAboutMenuText = "&About Pakrun...";
inline constexpr const char* kBrowseTitle = "Select a Starting Directory";
inline constexpr const char* kNoDirectoryText = "Directory doesn't exist!";
inline constexpr const char* kBadFolderText =
    "The program folder must be a single folder name: not empty, not \".\" or \"..\", and without \"/\" or \"\\\".";
inline constexpr const char* kManifestMissingText =
    "The package list \"package.lst\" is missing, so setup cannot tell the package's files; nothing was installed.";
inline constexpr const char* kAboutTitle = "About Pakrun";
inline constexpr const char* kAboutOk = "OK";

// The strings file of another language carries these texts too, as entries after the wizard's own;
// the English file has none, and the texts above are used.
inline constexpr int kAboutMenuEntry = 52;
inline constexpr int kBrowseTitleEntry = 53;
inline constexpr int kNoDirectoryEntry = 54;
inline constexpr int kBadFolderEntry = 55;
inline constexpr int kManifestMissingEntry = 56;
inline constexpr int kAboutTitleEntry = 57;
inline constexpr int kAboutOkEntry = 58;

struct WizardContext {
    WizardState& state;
    SetupPlatform& platform;
};

// Dialog units of the page templates in pixels, derived from the pages' 8-point font.
QRect DialogUnits(int x, int y, int w, int h);

class WelcomePage : public QDialog {
    Q_OBJECT
public:
    explicit WelcomePage(WizardContext ctx, QWidget* parent = nullptr);
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void OnNext();
    WizardContext ctx_;
};

class DestinationPage : public QDialog {
    Q_OBJECT
public:
    explicit DestinationPage(WizardContext ctx, QWidget* parent = nullptr);
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Recompute();
    void OnBrowse();
    void OnNext();
    WizardContext ctx_;
    QLineEdit* folder_ = nullptr;
    QLineEdit* destination_ = nullptr;
};

class ShortcutsPage : public QDialog {
    Q_OBJECT
public:
    explicit ShortcutsPage(WizardContext ctx, QWidget* parent = nullptr);
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void OnFinish();
    WizardContext ctx_;
    QCheckBox* startMenu_ = nullptr;
    QCheckBox* desktop_ = nullptr;
};

class ProgressPage : public QDialog {
    Q_OBJECT
public:
    explicit ProgressPage(WizardContext ctx, QWidget* parent = nullptr);
    // Escape and closing do nothing: the page closes itself when the installation is done.
    void reject() override {}
    bool InstallStarted() const { return started_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Runs the installation the first time only (the timer and the hidden Install button both lead here).
    void InstallOnce();
    WizardContext ctx_;
    QProgressBar* fileBar_ = nullptr;
    QProgressBar* overallBar_ = nullptr;
    QTimer* timer_ = nullptr;
    bool started_ = false;
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const SetupStrings& strings, QWidget* parent = nullptr);
};

// Loads the three pictures named by entries 36, 37 and 38 from the source directory; a file that cannot
// be loaded leaves its picture empty.
void LoadPictures(WizardState& state);
// One picture of the installer; at a device pixel ratio above 1 its "@2x" drawing when there,
// with the image's ratio set to 2 so it is drawn at the ordinary size.
QImage LoadPicture(const QString& path, qreal deviceRatio);

// The whole program: reads the strings file and the programs folder, then runs the welcome page.
// Returns the exit code.
int RunSetup(SetupPlatform& platform);

}  // namespace pakrun
