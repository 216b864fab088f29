// Every letter the translations and the translated data files show is in the
// game's fonts (the faces that stand in for Arial, Courier New and Times New
// Roman), so no translated text shows a missing-glyph box.
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "ui/app/fonts.h"

namespace {

// The characters of every translation in a .ts file.
QString translationsOf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&f);
  QString all;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
      all += xml.readElementText();
  return all;
}

QString everyShippedText() {
  QString all;
  const QString root = KEELHAVEN_SOURCE_DIR;
  QDirIterator ts(root + "/translations", {"*.ts"});
  while (ts.hasNext()) all += translationsOf(ts.next());
  // The data files written per language: the help pages and the scenario texts.
  QDirIterator data(root + "/data", {"*.de.*", "*.fr.*"}, QDir::Files, QDirIterator::Subdirectories);
  while (data.hasNext()) {
    const QString name = data.next();
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) continue;
    // The data folder's .TXT files are Latin-1, as the game reads them; the help pages UTF-8.
    all += name.endsWith(".TXT") ? QString::fromLatin1(f.readAll()) : QString::fromUtf8(f.readAll());
  }
  return all;
}

TEST(Fonts, CoverEveryLetterOfTheTranslations) {
  const QString text = everyShippedText();
  ASSERT_GT(text.size(), 1000);
  QSet<char32_t> letters;
  for (char32_t c : text.toUcs4())
    if (c > 0x7e) letters.insert(c);
  // The letters the languages need are there to be checked at all.
  for (char32_t c : {U'ä', U'ö', U'ü', U'ß', U'é', U'è', U'ç', U'à', U'Ü', U'É'})
    EXPECT_TRUE(letters.contains(c)) << int(c);
  for (const char* family : {"Arial", "Courier New", "Times New Roman"}) {
    const QFont font = ui::gameFont(family, 12, true);
    const QFontMetrics fm(font);
    for (char32_t c : letters)
      EXPECT_TRUE(fm.inFontUcs4(c)) << family << " (" << QFontInfo(font).family().toStdString() << ") lacks U+"
                                    << std::hex << static_cast<unsigned>(c);
  }
  // œ is in the fonts too, for French texts that use it.
  EXPECT_TRUE(QFontMetrics(ui::gameFont("Arial", 12, true)).inFontUcs4(U'œ'));
}

}  // namespace
