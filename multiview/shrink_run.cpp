#include "multiview/shrink_run.h"

#include "core/file_queries.h"
#include "core/path_utils.h"
#include "platform/system/native_path.h"

#include <optional>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat st { };
    if (::stat(NativePath(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

// The files a run must never replace with another file's output: its own
// inputs (each may be replaced only by its own output) and what it wrote.
struct RunFiles {
    std::set<FileIdentity> inputs;
    std::set<FileIdentity> written;
};

// Whether an existing output may be replaced by the output of input. Kept
// names in the shown folder replace only the input itself (the user chose
// that file, not another one of the same stem); the overwrite option
// replaces what was there before the run, but never another input of the
// run nor a file the run wrote (a.png and a.PNG both made into a.jpg).
bool MayReplace(const QString& output, const QString& input, const ShrinkChoices& c, const RunFiles& files)
{
    const std::optional<FileIdentity> target = IdentityOf(output);
    if (!target)
        return true;  // gone meanwhile: nothing is replaced
    if (target == IdentityOf(input))
        return c.overwrite == 1 || ShrinkEnablesFor(c).overwriteForced;
    if (c.overwrite != 1 || ShrinkEnablesFor(c).overwriteForced)
        return false;
    return !files.inputs.contains(*target) && !files.written.contains(*target);
}

RunFiles IdentitiesOfInputs(const ShrinkJob& job)
{
    RunFiles files;
    for (const QString& name : job.names) {
        if (const std::optional<FileIdentity> id = IdentityOf(job.shownFolder + u'/' + name))
            files.inputs.insert(*id);
    }
    return files;
}

int EndState(int state)
{
    if (state == kStretchStopRequested)
        return kStretchStopped;
    if (state == kStretchDiskLow || state == kStretchFreeSpaceUnknown)
        return state;
    return kStretchFinished;
}

void Tell(const ShrinkRunHooks& hooks, const QString& text)
{
    if (hooks.message)
        hooks.message(text);
}

// Runs the files; returns when the list ends or the run must stop.
void ConvertAll(const ShrinkJob& job, ShrinkRunShared& shared, const ShrinkRunHooks& hooks)
{
    const ShrinkChoices& c = job.choices;
    const QString folder = c.sameFolder == 1 ? job.shownFolder : c.outputFolder;
    bool pathToldOnce = false;
    RunFiles files = IdentitiesOfInputs(job);
    for (int i = 0; i < static_cast<int>(job.names.size()); ++i) {
        if (shared.state.load() == kStretchStopRequested)
            return;
        const int k = i + 1;
        if (hooks.fileStarted)
            hooks.fileStarted(k);
        const QString& name = job.names[static_cast<size_t>(i)];
        const QString input = job.shownFolder + u'/' + name;
        const QString output =
            ShrinkOutputPath(job.shownFolder, c, ShrinkOutputName(ShrinkStem(name), k, job.summaryCount, c));
        const int kind = GetPathKind(output);
        ShrinkFileResult result = ShrinkFileResult::Failed;
        if (output.size() >= kShrinkPathLimit) {
            if (!pathToldOnce)
                Tell(hooks, kShrinkPathTooLong);
            pathToldOnce = true;
        } else if (kind == 2 || (kind == 1 && !MayReplace(output, input, c, files))) {
            // a folder of that name, or a file that stays: a clash, counted
        } else {
            result = hooks.convert ? hooks.convert(input, output, folder)
                                   : ShrinkOneFile(input, output, folder, c, SystemFreeSpaceQuery());
        }
        switch (result) {
        case ShrinkFileResult::Written:
            if (const std::optional<FileIdentity> id = IdentityOf(output))
                files.written.insert(*id);
            if (c.sameFolder == 1 && hooks.written)
                hooks.written(output);
            break;
        case ShrinkFileResult::Failed:
            shared.failures.fetch_add(1);
            break;
        case ShrinkFileResult::DiskLow:
            shared.state.store(kStretchDiskLow);
            return;
        case ShrinkFileResult::FreeSpaceUnknown:
            shared.state.store(kStretchFreeSpaceUnknown);
            return;
        }
        const int state = shared.state.load();
        if (state == kStretchStopRequested || state == kStretchDiskLow)
            return;
    }
}

}  // namespace

void RunBatchShrink(const ShrinkJob& job, ShrinkRunShared& shared, const ShrinkRunHooks& hooks)
{
    const ShrinkChoices& c = job.choices;
    if (c.sameFolder != 1 && !IsFolder(c.outputFolder) &&
        !CreateFolderPath(c.outputFolder, kShrinkPathLimit + 1)) {
        Tell(hooks, kShrinkFolderFailed);
        shared.state.store(kStretchFinished);
        return;
    }
    // A stop pressed before the worker came here is kept.
    int idle = kStretchIdle;
    shared.state.compare_exchange_strong(idle, kStretchRunning);
    ConvertAll(job, shared, hooks);
    shared.state.store(EndState(shared.state.load()));
}

std::vector<QString> SelectFilesToShrink(const std::vector<ShrinkCandidate>& files, bool allImages,
    const SIZE* pairs, const bool* ticked, int pairCount, int limit)
{
    std::vector<QString> chosen;
    for (const ShrinkCandidate& f : files) {
        if (static_cast<int>(chosen.size()) >= limit)
            break;
        if (!f.selected)
            continue;
        bool wanted = allImages;
        for (int i = 0; !wanted && i < pairCount; ++i)
            wanted = ticked[i] && pairs[i].cx == f.size.cx && pairs[i].cy == f.size.cy;
        if (wanted)
            chosen.push_back(f.name);
    }
    return chosen;
}
