#pragma once

#include "platform/describing_ui.h"

#include <stdexcept>
#include <string>

/** @brief A fault of the script itself (not of the program): a dialog with no queued answer, an
 * answer of the wrong kind. */
class ScriptFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/** @brief The queued answers of a script: `answer open FILE`, `answer yes`, ... */
using ScriptedAnswer = QueuedAnswer;

/**
 * @brief User-interface services of the script runner: answers come from the script's queue, what
 * the user would see is one output line each, a dialog without a fitting answer is a ScriptFault.
 */
class ScriptedUi : public DescribingUi {
  public:
    using DescribingUi::DescribingUi;

  protected:
    [[noreturn]] void fault(const std::string& what) override { throw ScriptFault(what); }
};
