#include "app/application.h"

#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QStyle>

#include "app/application_title.h"
#include "app/error_box.h"
#include "app/program_font.h"
#include "app/termination_signals.h"
#include "app/vintrel.xpm"
#include "calc/decimal_separator.h"
#include "shell/error_text.h"
#include "shell/exception_hook.h"

namespace vintrel {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      messageBoxDisplay([this](QWidget* owner, const QString& text, const QString& caption) {
          ErrorBox(owner, text, caption, StopSign()).exec();
      }),
      title_(ApplicationTitleFromPath(applicationFilePath()))
{
    Application = this;
    ExceptionHook = [this] { HandleException(); };
    setQuitOnLastWindowClosed(false);
    UseProgramFont();
    // Read from the array compiled in: an icon file would make Qt load every
    // image-format plugin to find its reader.
    setWindowIcon(QIcon(QPixmap(vintrel_icon)));
    ErrorBox::InstallAccessibility();
    ReadDecimalSeparator();
    InstallTerminationSignals([this] { EndSession(); });
}

TApplication::~TApplication()
{
    forms_.clear();
    ExceptionHook = nullptr;
    Application = nullptr;
}

void TApplication::Run()
{
    if (!mainForm_) {
        return;
    }
    mainForm_->show();
    exec();
    terminated_ = true;
}

void TApplication::HandleException()
{
    // A press or drag in progress must not go on behind the error box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    WithCurrentException([this](const std::exception& error) { ShowException(error); });
}

void TApplication::ShowException(const std::exception& error)
{
    MessageBox(QString::fromStdString(ErrorBoxText(error)), Title());
}

void TApplication::MessageBox(const QString& text, const QString& caption)
{
    // The window that was active gets the keyboard back, on the control that had it.
    const QPointer<QWidget> previouslyActive = activeWindow();
    messageBoxDisplay(mainForm_, text, caption);
    if (previouslyActive) {
        previouslyActive->activateWindow();
    }
}

// Drawn once and kept: building it for every box would grow the style's
// pixmap cache box by box.
const QPixmap& TApplication::StopSign()
{
    if (stopSign_.isNull()) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        stopSign_ = style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size);
    }
    return stopSign_;
}

void TApplication::Terminate() { quit(); }

void TApplication::EndSession()
{
    terminated_ = true;
    quit();
}

// The last resort: an exception that escaped an event handler of ours without
// a guard is reported here, and the loop goes on.
bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException();
        return false;
    }
}

bool TApplication::event(QEvent* event)
{
    return Guarded([&]() -> bool {
        if (event->type() == QEvent::LocaleChange) {
            ReadDecimalSeparator();
        }
        return QApplication::event(event);
    });
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    return Guarded([&]() -> bool {
        if (watched == mainForm_ && event->type() == QEvent::Close) {
            Terminate();
        }
        return QApplication::eventFilter(watched, event);
    });
}

void TApplication::ReadDecimalSeparator()
{
    DecimalSeparator = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
}

}  // namespace vintrel
