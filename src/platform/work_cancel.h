#pragma once

#include <atomic>

/**
 * @brief While it lives, the work running on this thread may be cancelled through `flag` (the window sets
 * it when the user presses Escape during a long fit). Lengthy computations poll workCancelled() and end
 * early, changing nothing.
 */
class CancelWatch {
  public:
    explicit CancelWatch(const std::atomic<bool>& flag);
    ~CancelWatch();
    CancelWatch(const CancelWatch&) = delete;
    CancelWatch& operator=(const CancelWatch&) = delete;

  private:
    const std::atomic<bool>* outer_;
};

/** @brief Whether the user has cancelled the work running on this thread; false when it cannot be. */
bool workCancelled();
