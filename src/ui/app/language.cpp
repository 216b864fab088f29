#include "ui/app/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <vector>

#include "game/text_catalogue.h"
#include "game/unit_class.h"

namespace ui {
namespace {

// Remembers which source text each shown text came from, so that a change of
// language can set the labels and buttons that already exist again.
class RecordingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString t = loaded_ ? QTranslator::translate(context, source, disambiguation, n) : QString();
    const QString shown = t.isEmpty() ? QString::fromUtf8(source) : t;
    if (!shown.isEmpty()) origin_.insert(shown, {QByteArray(context), QByteArray(source)});
    return t;
  }
  bool loadFor(const QString& code, const std::filesystem::path& dataRoot) {
    loaded_ = false;
    if (code == "en") return true;
    const QString name = "keelhaven_" + code;
    if (!dataRoot.empty()) {
      const auto dir = dataRoot / "translations";
      if (load(name, QString::fromStdString(dir.string()))) loaded_ = true;
    }
    if (!loaded_ && load(name, ":/i18n")) loaded_ = true;
    return loaded_;
  }
  const QHash<QString, QPair<QByteArray, QByteArray>>& origin() const { return origin_; }

 private:
  bool loaded_ = false;
  mutable QHash<QString, QPair<QByteArray, QByteArray>> origin_;
};

RecordingTranslator*& translator() {
  static RecordingTranslator* t = nullptr;
  return t;
}

// Qt's own texts (the standard dialogs' Cancel, Yes, No) in the language,
// from Qt's translations where they are installed.
void useQtTranslation(const QString& code) {
  static QTranslator* qt = nullptr;
  if (qt == nullptr) {
    qt = new QTranslator;
    qt->setParent(QCoreApplication::instance());
  } else {
    QCoreApplication::removeTranslator(qt);
  }
  if (code != "en" && qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
}

QString& current() {
  static QString c = "en";
  return c;
}

std::vector<std::function<void()>>& listeners() {
  static std::vector<std::function<void()>> l;
  return l;
}

QString again(const QString& shown) {
  auto it = translator()->origin().constFind(shown);
  // A text set before any translation was installed is its own source.
  if (it == translator()->origin().constEnd()) return QCoreApplication::translate("Text", shown.toUtf8().constData());
  // A copy: translating records the text again, which replaces the entry the
  // iterator points at, and with it the bytes the source would be read from.
  const QPair<QByteArray, QByteArray> origin = *it;
  return QCoreApplication::translate(origin.first.constData(), origin.second.constData());
}

void retranslateWidgets() {
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      // A label sized to its text is sized again to the new one.
      const bool fitted = l->property("autoSized").toBool() || l->size() == l->sizeHint();
      l->setText(again(l->text()));
      if (fitted) l->adjustSize();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      b->setText(again(b->text()));
    }
    if (!w->toolTip().isEmpty()) w->setToolTip(again(w->toolTip()));
    if (w->isWindow() && !w->windowTitle().isEmpty()) w->setWindowTitle(again(w->windowTitle()));
    w->update();
  }
}

QString fromEnvironment() {
  // LANGUAGE is a list by preference; the others name one locale.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v == nullptr || *v == '\0') continue;
    for (const QString& part : QString::fromLocal8Bit(v).split(':', Qt::SkipEmptyParts)) {
      const QString code = part.left(2).toLower();
      if (languageCodes().contains(code)) return code;
      if (part == "C" || part == "POSIX" || part.startsWith("C.")) return "en";
    }
    // LANGUAGE without an offered language gives way to the locale.
    if (std::string(var) != "LANGUAGE") return "en";
  }
  return "en";
}

}  // namespace

const QStringList& languageCodes() {
  static const QStringList codes = {"en", "de", "fr"};
  return codes;
}

QString desktopLanguage() { return fromEnvironment(); }

QString resolvedLanguage(const QString& choice) {
  return languageCodes().contains(choice) ? choice : desktopLanguage();
}

void setLanguage(const QString& code, const std::filesystem::path& dataRoot) {
  const QString c = languageCodes().contains(code) ? code : "en";
  if (translator() == nullptr) {
    translator() = new RecordingTranslator;
    translator()->setParent(QCoreApplication::instance());
  } else {
    QCoreApplication::removeTranslator(translator());
  }
  useQtTranslation(c);
  translator()->loadFor(c, dataRoot);
  QCoreApplication::installTranslator(translator());
  const bool changed = c != current();
  current() = c;
  if (!changed) return;
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) retranslateWidgets();
  for (const auto& f : listeners()) f();
}

QString currentLanguage() { return current(); }

void onLanguageChanged(std::function<void()> f) { listeners().push_back(std::move(f)); }

QString rulesText(const std::string& english) {
  const auto m = game::matchRulesText(english);
  if (!m) return QString::fromStdString(english);
  const QString pattern = QCoreApplication::translate("game", m->pattern);
  if (m->capitals) return pattern.toUpper();
  if (m->args.empty()) return pattern;
  // One pass, so that a part holding "%2" is not taken for a placeholder.
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      const int k = pattern[i + 1].digitValue();
      if (k >= 1 && k <= static_cast<int>(m->args.size())) {
        out += rulesText(m->args[static_cast<std::size_t>(k - 1)]);
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

QString unitClassName(int cls) { return rulesText(game::ClassOf(cls).Name.str()).trimmed(); }

QString scenarioTitle(const std::filesystem::path& dataRoot, const std::string& english) {
  const QString title = QString::fromStdString(english);
  if (current() == "en") return title;
  static std::map<std::string, QHash<QString, QString>> loaded;
  const std::string key = dataRoot.string() + "|" + current().toStdString();
  auto it = loaded.find(key);
  if (it == loaded.end()) {
    QHash<QString, QString> titles;
    QFile f(QString::fromStdString((dataRoot / "BAZE" / ("TITLES." + current().toStdString() + ".TXT")).string()));
    if (f.open(QIODevice::ReadOnly)) {
      // Latin-1, as the other text files of the data folder.
      for (const QString& line : QString::fromLatin1(f.readAll()).split('\n')) {
        const QString l = line.trimmed();
        const qsizetype eq = l.indexOf('=');
        if (l.isEmpty() || l.startsWith('#') || eq <= 0) continue;
        titles.insert(l.left(eq).trimmed(), l.mid(eq + 1).trimmed());
      }
    }
    it = loaded.emplace(key, std::move(titles)).first;
  }
  return it->second.value(title.trimmed(), title);
}

std::filesystem::path localizedFile(const std::filesystem::path& file) {
  if (current() == "en") return file;
  std::filesystem::path other = file;
  other.replace_extension("." + current().toStdString() + file.extension().string());
  std::error_code ec;
  return std::filesystem::exists(other, ec) ? other : file;
}

}  // namespace ui
