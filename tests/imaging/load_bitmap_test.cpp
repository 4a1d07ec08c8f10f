// The picture holder: copying its headers, and its rectangles.
#include "imaging/load_bitmap.h"
#include "tests/support/image_fixtures.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

TEST(LoadBitmap, CopyHeadersNeverReadsPastTheColourTable)
{
    ImageSettingsScope settings;
    CLoadBitmap holder;
    ASSERT_TRUE(FillPatternHolder(&holder, 4, 4, 24));
    EXPECT_EQ(holder.infoSize, 44u);
    // An offset as a 124-byte header file would carry it: 84 bytes of "table".
    holder.fileHeader.bfOffBits = 138;
    std::vector<BYTE> out(138, 0xCC);
    holder.CopyHeadersTo(out.data());
    EXPECT_EQ(std::memcmp(out.data(), &holder.fileHeader, 14), 0);
    for (size_t i = 58; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0) << i;

    CLoadBitmap grey;
    ASSERT_TRUE(FillPatternHolder(&grey, 4, 4, 8));
    EXPECT_EQ(grey.infoSize, 1064u);
    std::vector<BYTE> packed(grey.fileHeader.bfOffBits);
    grey.CopyHeadersTo(packed.data());
    EXPECT_EQ(std::memcmp(packed.data() + 54, grey.info->bmiColors, 1024), 0);
}
