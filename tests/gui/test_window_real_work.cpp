// The window for real work: a plot fitted to its data with one key, plot keys at the cursor whatever has
// the keyboard, imports that start clean, a warning where FIT divides by a continuum that is not
// positive, and a status bar that keeps nothing stale and writes '.'.
#include "plot/plot_controls.h"
#include "support/fits_fixture.h"
#include "window_fixture.h"

#include "app/window_controls.h"
#include "gui/plot_view.h"
#include "measure/measure_controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>

namespace {

class RealWorkTest : public WindowFixture {
  protected:
    void startWithExample()
    {
        const auto table = std::filesystem::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt";
        window.start({table.string()});
        view = widget<PlotView>("Image1");
        // The keys follow the pointer over a plot on the screen.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    /** Puts the pointer over the plot (or elsewhere), as a user resting the mouse there. */
    void pointerOverPlot(bool over)
    {
        QCursor::setPos(over ? view->mapToGlobal(view->rect().center())
                             : view->mapToGlobal(QPoint(-50, -50)));
    }

    /** A key pressed while `focus` has the keyboard. */
    void pressIn(QWidget* focus, Qt::Key key)
    {
        focus->setFocus();
        QTest::keyClick(focus, key);
    }

    std::string status() { return app->controls[StatusBar1].text; }

    /** Two continuum points held as the mouse would have picked them. */
    void pickTwo(Extended x0, Extended y0, Extended x1, Extended y1)
    {
        window.run([=](App& a) {
            a.state.PickX[0] = x0;
            a.state.PickY[0] = y0;
            a.state.PickX[1] = x1;
            a.state.PickY[1] = y1;
            a.state.PickCount = 2;
        });
    }

    PlotView* view = nullptr;
};

TEST_F(RealWorkTest, FitToDataIsInThePlotMenuAndKeyAAtTheCursor)
{
    startWithExample();
    EXPECT_EQ(QString::fromLatin1(window.windowTitle().toLatin1()), "SDI Application - halpha_two_column.txt")
        << "the designed caption, then the file";
    QAction* fit = window.menuItem("FitToData1");
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->text(), "&Fit to data\tA");
    for (const auto& [name, checked] : {std::pair{"FitNewSpectra1", true}, std::pair{"ClipToAxes1", false}}) {
        SCOPED_TRACE(name);
        QAction* check = window.menuItem(name);
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->isCheckable());
        EXPECT_EQ(check->isChecked(), checked);
    }

    // "Preplot" put the H-alpha example (6463 to 6662.5) on 6460 to 6760.
    EXPECT_EQ(widget<QLineEdit>("Edit2")->text(), "6460");
    auto* memo = widget<QPlainTextEdit>("Memo1");
    pointerOverPlot(true);
    pressIn(memo, Qt::Key_A);
    EXPECT_EQ(widget<QLineEdit>("Edit2")->text(), "6460");
    EXPECT_EQ(widget<QLineEdit>("Edit5")->text(), "20");
    EXPECT_EQ(widget<QLineEdit>("Edit3")->text(), "11") << "6460 to 6680 holds 6463 to 6662.5";
    EXPECT_EQ(status(), "X 6460 to 6680 step 20, Y 0.5 to 4 step 0.5");
    EXPECT_FALSE(memo->toPlainText().endsWith("a")) << "the key went to the plot, not the table";

    QAction* clip = window.menuItem("ClipToAxes1");
    clip->trigger();
    EXPECT_TRUE(app->controls[ClipToAxes1].checked);
    EXPECT_TRUE(clip->isChecked());
}

TEST_F(RealWorkTest, PlotKeysActAtTheCursorAndTypingElsewhereStaysTyping)
{
    startWithExample();
    auto* title = widget<QLineEdit>("Edit8");
    title->end(false);

    pointerOverPlot(false);
    pressIn(title, Qt::Key_Z);
    EXPECT_FALSE(app->controls[ZoomBox1].checked);
    EXPECT_EQ(title->text(), "TITLEz") << "the mouse elsewhere: a Z is typed";

    pointerOverPlot(true);
    const struct Key {
        Qt::Key key;
        const ControlDeclaration& control;
    } keys[] = {{Qt::Key_Z, ZoomBox1}, {Qt::Key_E, MeasureLine1}, {Qt::Key_M, Statistics1}};
    for (const Key& k : keys) {
        SCOPED_TRACE(std::string(k.control.name));
        pressIn(title, k.key);
        EXPECT_TRUE(app->controls[k.control].checked) << "the mouse over the plot: the plot's key";
        EXPECT_EQ(title->text(), "TITLEz") << "nothing typed";
    }
    const QString before = widget<QLineEdit>("Edit2")->text();
    pressIn(widget<QPlainTextEdit>("Memo2"), Qt::Key_Right);
    EXPECT_NE(widget<QLineEdit>("Edit2")->text(), before) << "an arrow pans at the cursor";

    pointerOverPlot(false);
    pressIn(title, Qt::Key_E);
    EXPECT_EQ(title->text(), "TITLEze");
}

