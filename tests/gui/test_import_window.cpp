// Spectrum import and FITS export in the window: the menu items, Ctrl+I, the file dialog's filters and
// the X window question.
#include "window_fixture.h"

#include "support/fits_fixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>

namespace {

using ImportWindowTest = WindowFixture;

TEST_F(ImportWindowTest, TheFileMenuOffersImportAndExportAndCtrlIImports)
{
    QAction* import = window.menuItem("FileImport1");
    QAction* exportFits = window.menuItem("FileExportFits1");
    ASSERT_NE(import, nullptr);
    ASSERT_NE(exportFits, nullptr);
    EXPECT_EQ(import->text(), "&Import spectrum...\tCtrl+I");
    EXPECT_EQ(exportFits->text(), "&Export spectrum as FITS...");
    auto* shortcut = window.findChild<QAction*>(QStringLiteral("FileImport1Key"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_TRUE(window.actions().contains(shortcut));

    // A three-value FITS image whose linear axis is 6100 at reference pixel 1, so the X values are
    // 6100, 6101 and 6102.
    const std::filesystem::path file =
        writeTable("star.fits", fitsfixture::image({1, 2, 3}, {fitsfixture::card("CRVAL1", "6100"),
                                                               fitsfixture::card("CRPIX1", "1")}));
    // The filters are captured inside the callback, because the file dialog exists only while the
    // trigger is running.
    QStringList filters;
    answerNext([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        filters = files.nameFilters();
        files.selectFile(QString::fromStdString(file.string()));
        return static_cast<int>(QDialog::Accepted);
    });
    // Dismisses the import summary message, which is recorded as seen[1] after the file dialog's
    // entry at seen[0].
    acknowledgeNext();
    shortcut->trigger();
    EXPECT_EQ(filters,
              (QStringList{"Spectra (*.fits *.fit *.fts *.txt *.dat *.csv *.ecsv)", "All Files (*)"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1],
              "message: Imported 3 points from HDU 0 (PRIMARY), X from the linear axis. The file has no "
              "uncertainties (no sigma)");
    EXPECT_EQ(app->state.PointCount, 3);
    // The editor rows appear only after the table fills finish; each row pairs an axis X with its
    // value, separated by four spaces.
    finishTableFills();
    EXPECT_EQ(editorText("Memo1"), "6100    1\n6101    2\n6102    3\n");
}

TEST_F(ImportWindowTest, TheXWindowQuestionReadsTwoNumbersWithAPoint)
{
    // First answer: the fields show the form's defaults, 6100.5 and 6500. Replacing From with
    // "abc" makes the form report an error and ask again.
    answerNext([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("XWindowFrom")->text(), "6100.5");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("XWindowTo")->text(), "6500");
        dialog.findChild<QLineEdit*>("XWindowFrom")->setText("abc");
        return static_cast<int>(QDialog::Accepted);
    });
    acknowledgeNext();
    // Second answer: surrounding spaces are accepted, and "6.3e3" reads as 6300, so exponent
    // notation works.
    answerNext([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("XWindowFrom")->setText(" 6200.25 ");
        dialog.findChild<QLineEdit*>("XWindowTo")->setText("6.3e3");
        return static_cast<int>(QDialog::Accepted);
    });
    // This Form is named window and hides the fixture's window member for the rest of this test.
    Form window("window", "File has 40000 points", "Import a window of X");
    window.addNumber("from", "X from", 6100.5).addNumber("to", "X to", 6500);
    const std::optional<Form> chosen = ui.ask(window);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->number("from"), 6200.25);
    EXPECT_EQ(chosen->number("to"), 6300.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"dialog: Import a window of X",
                                              "message: \"X from\" must be a number, such as 6500.5",
                                              "dialog: Import a window of X"}));

    // A cancelled form gives an empty optional, not a form with its default numbers.
    cancelNext();
    EXPECT_FALSE(ui.ask(window).has_value());
}

} // namespace
