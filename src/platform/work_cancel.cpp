#include "platform/work_cancel.h"

namespace {

// Per thread, so a numeric kernel can ask without every caller handing a flag down to it.
thread_local const std::atomic<bool>* watched = nullptr;

} // namespace

CancelWatch::CancelWatch(const std::atomic<bool>& flag) : outer_(watched)
{
    watched = &flag;
}

CancelWatch::~CancelWatch()
{
    watched = outer_;
}

bool workCancelled()
{
    return watched != nullptr && watched->load(std::memory_order_relaxed);
}
