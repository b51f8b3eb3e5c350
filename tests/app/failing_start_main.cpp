// The real entry function with a main form that cannot be built: start-up
// must show one error box and end with exit code 0, the form never shown.
#include <QWidget>

#include "app/entry.h"
#include "calc/exceptions.h"

namespace {

class UnbuildableForm : public QWidget {
public:
    UnbuildableForm() { throw vintrel::EConvertError("The form description could not be read"); }
};

}  // namespace

int main(int argc, char** argv)
{
    UnbuildableForm* form = nullptr;
    return vintrel::WinMain(argc, argv, form);
}
