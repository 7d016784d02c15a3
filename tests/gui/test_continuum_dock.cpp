// The "Continuum" dock: a view of the panel's controls whose button runs the same handler as scripts.
#include "continuum/continuum_controls.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using ContinuumDockTest = WindowFixture;

TEST_F(ContinuumDockTest, ShowsThePanelControlsWithTheirDefaults)
{
    // The dock is looked up by object name and must sit in the right-hand dock area.
    auto* dock = window.findChild<QDockWidget*>(QStringLiteral("ContinuumDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "Continuum");
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    auto* list = widget<QComboBox>("ContFunction");
    ASSERT_NE(list, nullptr);
    // The function list must live inside the dock, not elsewhere in the window.
    EXPECT_TRUE(dock->isAncestorOf(list));
    // Four fitting functions, with spline3 selected by default.
    EXPECT_EQ(list->count(), 4);
    EXPECT_FALSE(list->isEditable()) << "a plain drop-down list";
    EXPECT_EQ(list->currentText(), "spline3");
    // Each line edit's default text, checked by object name.
    const std::pair<const char*, const char*> edits[] = {{"ContOrder", "1"},      {"ContLowReject", "2"},
                                                         {"ContHighReject", "0"}, {"ContIterations", "10"},
                                                         {"ContGrow", "1"},       {"ContAverage", "1"}};
    for (const auto& [name, text] : edits)
        EXPECT_EQ(widget<QLineEdit>(name)->text(), text) << name;
    EXPECT_FALSE(widget<QCheckBox>("ContUsePicks")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>("ContWeighted")->isChecked()) << "unweighted, as IRAF fits";
    EXPECT_EQ(widget<QCheckBox>("ContWeighted")->text(), "Weight by 1/sigma^2");
    EXPECT_EQ(widget<QPushButton>("ContinuumFit1")->text(), "Fit continuum");
}

TEST_F(ContinuumDockTest, WhatTheUserSetsReachesTheFitAndItsMessagesShow)
{
    // The dock lays its widgets out when the window is shown.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    AppState& s = app->state;
    for (int i = 0; i < 50; ++i) {
        s.SpectrumX[i] = 4000 + i;
        // Every Y is 2 except index 20, which is 1. That single dip is the point the fit rejects,
        // giving "49 points used, 1 rejected".
        s.SpectrumY[i] = 2 + (i == 20 ? -1 : 0);
    }
    s.PointCount = 50;
    widget<QComboBox>("ContFunction")->setCurrentIndex(0); // legendre
    auto* order = widget<QLineEdit>("ContOrder");
    // Selecting all before typing replaces the default text as a user would, so "1" becomes "2"
    // rather than "12".
    order->selectAll();
    QTest::keyClicks(order, QStringLiteral("2"));
    auto* grow = widget<QLineEdit>("ContGrow");
    grow->selectAll();
    QTest::keyClicks(grow, QStringLiteral("0"));
    // Message boxes are modal, so each expected acknowledgement must be queued before the click
    // that raises it.
    acknowledgeNext(); // LOADED LEFT TABLE
    acknowledgeNext(); // the fit's rms, used and rejected
    clickControl("ContinuumFit1");

    // After the click the model holds what was typed and chosen in the widgets.
    EXPECT_EQ(app->controls[ContFunction].text, "legendre");
    EXPECT_EQ(app->controls[ContOrder].text, "2");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "message: LOADED LEFT TABLE");
    // Only the first 50 characters are compared, which is the prefix up to the rejected count.
    EXPECT_EQ(seen[1].substr(0, 50), "message: Continuum fit: 49 points used, 1 rejected");
    // The fitted curve fills the second table: 50 points, shown as 50 lines in Memo2.
    EXPECT_EQ(s.SecondCount, 50);
    EXPECT_EQ(editorText("Memo2").count('\n'), 50);
}

TEST_F(ContinuumDockTest, EscapeCancelsALongFitAndNothingChanges)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    AppState& s = app->state;
    for (int i = 0; i < MaxPoints; ++i) {
        s.SpectrumX[i] = 4000 + i * 0.1L;
        s.SpectrumY[i] = 2 + (i % 7) * 0.01L;
    }
    s.PointCount = MaxPoints;
    // The longest fit a polynomial may take: it runs beside the window, which sees the key.
    app->controls[ContFunction].text = "legendre";
    // Order 100 over MaxPoints points is set in the model directly, giving the longest polynomial
    // fit.
    app->controls[ContOrder].text = "100";
    bool pressed = false;
    // A zero-delay timer fires once the event loop runs, which happens while the fit is in
    // progress. The Escape it sends reaches the window, and pressed confirms the timer actually
    // ran.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&window, Qt::Key_Escape);
        pressed = true;
    });
    acknowledgeNext();
    clickControl("ContinuumFit1");

    EXPECT_TRUE(pressed);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "message: Continuum: the fit was cancelled; nothing was changed");
    // The cancelled fit leaves the second table empty, and readFileBytes reports an.txt as
    // "<missing>".
    EXPECT_EQ(s.SecondCount, 0);
    EXPECT_EQ(readFileBytes(drive.native("C://VELK//KOLDAR//an.txt")), "<missing>");
}

} // namespace
