#include "clip/continuous_capture_encode_workers.h"

#include "clip/continuous_capture_session.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureEncoders, OnePerProcessorForJpegAndPngWithinTwoToEightAndOneForBmp)
{
    struct Case {
        int format, processors, encoders;
    } const cases[] = {
        {kCcFormatPng, 1, 2},                          // a pair even on one processor
        {kCcFormatPng, 6, 6},                          //
        {kCcFormatJpeg, 4, 4},                         //
        {kCcFormatJpeg, 64, 8}, {kCcFormatBmp, 8, 1},  // written as it is: nothing to share out
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureEncoderCount(c.format, c.processors), c.encoders) << c.format << " " << c.processors;
}

}  // namespace
