// The panels below the plot: closed with their title bar's close button, they stay closed through the
// next command, because the model is told.
#include "window_fixture.h"

#include "gui/correlation_panel.h"
#include "gui/measure_panel.h"
#include "measure/measure_controls.h"
#include "velocity/velocity_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QTest>

#include <functional>

namespace {

using PanelDockTest = WindowFixture;

TEST_F(PanelDockTest, APanelClosedWithItsCloseButtonStaysClosed)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const ControlDeclaration& control;
        QDockWidget* dock;
    };
    const Case cases[] = {
        {Measurements1, window.measurePanel()->dock()},
        {Correlation1, window.correlationPanel()->dock()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.name);
        c.dock->toggleViewAction()->trigger();
        ASSERT_TRUE(app->controls[c.control].visible);
        auto* close = c.dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
        ASSERT_NE(close, nullptr);
        close->click();
        EXPECT_FALSE(app->controls[c.control].visible);
        clickControl("Button11");
        EXPECT_FALSE(c.dock->isVisible()) << "closed stays closed after \"plot\"";
    }
}

} // namespace
