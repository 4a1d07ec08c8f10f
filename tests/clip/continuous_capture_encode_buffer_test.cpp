#include "clip/continuous_capture_encode_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Several megabytes in pieces of odd sizes: the buffer grows past its first
// block, keeps every byte in order, and starts empty with the next stream.
TEST(CaptureEncodeBuffer, KeepsEveryByteWrittenAndStartsEmptyForTheNextFrame)
{
    CaptureEncodeBuffer buffer;
    std::vector<BYTE> expected;
    for (int frame = 0; frame < 2; ++frame) {
        std::FILE* stream = buffer.OpenStream();
        ASSERT_NE(stream, nullptr);
        expected.clear();
        for (int piece = 0; expected.size() < (3u << 20) + 7; ++piece) {
            std::vector<BYTE> bytes(4093 + piece % 5, static_cast<BYTE>(piece * 7 + frame));
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), stream), bytes.size());
            expected.insert(expected.end(), bytes.begin(), bytes.end());
        }
        ASSERT_EQ(std::fclose(stream), 0);
        ASSERT_EQ(buffer.Size(), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.Data())) << "frame " << frame;
    }
}

}  // namespace
