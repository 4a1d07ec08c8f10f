#include "clip/continuous_capture_encode_workers.h"

#include "clip/continuous_capture_session.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureEncoders, OnePerProcessorForJpegAndPngWithinTwoToEightAndOneForBmp)
{
    struct Case {
        ImageFileType format;
        int processors, encoders;
    } const cases[] = {
        {ImageFileType::Png, 1, 2},                                // a pair even on one processor
        {ImageFileType::Png, 6, 6},                                //
        {ImageFileType::Jpeg, 4, 4},                               //
        {ImageFileType::Jpeg, 64, 8}, {ImageFileType::Bmp, 8, 1},  // written as it is: nothing to share out
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureEncoderCount(c.format, c.processors), c.encoders)
            << static_cast<int>(c.format) << " " << c.processors;
}

}  // namespace
