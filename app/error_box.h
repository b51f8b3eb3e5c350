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
// its OK button stay on the screen. Enter, Esc, OK and the close box dismiss it.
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

    std::unique_ptr<Ui::ErrorBox> ui_;
};

}  // namespace vintrel
