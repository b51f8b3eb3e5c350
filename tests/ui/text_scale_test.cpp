/*
 * Builds the form at a raised resolution and checks that its texts still fit and that controls,
 * key column and rows grow by one common factor. Each test gets a fresh, shown form from init(),
 * and the factor is taken from the form's actual width, so the tests hold for any sufficiently
 * large resolution.
 */
#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

#include "drawn_whole.h"
#include "gui_test_support.h"
#include "ui/button.h"
#include "ui/main_window.h"
#include "ui/value_list_editor.h"

using namespace vintrel;

// Runs at a screen resolution above the design's 96 pixels per inch, with Qt's
// own high-DPI scaling off, so that the form's scaling rule does the work.
class FormScalingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form_.reset(); }

    void everyTextIsDrawnWhole();
    void theControlsAndCellsKeepTheDesignedProportions();

private:
    TValueListEditor* Table() const { return form_->gdt_values(); }
    QPlainTextEdit* Memo() const { return form_->findChild<QPlainTextEdit*>("Memo1"); }
    TButton* Button() const { return form_->findChild<TButton*>("Button1"); }

    std::unique_ptr<TForm1> form_;
};

void FormScalingTest::init()
{
    form_ = std::make_unique<TForm1>();
    // At 96 or below nothing would be enlarged and the tests would prove little, so a wrong
    // environment fails here with the settings to use.
    QVERIFY2(form_->logicalDpiY() > 96, "run with QT_FONT_DPI above 96 and QT_ENABLE_HIGHDPI_SCALING=0");
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void FormScalingTest::everyTextIsDrawnWhole()
{
    // Calculating first puts the long turn count into row 6, so that it is measured too.
    QTest::keyClick(Button(), Qt::Key_Return);
    const QString name = QStringLiteral("vintrel-window-%1dpi.png").arg(form_->logicalDpiY());
    QVERIFY(form_->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name)));

    const QStringList cut = testing::HelpLinesNotDrawnWhole(*Memo()) + testing::CellTextsNotDrawnWhole(*Table());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    QVERIFY(testing::CaptionDrawnWhole(*Button()));
}

void FormScalingTest::theControlsAndCellsKeepTheDesignedProportions()
{
    const double scale = form_->width() / 436.0;
    QVERIFY2(scale > 1.3, qPrintable(QString::number(scale)));
    // Rounding to whole pixels may cost up to one pixel: at a scale of 1.5 the 287 of the key
    // column becomes 430.5, and 430 and 431 both pass.
    const auto near = [&](int actual, int designed) { return qAbs(actual - designed * scale) <= 1.0; };

    QVERIFY(near(form_->height(), 574));
    struct Designed {
        const QWidget* control;
        QRect geometry;
    };
    for (const Designed& designed : {Designed{Memo(), {0, 0, 433, 321}}, Designed{Table(), {0, 336, 433, 185}},
                                     Designed{Button(), {8, 528, 121, 41}}}) {
        const QRect g = designed.control->geometry();
        const QRect d = designed.geometry;
        QVERIFY2(near(g.x(), d.x()) && near(g.y(), d.y()) && near(g.width(), d.width()) && near(g.height(), d.height()),
                 designed.control->objectName().toUtf8());
    }
    QVERIFY(near(Table()->KeyColumnWidth(), 287));
    for (int row = 0; row < Table()->model()->rowCount(); ++row) {
        QVERIFY(near(Table()->rowHeight(row), 18));
    }
    // The value column still fills what the key column leaves.
    QCOMPARE(Table()->columnWidth(0) + Table()->columnWidth(1), Table()->viewport()->width());
}

VINTREL_GUI_TEST_MAIN(FormScalingTest)
#include "text_scale_test.moc"
