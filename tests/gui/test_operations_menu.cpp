// The operations in the Spectrum menu: their own group after line measurement's, and a form per command.
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

class OperationsMenuTest : public WindowFixture {};

TEST_F(OperationsMenuTest, ASeparatorSetsTheOperationsApartFromLineMeasurement)
{
    auto* menu = window.menuBar()->findChild<QMenu*>(QStringLiteral("Spectrum1"));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    const qsizetype smooth = items.indexOf(window.menuItem("Smooth1"));
    ASSERT_GT(smooth, 0);

    EXPECT_TRUE(items[smooth - 1]->isSeparator());
    EXPECT_EQ(items[smooth - 2], window.menuItem("Statistics1"));
    EXPECT_EQ(items[smooth + 1], window.menuItem("Rebin1"));
    EXPECT_EQ(items[smooth + 2], window.menuItem("Arithmetic1"));
}

} // namespace
