#include "app/error_box.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextOption>

#include <algorithm>
#include <functional>

#include "app/window_title.h"
#include "shell/exception_hook.h"
#include "ui_error_box.h"

namespace vintrel {
namespace {

// The message area never grows wider than this many average characters, nor
// wider or higher than this share of the screen.
constexpr int kMaxLineCharacters = 80;
constexpr int kScreenShareDivisor = 2;

// Screen readers speak an alert's name and description at once, as they do
// for the platform's message boxes.
class ErrorBoxAccessible : public QAccessibleWidget {
public:
    explicit ErrorBoxAccessible(ErrorBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        return GuardedAnswer([&] {
            if (kind == QAccessible::Description || kind == QAccessible::Value) {
                return static_cast<const ErrorBox*>(widget())->Text();
            }
            return QAccessibleWidget::text(kind);
        });
    }
};

QAccessibleInterface* AccessibleErrorBox(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<ErrorBox*>(object)) {
        return new ErrorBoxAccessible(box);
    }
    return nullptr;
}

}  // namespace

void ErrorBox::InstallAccessibility() { QAccessible::installFactory(AccessibleErrorBox); }

ErrorBox::ErrorBox(QWidget* owner, const QString& text, const QString& caption, const QPixmap& icon)
    : QDialog(owner), ui_(std::make_unique<Ui::ErrorBox>()), text_(text)
{
    ui_->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    SetWindowTitleExactly(*this, caption);
    ui_->iconLabel->setPixmap(icon);
    ui_->messageText->setWordWrapMode(QTextOption::WrapAnywhere);
    QPalette palette = ui_->messageText->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    ui_->messageText->setPalette(palette);
    ui_->messageText->setPlainText(text);
    FitMessageArea();
    ui_->okButton->setFocus();
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            GuardedCallback(std::bind_front(&ErrorBox::CopyMessage, this)));
}

ErrorBox::~ErrorBox() = default;

QString ErrorBox::Text() const { return text_; }

void ErrorBox::CopyMessage() const
{
    if (ui_->messageText->textCursor().hasSelection()) {
        ui_->messageText->copy();
    } else {
        QGuiApplication::clipboard()->setText(text_);
    }
}

void ErrorBox::FitMessageArea()
{
    QPlainTextEdit& area = *ui_->messageText;
    const QRect screen = (parentWidget() ? parentWidget()->screen() : this->screen())->availableGeometry();
    const QFontMetrics metrics(area.font());
    // The document's margins, the frame and room for the caret at a line's end.
    const int margins =
        2 * static_cast<int>(area.document()->documentMargin()) + 2 * area.frameWidth() + 2 * area.cursorWidth();
    const int scrollBar = area.verticalScrollBar()->sizeHint().width();
    const int maxTextWidth =
        std::min(metrics.averageCharWidth() * kMaxLineCharacters, screen.width() / kScreenShareDivisor) - margins -
        scrollBar;
    const int maxHeight = screen.height() / kScreenShareDivisor;

    // Measured as the document lays the text out, each of its breaks a line feed.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, maxTextWidth, maxHeight), Qt::TextWrapAnywhere, area.toPlainText());
    const int height = needed.height() + margins;
    const bool scrolls = height > maxHeight;
    // Decided here: a scroll bar shown for a moment while the text is first
    // laid out narrows it, wraps a line and so makes itself needed.
    area.setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area.setFixedSize(std::max(needed.width(), metrics.averageCharWidth()) + margins + (scrolls ? scrollBar : 0),
                      std::min(height, maxHeight));
}

}  // namespace vintrel
