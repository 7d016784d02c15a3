// specdesk: the window program. The window shows at once; start-up processing of the command line
// (load, read and plot a table) runs in the first turn of the event loop, so the user sees the window
// being filled rather than waiting for it. The event loop runs until the main window closes.
#include "app/rooms.h"
#include "gui/main_window.h"
#include "gui/qt_ui_services.h"
#include "recording/answer_recording_ui.h"

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The command line is the program's own: Qt gets only the program name, so an argument such as
    // "-style" names a table file here instead of changing the window.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("specdesk"));

    const DriveMapping drive = DriveMapping::fromEnvironment();
    QtUiServices ui(drive);
    // Every answer the user gives a dialog reaches the recorder of sessions where it is given.
    SessionRecorder recorder;
    AnswerRecordingUi answerRecordingUi(ui, recorder);
    const auto app = makeProgramApp(answerRecordingUi, drive);
    MainWindow window(*app, ui, recorder);

    window.show();
    // A start-up that asks to close the window closes it from the event loop, which then ends.
    QTimer::singleShot(0, &window, [&window, &arguments] { window.start(arguments); });
    return QApplication::exec();
}
