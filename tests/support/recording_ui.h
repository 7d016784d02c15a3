#pragma once

#include "platform/describing_ui.h"

#include <stdexcept>
#include <string>

/**
 * @brief The recording fake of the user-interface services for tests: every call is recorded as one
 * line of what the user would see, dialogs and questions take the answers the test queued. A dialog
 * without a fitting answer throws a logic_error, which no command reports, so the test fails.
 */
class RecordingUi : public DescribingUi {
  public:
    using DescribingUi::DescribingUi;

  protected:
    [[noreturn]] void fault(const std::string& what) override { throw std::logic_error(what); }
};
