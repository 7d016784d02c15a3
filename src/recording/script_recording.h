#pragma once

#include "platform/file_path.h"

#include <string>
#include <string_view>
#include <sys/types.h>

/**
 * @brief The script file a session is being recorded into, while the user records. Lines are written
 * and flushed one at a time as the user acts, so a recording broken off by a crash keeps every action
 * up to it; the file is therefore written in place, not replaced whole.
 */
class ScriptRecording {
  public:
    ScriptRecording() = default;
    ~ScriptRecording() { stop(); }
    ScriptRecording(const ScriptRecording&) = delete;
    ScriptRecording& operator=(const ScriptRecording&) = delete;

    bool active() const { return descriptor_ >= 0; }
    /** @brief The table the session was started on ("" when none), named by the placeholder. */
    const std::string& startTable() const { return startTable_; }
    /** @brief The script file being written (empty when not recording). */
    const FilePath& file() const { return path_; }

    /**
     * @brief Starts writing a new script into `file` (replacing what it held), ending any recording
     * that runs. Throws FileError when the file cannot be created.
     */
    void start(const FilePath& file, std::string startTable);
    /** @brief Writes one line with its CR LF at once; FileError when it cannot be written whole, and
     * then a regular file is cut back to the lines before it, so it never ends in half a line. */
    void writeLine(std::string_view line);
    /** @brief Closes the script file; nothing when not recording. */
    void stop();

  private:
    int descriptor_ = -1;
    bool regular_ = false;
    /** @brief The length of the whole lines written so far (regular files). */
    off_t written_ = 0;
    FilePath path_;
    std::string startTable_;
};
