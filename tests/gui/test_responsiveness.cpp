// The longest commands on a table of 30000 points through the window: each ends, the table editors
// are filled in later turns of the event loop, and the left editor ends up showing the whole table.
// How long they take is measured in bench/bench_window_commands.cpp.
#include "window_fixture.h"

#include "gui/control_sync.h"
#include "support/full_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

using ResponsivenessTest = WindowFixture;

TEST_F(ResponsivenessTest, LongestCommandsOnAFullTableFinishAndFillTheEditors)
{
    const auto file = writeTable("full.txt", fullSpectrumTable());
    // Every message box is acknowledged at once.
    ui.setDialogRunner([this](QDialog& dialog) {
        seen.push_back(describeDialog(dialog));
        return static_cast<int>(QDialog::Accepted);
    });

    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"start-up (load, copy, preplot, plot)", [&] { window.start({file.string()}); }},
        {"Preplot", [&] { QTest::mouseClick(window.widget("Button1"), Qt::LeftButton); }},
        {"plot", [&] { QTest::mouseClick(window.widget("Button11"), Qt::LeftButton); }},
        {"Max-Min", [&] { QTest::mouseClick(window.widget("Button12"), Qt::LeftButton); }},
        {"regognise", [&] { QTest::mouseClick(window.widget("Button8"), Qt::LeftButton); }},
        {"pick",
         [&] {
             QTest::mouseRelease(window.widget("Image1"), Qt::LeftButton, Qt::NoModifier, {100, 300});
         }},
        {"pick",
         [&] {
             QTest::mouseRelease(window.widget("Image1"), Qt::LeftButton, Qt::NoModifier, {700, 300});
         }},
        {"FIT (fit, write an.txt, load the left table)",
         [&] { QTest::mouseClick(window.widget("Button15"), Qt::LeftButton); }},
        {"right table to left table", [&] { QTest::mouseClick(window.widget("BitBtn2"), Qt::LeftButton); }},
        // The dock is laid out only once the window shows: the button is pressed as a click would.
        {"Fit continuum", [&] { widget<QAbstractButton>("ContinuumFit1")->click(); }},
    };
    // An editor is read-only while it is being filled.
    auto* right = widget<QPlainTextEdit>("Memo1");
    auto* left = widget<QPlainTextEdit>("Memo2");
    const auto filling = [&] { return right->isReadOnly() || left->isReadOnly(); };

    for (const Step& step : steps) {
        step.run();
        int turns = 0;
        while (filling() && turns++ < 100000)
            QCoreApplication::processEvents();
        EXPECT_FALSE(filling()) << step.name << ": the editors are never filled";
    }
    EXPECT_EQ(app->state.PointCount, 30000);
    EXPECT_EQ(app->controls.Memo2.lines.count(), 30000) << "the left table holds the full spectrum";
    EXPECT_EQ(tableFromEditor(*left), app->controls.Memo2.lines) << "and its editor shows all of it";
    EXPECT_EQ(seen.front(), "message: LOADED LEFT TABLE");
    EXPECT_EQ(seen.back().rfind("message: Continuum fit: ", 0), 0u) << testing::PrintToString(seen);
}

// A long computation runs beside the event loop: timers keep firing (the window keeps painting and
// filling its editors), and what the computation throws reaches the command.
TEST_F(ResponsivenessTest, WorkBesideTheWindowLetsTheEventLoopTurn)
{
    std::atomic<bool> timerFired{false};
    QTimer::singleShot(0, [&timerFired] { timerFired = true; });
    bool sawTheTimer = false;
    ui.runBesideWindow([&] {
        // Waits (at most ten seconds) for the timer, which only the event loop can fire.
        for (int i = 0; i < 10000 && !timerFired; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawTheTimer = timerFired;
    });
    EXPECT_TRUE(sawTheTimer) << "the event loop turned while the work ran";

    EXPECT_FALSE(QApplication::overrideCursor()) << "the wait cursor is gone";

    EXPECT_THROW(ui.runBesideWindow([] { throw std::runtime_error("fit failed"); }), std::runtime_error);
}

// Shortcuts and the close box are no input events, yet they start commands: while work runs beside the
// window they wait, so no second command reads the context the work reads. Once it is done they act.
TEST_F(ResponsivenessTest, ShortcutsAndTheCloseBoxDoNothingWhileWorkRunsBesideTheWindow)
{
    QWidget other;
    auto* save = new QAction(&other);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    other.addAction(save);
    int saved = 0;
    QObject::connect(save, &QAction::triggered, [&saved] { ++saved; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    struct Case {
        const char* what;
        std::function<void()> deliver;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"Ctrl+S", [&] { QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier); },
         [&] { return saved > 0; }},
        {"the close box", [&] { other.close(); }, [&] { return !other.isVisible(); }},
    };
    for (const Case& c : cases) {
        std::atomic<bool> delivered{false};
        QTimer::singleShot(0, [&] {
            c.deliver();
            delivered = true;
        });
        ui.runBesideWindow([&delivered] {
            for (int i = 0; i < 10000 && !delivered; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        ASSERT_TRUE(delivered) << c.what;
        EXPECT_FALSE(c.acted()) << c.what << " acted while the work ran";
        c.deliver();
        EXPECT_TRUE(c.acted()) << c.what << " acts once the work is done";
    }
}

} // namespace
