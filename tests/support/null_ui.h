#pragma once

#include "platform/ui_services.h"

/** @brief User-interface services that show nothing, answer Cancel and start nothing: for benchmarks
 * and fuzz targets, which look at results, not at what the user would see. */
class NullUi : public UiServices {
  public:
    void showMessage(const std::string&) override {}
    void reportError(const std::string&) override {}
    Answer confirm(const std::string&) override { return Answer::Cancel; }
    std::optional<std::string> openDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveDialog(const FileDialogRequest&) override { return std::nullopt; }
    void closeMainWindow() override {}
    void startProgram(const std::string&, int) override {}
    void showHelp(const std::string&) override {}
    bool openBrowser(const std::string&) override { return true; }
    void showAbout() override {}
    std::optional<Form> ask(const Form&) override { return std::nullopt; }
};
