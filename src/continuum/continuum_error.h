#pragma once

#include <stdexcept>

/** @brief Input a continuum fit cannot use (settings, sample regions, data); its text is the message shown.
 */
class ContinuumError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
