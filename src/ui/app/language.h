// The language the window speaks: Qt's translations (translations/*.ts,
// compiled at build time), the desktop's language unless the options chose
// one, and the rules' texts translated through the rules' text catalogue.
// Only what is shown changes; the rules, the tools and every file stay English.
#pragma once
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

namespace ui {

// The languages offered, by their codes: "en", "de", "fr".
const QStringList& languageCodes();
// The language of the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), among the offered; else "en".
QString desktopLanguage();
// The stored choice ("" follows the desktop) made into a code.
QString resolvedLanguage(const QString& choice);

// Puts a language in force at once: the translation is installed and every
// text shown through tr() is set again in it. `dataRoot` may hold a newer
// translations/keelhaven_<code>.qm than the one built into the program.
void setLanguage(const QString& code, const std::filesystem::path& dataRoot = {});
QString currentLanguage();
// Called after each change of language (screens whose texts are formed when they open).
void onLanguageChanged(std::function<void()> f);

// A rules text as the window shows it: a catalogue text translated (the
// parts that vary translated in their turn), anything else as it stands.
QString rulesText(const std::string& english);

// A unit class's name (game::ClassOf(cls).Name) in the current language.
QString unitClassName(int cls);

// A scenario's title in the current language: the data folder's
// BAZE/TITLES.<code>.TXT ("ENGLISH=translation" lines) when it names it,
// else the title as it stands (a pack's scenarios, a new one).
QString scenarioTitle(const std::filesystem::path& dataRoot, const std::string& english);

// `file` in the current language (help.htm -> help.de.htm) when that exists, else `file`.
std::filesystem::path localizedFile(const std::filesystem::path& file);

}  // namespace ui