TEST_F(RealWorkTest, AnImportForgetsThePicksAndFitDividingByANonPositiveContinuumWarns)
{
    startWithExample();
    // Picks on the example whose line goes below zero inside it: from 1 at 6470 to 0.1 at 6570.
    pickTwo(6470, 1, 6570, 0.1L);
    acknowledgeNext(); // LOADED LEFT TABLE
    clickControl("Button15");
    EXPECT_EQ(status(),
              "Warning: the continuum is <= 0 from X=6581.5 to X=6662.5: the spectrum divided by it "
              "changes sign there");

    window.run([](App& a) { a.state.PickCount = 2; });
    const std::filesystem::path file =
        writeTable("star.fits", fitsfixture::image({1, 2, 3}, {fitsfixture::card("CRVAL1", "6100"),
                                                               fitsfixture::card("CRPIX1", "1")}));
    chooseFile(file);
    acknowledgeNext(); // the import's summary
    window.menuItem("FileImport1")->trigger();
    EXPECT_EQ(app->state.PickCount, 0);
    EXPECT_EQ(app->controls.Label13.text, "k fit=0");
    EXPECT_EQ(status(), "Import: the 2 continuum points picked on the spectrum before were forgotten");
    EXPECT_EQ(widget<QLineEdit>("Edit2")->text(), "6100") << "opened fitted: 6100 to 6102";
    EXPECT_EQ(widget<QLineEdit>("Edit5")->text(), "0,2");

    // File Open keeps its designed reading and only notes the picks that remain.
    window.run([](App& a) { a.state.PickCount = 3; });
    chooseFile(std::filesystem::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt");
    window.menuItem("FileOpenItem")->trigger();
    EXPECT_EQ(app->state.PickCount, 3);
    EXPECT_EQ(status(),
              "The 3 continuum points picked on the spectrum before are still picked (\"new\" forgets "
              "them)");
}

TEST_F(RealWorkTest, TheStatusBarWritesAPointAndLosesStaleText)
{
    startWithExample();
    ASSERT_EQ(app->DecimalSeparator, ',') << "the example's table turned the separator to ','";
    QWheelEvent wheel(QPointF(400, 300), view->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_EQ(status(), "X 6498.9 to 6718.9 step 20, Y 0 to 3.6 step 0.36");

    clickControl("Button11"); // "plot" says nothing of its own
    EXPECT_EQ(status(), "");
}

TEST_F(RealWorkTest, ShowResultInOneStepAndQuietMessagesInTheStatusBarAndTheLog)
{
    startWithExample();
    QAction* quiet = window.menuItem("QuietMessages1");
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(quiet->isChecked()) << "the designed boxes by default";
    quiet->trigger();
    EXPECT_TRUE(app->controls[QuietMessages1].checked);

    // A FIT whose continuum is positive: its "LOADED LEFT TABLE" comes without a box.
    pickTwo(6470, 1, 6650, 1.1L);
    clickControl("Button15");
    EXPECT_TRUE(seen.empty()) << "no box";
    EXPECT_EQ(status(), "LOADED LEFT TABLE");
    auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("MessageLogText"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->toPlainText(), "LOADED LEFT TABLE");
    EXPECT_TRUE(log->isVisible()) << "the log shows with its first message";

    window.menuItem("ShowResult1")->trigger();
    EXPECT_TRUE(widget<QCheckBox>("CheckBox11")->isChecked()) << "PLOT THIS DATA";
    EXPECT_EQ(widget<QLineEdit>("Edit6")->text(), "0,5") << "Y fitted to the normalised result";
    EXPECT_EQ(status(), "X 6460 to 6680 step 20, Y 0.5 to 3.5 step 0.5");

    // Errors still come as boxes.
    widget<QLineEdit>("Edit2")->setText("abc");
    acknowledgeNext();
    clickControl("Button3");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("error: ", 0), 0u) << seen[0];
}

} // namespace
