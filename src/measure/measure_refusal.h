#pragma once

#include <stdexcept>

/**
 * @brief A line cannot be measured as asked (marks off the spectrum, no pixel between them, values
 * that are not finite, a fit that does not converge). Its text is the message the user sees; nothing
 * is recorded.
 */
class MeasureRefusal : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
