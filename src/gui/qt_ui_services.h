#pragma once

#include "platform/drive_mapping.h"
#include "platform/ui_services.h"

#include <QPointer>

#include <QString>

#include <functional>
#include <map>
#include <memory>

class AboutBox;
class HelpWindow;
class QDialog;
class QUrl;
class QWidget;

/**
 * @brief The user-interface services of the window program: real message boxes, file dialogs, the
 * About box and the help window. Every modal dialog runs through one replaceable runner, so tests can
 * answer a dialog (inspect it, fill it in, return its result) without a user.
 */
class QtUiServices : public UiServices {
  public:
    /** @brief Runs a modal dialog and returns its result code (QDialog::exec by default). */
    using DialogRunner = std::function<int(QDialog&)>;

    /** @brief Opens an address in a browser, false when none started (QDesktopServices by default). */
    using BrowserOpener = std::function<bool(const QUrl&)>;

    explicit QtUiServices(DriveMapping drive);
    ~QtUiServices() override;
    QtUiServices(const QtUiServices&) = delete;
    QtUiServices& operator=(const QtUiServices&) = delete;

    /** @brief The main window: the parent of the dialogs and what closeMainWindow closes. */
    void attachWindow(QWidget* window);
    void setDialogRunner(DialogRunner runner);
    void setBrowserOpener(BrowserOpener opener) { openUrl_ = std::move(opener); }
    /** @brief Takes a message instead of a box when it returns true (the window's "Quiet messages"). */
    using QuietMessages = std::function<bool(const std::string& text)>;
    void setQuietMessages(QuietMessages quiet) { quiet_ = std::move(quiet); }
    /** @brief Whether a command asked to close the main window (start-up may ask before it shows). */
    bool closeRequested() const { return closeRequested_; }

    /** @brief The folder each kind of file dialog last chose from, by kind ("open:TEXT - TXT",
     * "save:export"); the window keeps them between runs. */
    const std::map<QString, QString>& lastFolders() const { return lastFolders_; }
    void setLastFolders(std::map<QString, QString> folders) { lastFolders_ = std::move(folders); }
    /** @brief Called with each file an open dialog gives, for the window's recent files. */
    void setFileOpened(std::function<void(const QString& file)> opened) { fileOpened_ = std::move(opened); }
    /** @brief The next open dialog gives `file` without showing itself (a recent file chosen); an empty
     * name shows the dialogs again. */
    void answerNextOpen(const QString& file) { nextOpen_ = file; }

    AboutBox& aboutBox() { return *about_; }
    HelpWindow& helpWindow();

    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    void reportErrorWithHint(const std::string& text, const std::string& hint) override;
    Answer confirm(const std::string& question) override;
    std::optional<std::string> openDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveDialog(const FileDialogRequest& request) override;
    void closeMainWindow() override;
    void startProgram(const std::string& commandLine, int showMode) override;
    void showHelp(const std::string& helpFile) override;
    bool openBrowser(const std::string& url) override;
    void showAbout() override;
    /** @brief One dialog for any form: an edit for a number or a text, a list for a choice, a check box;
     * asked again, after a message, while a number field holds no finite number. */
    std::optional<Form> ask(const Form& form) override;
    void runBesideWindow(const std::function<void()>& work) override;

  private:
    /** The message box itself, whatever "Quiet messages" says. */
    void messageBox(const std::string& text);
    std::optional<std::string> fileDialog(bool save, const FileDialogRequest& request);

    // The folder each kind of file dialog (open or save, and the kind of file) last chose from.
    std::map<QString, QString> lastFolders_;
    DriveMapping drive_;
    DialogRunner runDialog_;
    BrowserOpener openUrl_;
    QuietMessages quiet_;
    std::function<void(const QString& file)> fileOpened_;
    QString nextOpen_;
    QPointer<QWidget> window_;
    std::unique_ptr<AboutBox> about_;
    // A child of the main window, which deletes it; created on first use.
    QPointer<HelpWindow> help_;
    bool closeRequested_ = false;
};

/** @brief The default suffix a file dialog uses for a handler's default extension: the extension
 * when it is one plain word ("bmp"), else none ("TABLE TEXT" names a kind of file, not a suffix). */
QString dialogDefaultSuffix(const std::string& defaultExtension);
