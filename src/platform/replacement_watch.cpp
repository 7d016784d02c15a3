#include "platform/replacement_watch.h"

namespace {

// Per thread, so a computation running beside the window never reports into a command's watch.
thread_local ReplacementWatch* innermost = nullptr;

} // namespace

ReplacementWatch::ReplacementWatch(Observer observer) : observer_(std::move(observer)), outer_(innermost)
{
    innermost = this;
}

ReplacementWatch::~ReplacementWatch()
{
    innermost = outer_;
}

void ReplacementWatch::aboutToReplace(const FilePath& file)
{
    if (innermost != nullptr)
        innermost->observer_(file);
}
