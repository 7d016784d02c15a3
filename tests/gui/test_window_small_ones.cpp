// Small things of daily work: the continuum function as a plain list named in any case, a warning for a
// Gaussian wider than its marks, a tooltip on every panel field and tool button, export dialogs that
// propose the last export folder and the object's name, and a help window that searches.
#include "continuum/continuum_controls.h"
#include "measure/measure_controls.h"
#include "plot/pixel_mapping.h"
#include "plot/plot_controls.h"
#include "spectrum/spectrum_model.h"
#include "window_fixture.h"

#include "gui/help_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using SmallOnesTest = WindowFixture;

TEST_F(SmallOnesTest, TheContinuumFunctionIsAPlainListNamedInAnyCase)
{
    auto* list = widget<QComboBox>("ContFunction");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());

    // A script's text in any case shows as its entry, and stays as typed.
    window.run([](App& a) { a.controls[ContFunction].text = "Chebyshev"; });
    EXPECT_EQ(list->currentText(), "chebyshev");
    window.run([](App&) {});
    EXPECT_EQ(app->controls[ContFunction].text, "Chebyshev");

    // A text that names no entry shows as it is, with no entry chosen; the fit then says why.
    window.run([](App& a) { a.controls[ContFunction].text = "cubic"; });
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->placeholderText(), "cubic");
    window.run([](App&) {});
    EXPECT_EQ(app->controls[ContFunction].text, "cubic");

    // The user's choice reaches the model.
    list->setCurrentIndex(3);
    emit list->activated(3);
    EXPECT_EQ(app->controls[ContFunction].text, "spline1");
}

TEST_F(SmallOnesTest, AGaussianWiderThanItsMarksWarnsInTheStatusBar)
{
    // An absorption line of sigma 5 (FWHM 11.8) at 4050, marked on its continuum 10 apart.
    std::string table;
    for (int x = 4000; x <= 4100; ++x) {
        const double d = (x - 4050) / 5.0;
        table += std::to_string(x) + " " + std::to_string(1 - 0.5 * std::exp(-d * d / 2)) + "\r\n";
    }
    window.start({writeTable("line.txt", table).string()});
    window.menuItem("QuietMessages1")->trigger();
    const auto clickAt = [this](double x, double y) {
        const AppState& s = app->state;
        const QPoint at(pixelCoordinate(mapToColumn(x, s.XStart, s.XAxisEnd, s.XAxisEndPixel)),
                        pixelCoordinate(mapToRow(y, s.YStart, s.YAxisEnd, s.YAxisEndPixel)));
        QTest::mouseClick(window.widget("Image1"), Qt::LeftButton, Qt::NoModifier, at);
    };
    window.menuItem("MeasureLine1")->trigger();
    clickAt(4045, 1);
    clickAt(4055, 1);
    window.menuItem("FitGaussian1")->trigger();
    const std::string status = app->controls[StatusBar1].text;
    EXPECT_EQ(status.rfind("Warning: the Gaussian's FWHM=11.", 0), 0u) << status;
    EXPECT_NE(status.find("is wider than its marks"), std::string::npos) << status;
}

TEST_F(SmallOnesTest, EveryPanelFieldAndToolButtonHasATooltip)
{
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
        for (QWidget* field : dock->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(field) != nullptr ||
                               qobject_cast<QComboBox*>(field) != nullptr ||
                               qobject_cast<QAbstractButton*>(field) != nullptr;
            // The dock's title-bar buttons, a list's edit and a table's corner button are Qt's own parts.
            if (!input || field->objectName().startsWith(QStringLiteral("qt_")) ||
                qobject_cast<QLineEdit*>(field->parentWidget()) != nullptr ||
                qobject_cast<QAbstractItemView*>(field->parentWidget()) != nullptr)
                continue;
            EXPECT_FALSE(field->toolTip().isEmpty())
                << dock->objectName().toStdString() << ": " << field->objectName().toStdString();
        }
        if (QWidget* content = dock->widget();
            content != nullptr && content->findChildren<QWidget*>().isEmpty())
            EXPECT_FALSE(content->toolTip().isEmpty()) << dock->objectName().toStdString() << " (a view)";
    }
    // A tab bar's scroll arrows are Qt's own parts too.
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->isVisibleTo(&window) && !button->objectName().startsWith(QStringLiteral("qt_")) &&
            qobject_cast<QTabBar*>(button->parentWidget()) == nullptr)
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
}

TEST_F(SmallOnesTest, ExportDialogsProposeTheLastExportFolderAndTheObjectName)
{
    window.start(
        {(std::filesystem::path(SPECDESK_SOURCE_DIR) / "examples" / "halpha_two_column.txt").string()});
    window.run([](App& a) { a.part<SpectrumModel>().observation.object = "NGC 4151"; });
    const std::filesystem::path exports = drive.root() / "exports";
    std::filesystem::create_directories(exports);

    std::string proposed;
    answerNext([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        proposed = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
        files.selectFile(QString::fromStdString((exports / "ngc.png").string()));
        return static_cast<int>(QDialog::Accepted);
    });
    window.menuItem("PlotExportPng1")->trigger();
    EXPECT_EQ(proposed, "NGC_4151.png");
    ASSERT_TRUE(std::filesystem::exists(exports / "ngc.png"));

    // The SVG export starts where the PNG went.
    QString folder;
    answerNext([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        proposed = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text().toStdString();
        folder = files.directory().absolutePath();
        return static_cast<int>(QDialog::Rejected);
    });
    window.menuItem("PlotExportSvg1")->trigger();
    EXPECT_EQ(proposed, "NGC_4151.svg");
    EXPECT_EQ(folder.toStdString(), std::filesystem::canonical(exports).string());
}

TEST_F(SmallOnesTest, TheHelpWindowSearchesItsPage)
{
    HelpWindow& help = ui.helpWindow();
    help.browser()->setHtml(QStringLiteral("<p>Zoom box: drag a rectangle.</p><p>Fit continuum.</p>"
                                           "<p>Zoom about the cursor with the wheel.</p>"));
    QLineEdit* search = help.searchBox();
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->placeholderText().isEmpty());
    QTest::keyClicks(search, QStringLiteral("zoom"));
    EXPECT_EQ(help.browser()->textCursor().selectedText(), "Zoom") << "found while typing, any case";
    const int first = help.browser()->textCursor().position();
    QTest::keyClick(search, Qt::Key_Return);
    const int second = help.browser()->textCursor().position();
    EXPECT_GT(second, first) << "Enter: the next place";
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(help.browser()->textCursor().position(), first) << "round to the top";

    auto* result = help.findChild<QLabel*>(QStringLiteral("HelpSearchResult"));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->text().isEmpty());
    QTest::keyClicks(search, QStringLiteral("xyz"));
    EXPECT_EQ(result->text(), "Not found");
}

} // namespace
