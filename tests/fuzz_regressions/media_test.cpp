#include <gtest/gtest.h>

#include "regression_support.h"

#ifdef KEELHAVEN_HAVE_UI
#include <QByteArray>

#include "ui/app/picture_strips.h"
#include "ui/app/sound_player.h"

// Every kept picture claims a size beyond the limit and is refused before decoding.
TEST(PictureRegression, EveryKeptPictureIsRefused) {
  for (const char* target : {"jpeg", "bmp"}) {
    const auto files = regressions::inputs(target);
    ASSERT_FALSE(files.empty()) << target;
    for (const auto& [name, bytes] : files)
      EXPECT_TRUE(ui::decodePicture(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).isNull()) << name;
  }
}

// The kept sounds start with fuzz_wav's format byte; each claims more than it holds.
TEST(SoundRegression, EveryKeptSoundIsRefusedWithAReason) {
  const auto files = regressions::inputs("wav");
  ASSERT_FALSE(files.empty());
  for (const auto& [name, bytes] : files) {
    std::string why;
    EXPECT_FALSE(ui::decodeWav(bytes.data() + 1, bytes.size() - 1, ui::AudioFormat{}, &why)) << name;
    EXPECT_EQ(why, "its chunks claim more than the file holds") << name;
  }
}
#endif
