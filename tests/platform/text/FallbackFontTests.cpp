/*
 * Checks that SdlFonts takes letters missing from a font out of another font file in the same
 * folder. The main font is opened once alone and once with the fallback next to it, and text
 * widths show which font supplied the letters.
 */
#include "../TempFolder.h"
#include "platform/text/SdlFonts.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mibble;

namespace {

const std::filesystem::path kMain = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
const std::filesystem::path kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST(SdlFonts, LettersTheMainFontLacksComeFromTheFontBesideIt)
{
    fixtures::TempFolder alone, beside;
    std::filesystem::copy_file(kMain, alone / kMain.filename());
    std::filesystem::copy_file(kMain, beside / kMain.filename());
    std::filesystem::copy_file(kFallback, beside / kFallback.filename());
    platform::SdlFonts fonts;
    auto main = fonts.Open((alone / kMain.filename()).string(), 30);
    auto both = fonts.Open((beside / kMain.filename()).string(), 30);
    // All three are opened at size 30, as widths compare only at equal sizes.
    auto fallback = fonts.Open(kFallback.string(), 30);

    // Hebrew is not in the main font: it is measured and drawn in the one beside it, Latin stays in the main one.
    EXPECT_NE(main->Measure("שלום"), both->Measure("שלום"));
    EXPECT_EQ(both->Measure("שלום"), fallback->Measure("שלום"));
    EXPECT_EQ(both->Measure("Zoe Зоя"), main->Measure("Zoe Зоя"));
    // The mixed line is as wide as its two parts, each measured in its own font.
    EXPECT_EQ(both->Measure("Zoe שלום"), main->Measure("Zoe ") + fallback->Measure("שלום"));

    auto image = both->Render("Zoe שלום");
    EXPECT_EQ(image.width, both->Measure("Zoe שלום"));
    EXPECT_EQ(image.height, both->LineHeight());
}

} // namespace
