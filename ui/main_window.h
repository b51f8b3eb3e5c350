#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

namespace vintrel {

class Announcer;
class TValueListEditor;

// The main window, built from its form description: the help text, the
// parameter table and the calculate button.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TValueListEditor* gdt_values() const;

public slots:
    // The calculate command: the turn count of the table's inputs into row 6.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AnnounceTurnCount();

    std::unique_ptr<Ui::TForm1> ui_;
    Announcer* announcer_;
};

}  // namespace vintrel
