#pragma once

#include <QList>
#include <QString>
#include <QtTest>

#include "app/application.h"

namespace vintrel::testing {

struct ShownBox {
    QString text;
    QString caption;
    QWidget* owner;
};

// Records every error box instead of showing it, so that a test can check each
// box it expects and fail on any other.
class ErrorBoxRecorder {
public:
    ErrorBoxRecorder() : realDisplay_(Application->messageBoxDisplay)
    {
        Application->messageBoxDisplay = [this](QWidget* owner, const QString& text, const QString& caption) {
            boxes_.append({text, caption, owner});
        };
    }
    ~ErrorBoxRecorder() { Application->messageBoxDisplay = realDisplay_; }
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    // The boxes shown since the last call.
    QList<ShownBox> Take() { return std::exchange(boxes_, {}); }

    const TApplication::MessageBoxDisplay& RealDisplay() const { return realDisplay_; }

private:
    TApplication::MessageBoxDisplay realDisplay_;
    QList<ShownBox> boxes_;
};

}  // namespace vintrel::testing

// A QtTest main that runs the tests inside the application object.
#define VINTREL_GUI_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        vintrel::TApplication application(argc, argv);                                                                 \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
