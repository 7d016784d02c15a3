/*
 * Test fixture that gives every test an empty temporary drive. write stores a file under its root
 * and returns the full path. batch saves the script as script.txt, puts that path first among the
 * arguments, and runs the batch command in process. The exit status is returned, and the summary
 * and progress texts are kept in out and progress. Each call overwrites script.txt and both texts.
 */
#pragma once

#include "script/batch_command.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

/** A folder of inputs and batches run in it, in process. */
struct BatchFixture : ::testing::Test {
    TempDrive place{TempDrive::Layout::Empty};
    std::string out;
    std::string progress;

    std::string write(const std::string& name, const std::string& bytes)
    {
        writeFileBytes(place.root() / name, bytes);
        return (place.root() / name).string();
    }

    int batch(const std::string& script, std::vector<std::string> options)
    {
        /* The script path must come first, ahead of the caller's options and --each list. */
        options.insert(options.begin(), write("script.txt", script));
        std::ostringstream outText;
        std::ostringstream progressText;
        const int status = runBatchCommand(options, outText, progressText, false);
        out = outText.str();
        progress = progressText.str();
        return status;
    }

    /* Not created here; tests pass it as --out. */
    std::filesystem::path outFolder() const { return place.root() / "out"; }
};
