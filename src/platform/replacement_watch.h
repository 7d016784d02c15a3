#pragma once

#include "platform/file_path.h"

#include <functional>

/**
 * @brief While it lives, learns of every working file this thread is about to replace whole (SaveKind::
 * Working), before a byte of it changes: the one place that sees them all, so a command's writes can be
 * taken back. Watches nest; the innermost one is told. A file the user named is not watched.
 */
class ReplacementWatch {
  public:
    using Observer = std::function<void(const FilePath& file)>;

    explicit ReplacementWatch(Observer observer);
    ~ReplacementWatch();
    ReplacementWatch(const ReplacementWatch&) = delete;
    ReplacementWatch& operator=(const ReplacementWatch&) = delete;

    /** @brief Tells the innermost watch of this thread, if any, that `file` is about to be replaced. */
    static void aboutToReplace(const FilePath& file);

  private:
    Observer observer_;
    ReplacementWatch* outer_;
};
