#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <memory>

namespace Ui {
class ErrorBox;
}

namespace vintrel {

// The error box: an icon, the message and one OK button, modal to the whole
// program. The message is plain text, shown whole however long: past a bound
// the box stops growing and the text wraps anywhere and scrolls, so the box and
// its OK button stay on the screen. The focus stays on OK, so Space, Enter and
// Esc dismiss it whatever was clicked, as does the close box; Ctrl+C copies the
// selected part of the message, or all of it when nothing is selected.
class ErrorBox : public QDialog {
    Q_OBJECT

public:
    ErrorBox(QWidget* owner, const QString& text, const QString& caption, const QPixmap& icon);
    ~ErrorBox() override;

    QString Text() const;

    // Makes every error box an alert to screen readers; once per process.
    static void InstallAccessibility();

private:
    void FitMessageArea();
    void CopyMessage() const;

    std::unique_ptr<Ui::ErrorBox> ui_;
    // The message as given: the text document shown would turn a paragraph
    // separator or its frame markers into line breaks.
    QString text_;
};

}  // namespace vintrel
