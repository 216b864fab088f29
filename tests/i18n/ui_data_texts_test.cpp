// The data folder's texts per language: scenario titles from TITLES.<code>.TXT
// with the English one for any title not listed, the nations' introductions
// and the help page beside their English files.
#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>
#include <set>
#include <string>

#include "ui/app/language.h"

namespace {

const std::filesystem::path kData = KEELHAVEN_DATA_DIR;
const std::filesystem::path kSource = KEELHAVEN_SOURCE_DIR;

TEST(DataTexts, ScenarioTitlesInEachLanguageWithTheEnglishOneAsFallBack) {
  if (!std::filesystem::exists(kData / "BAZE" / "TITLES.de.TXT")) GTEST_SKIP() << "no built data folder";
  struct Case {
    const char* language;
    const char* english;
    QString shown;
  };
  for (const Case& c : {Case{"en", "CORAL SEA", "CORAL SEA"}, Case{"de", "CORAL SEA", "KORALLENMEER"},
                        Case{"fr", "CORAL SEA", "MER DE CORAIL"}, Case{"de", "MIDWAY", "MIDWAY"},
                        Case{"fr", "A PACK'S OWN MISSION", "A PACK'S OWN MISSION"},
                        Case{"fr", "HAWAII ATTACK", QString::fromUtf8("ATTAQUE D'HAWAÏ")}}) {
    ui::setLanguage(c.language);
    EXPECT_EQ(ui::scenarioTitle(kData, c.english), c.shown) << c.language << " " << c.english;
  }
  ui::setLanguage("de");
  EXPECT_EQ(ui::scenarioTitle(kSource / "no-such-folder", "CORAL SEA"), "CORAL SEA") << "no titles file: English";
  ui::setLanguage("en");
}

TEST(DataTexts, EveryTranslatedTitleNamesAScenarioAndFitsTheList) {
  std::set<std::string> titles;
  std::ifstream scenarios(kSource / "data" / "scenarios.txt");
  for (std::string line; std::getline(scenarios, line);) {
    const auto at = line.find("Title ");
    const auto open = line.find('"');
    if (at != std::string::npos && open != std::string::npos)
      titles.insert(line.substr(open + 1, line.rfind('"') - open - 1));
  }
  ASSERT_GT(titles.size(), 50u);
  for (const char* language : {"de", "fr"}) {
    QFile f(
        QString::fromStdString((kSource / "data" / "BAZE" / (std::string("TITLES.") + language + ".TXT")).string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << language;
    int n = 0;
    for (const QString& line : QString::fromLatin1(f.readAll()).split('\n')) {
      if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
      const QStringList parts = line.split('=');
      ASSERT_EQ(parts.size(), 2) << line.toStdString();
      EXPECT_TRUE(titles.count(parts[0].trimmed().toStdString()))
          << language << ": no scenario " << parts[0].toStdString();
      EXPECT_LE(parts[1].trimmed().size(), 19) << language << ": " << parts[1].toStdString();
      ++n;
    }
    EXPECT_GT(n, 40) << language;
  }
}

TEST(DataTexts, IntroductionsAndHelpBesideTheEnglishFiles) {
  for (const char* language : {"de", "fr"}) {
    ui::setLanguage(language);
    for (const char* file :
         {"BAZE/TXT/USA.TXT", "BAZE/TXT/ger.TXT", "BAZE/TXT/GB.TXT", "BAZE/TXT/JAP.TXT", "help/help.htm"}) {
      const std::filesystem::path english = kSource / "data" / file;
      const std::filesystem::path shown = ui::localizedFile(english);
      EXPECT_NE(shown, english) << language << " " << file;
      EXPECT_TRUE(std::filesystem::exists(shown)) << shown;
    }
  }
  ui::setLanguage("en");
  EXPECT_EQ(ui::localizedFile(kSource / "data" / "help" / "help.htm"), kSource / "data" / "help" / "help.htm");
}

// The help page in each language is the whole English page translated: the
// same sections in the same order, as many paragraphs, list items, table rows
// and cells, and none of its paragraphs or cells left in English.
TEST(DataTexts, EachHelpPageIsTheWholeEnglishPageTranslated) {
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto all = [](const std::string& page, const std::string& pattern) {
    std::vector<std::string> out;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), re); it != std::sregex_iterator(); ++it)
      out.push_back((*it)[1].str());
    return out;
  };
  const std::string english = read(kSource / "data" / "help" / "help.htm");
  ASSERT_GT(english.size(), 20000u);
  const auto englishTexts = all(english, R"(<(?:p|li|td)[^>]*>([^<]{40,}))");
  const std::set<std::string> englishSet(englishTexts.begin(), englishTexts.end());
  ASSERT_GT(englishSet.size(), 100u);
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    const std::string page = read(kSource / "data" / "help" / (std::string("help.") + language + ".htm"));
    EXPECT_NE(page.find(std::string("<html lang=\"") + language + "\">"), std::string::npos);
    const std::string ids = R"re(id="([^"]+)")re";
    EXPECT_EQ(all(page, ids), all(english, ids));
    for (const char* tag : {"h2", "h3", "p", "li", "tr", "td", "th", "table", "code"}) {
      const std::string open = std::string("<") + tag + "[ >]()";
      EXPECT_EQ(all(page, open).size(), all(english, open).size()) << "<" << tag << ">";
    }
    for (const std::string& t : all(page, R"(<(?:p|li|td)[^>]*>([^<]{40,}))"))
      EXPECT_FALSE(englishSet.count(t)) << "left in English: " << t;
  }
}

}  // namespace
