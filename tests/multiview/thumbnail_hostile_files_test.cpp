// A folder of hostile entries through the thumbnail route with the program's
// own decoder: the load ends, every such entry gets the unreadable-file
// placeholder, the good picture its thumbnail, and the memory the load took
// stays far below what the entries claim.
#include "multiview/thumbnail_list.h"

#include "tests/multiview/hostile_folder.h"
#include "tests/multiview/thumb_test_folder.h"
#include "tests/support/image_codec_fixtures.h"
#include "tests/support/scripted_dialogs.h"

#include <atomic>
#include <chrono>
#include <sys/resource.h>
#include <thread>

namespace {

long PeakResidentKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ThumbnailHostileFiles, EveryEntryEndsAsAPlaceholderWithinBoundedMemory)
{
    ThumbSettingsScope settings;
    ThumbTestFolder folder;
    PngRecipe good;
    good.width = 64;
    good.height = 48;
    const QStringList hostile = hostile::MakeHostileFolder(folder.Path(), MakePng(good));
    ASSERT_FALSE(hostile.isEmpty());

    CThumbnailList list;
    list.SetAvailableMemoryMB([] { return DWORD(2000); });
    ScriptedMessageBoxes boxes;
    ASSERT_EQ(list.LoadFolder(folder.Path(), 100, 0), hostile.size() + 1);

    const long peakBefore = PeakResidentKb();
    std::atomic<bool> done{false};
    std::thread loader([&] {
        list.SetLoadState(kThumbLoadRunning);
        list.LoadRange(0, list.GetFileCount() - 1);
        done = true;
    });
    // A generous deadline that only ends a hung load: the pipe is then
    // released so that the test can report instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool finished = done.load();
    if (!finished)
        hostile::ReleaseFifo(folder.Path());
    loader.join();
    ASSERT_TRUE(finished) << "the load hung on an entry";

    // The entries claim gigabytes; a thumbnail may cost its budget at most.
    EXPECT_LT(PeakResidentKb() - peakBefore, 300L * 1024);
    for (int f = 0; f < list.GetFileCount(); ++f) {
        const QString name = list.GetFileName(f);
        SCOPED_TRACE(name.toStdString());
        const ThumbnailState state = list.GetThumbnailState(f);
        const BYTE expected = hostile.contains(name) ? 0 : 1;  // 0: the unreadable-file placeholder
        EXPECT_EQ(state.decode, expected);
        EXPECT_EQ(state.thumbnail, expected);
    }
}

}  // namespace
