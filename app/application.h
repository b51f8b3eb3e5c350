#pragma once

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vintrel {

// The application object: the title, the main form, the event loop and the one
// place where errors reach the user, in a modal error box.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // Shows one message box and returns when it is dismissed. Tests replace it.
    using MessageBoxDisplay = std::function<void(QWidget* owner, const QString& text, const QString& caption)>;

    TApplication(int& argc, char** argv);
    ~TApplication() override;

    const QString& Title() const { return title_; }
    QWidget* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }

    void Initialize() {}

    // Builds a form owned by the application; the first one becomes the main
    // form. `reference` is empty if building it fails.
    template <class Form>
    void CreateForm(Form*& reference);

    // Shows the main form and runs the event loop until the program ends.
    void Run();

    // Reports the exception being handled; call it from inside a catch block.
    void HandleException();
    void ShowException(const std::exception& error);
    // Every box the program shows is an error box, with the stop sign.
    void MessageBox(const QString& text, const QString& caption);

    // Asks the event loop to end after the events already queued.
    void Terminate();

    MessageBoxDisplay messageBoxDisplay;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadDecimalSeparator();
    const QPixmap& StopSign();
    void EndSession();

    QString title_;
    QPointer<QWidget> mainForm_;
    bool terminated_ = false;
    std::vector<std::unique_ptr<QWidget>> forms_;
    QPixmap stopSign_;
};

// The one application object of the process, while it exists.
extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference)
{
    reference = nullptr;
    // Room first: once the form is built, keeping it cannot fail.
    forms_.reserve(forms_.size() + 1);
    auto form = std::make_unique<Form>();
    reference = form.get();
    if (!mainForm_) {
        mainForm_ = form.get();
        // Closing the main form ends the program.
        mainForm_->installEventFilter(this);
    }
    forms_.push_back(std::move(form));
}

}  // namespace vintrel
