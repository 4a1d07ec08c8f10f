#include "platform/thread/scheduler_slice.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// The kernel's scheduling attributes (sched_setattr), in its order.
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = SCHED_OTHER;
    std::uint64_t flags = 0;
    std::int32_t niceness = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtimeNs = 0;  // the slice, for the normal policy
    std::uint64_t deadlineNs = 0;
    std::uint64_t periodNs = 0;
};

}  // namespace

bool RequestShortSchedulerSlices(unsigned microseconds)
{
    SchedulingAttributes attributes;
    // The thread keeps its niceness; only the slice changes.
    attributes.niceness = getpriority(PRIO_PROCESS, 0);  // 0: the calling thread
    attributes.runtimeNs = static_cast<std::uint64_t>(microseconds) * 1000u;
    if (syscall(SYS_sched_setattr, 0, &attributes, 0u) != 0)
        return false;
    // A kernel that has no slices of a thread's own takes the request and
    // forgets it: only one that reports it back keeps it.
    SchedulingAttributes kept;
    return syscall(SYS_sched_getattr, 0, &kept, static_cast<unsigned>(sizeof kept), 0u) == 0 &&
        kept.runtimeNs == attributes.runtimeNs;
}

bool RequestBatchScheduling()
{
    const sched_param parameters{};
    return sched_setscheduler(0, SCHED_BATCH, &parameters) == 0;  // 0: the calling thread
}

bool LowerThreadPriority(int niceness)
{
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, 0);  // 0: the calling thread
    if (errno != 0)
        return false;
    return now >= niceness || setpriority(PRIO_PROCESS, 0, niceness) == 0;
}
