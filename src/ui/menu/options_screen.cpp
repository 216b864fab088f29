#include "ui/app/tr.h"
#include "ui/menu/options_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <iterator>

#include "game/game_state.h"
#include "ui/app/keyboard.h"
#include "ui/app/language.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

constexpr int kLabelX = 150;
constexpr int kControlX = 370;
constexpr int kPanelRight = 670;
// The rows shown besides the usual ones (see showExtraRows).
constexpr int kExtraY = 452;

QString speedCaption(double s) { return s == kInstantSpeed ? Text::tr("INSTANT") : QString::number(s) + "x"; }

// StrongFocus accepts focus from the Tab key as well as from a click, so the choices work without
// a mouse.
void styleChoice(QWidget* w, const QFont& f) {
  w->setFont(f);
  w->setStyleSheet(QString("color: %1;").arg(kYellow.name()));
  w->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

OptionsScreen::OptionsScreen(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  addLabel(this, Text::tr("OPTIONS"), 0, 40, heightFont("Courier New", 40, true), kRed, 800, 48,
           Qt::AlignHCenter | Qt::AlignTop);

  const QFont lf = heightFont("Arial", 15, true);
  const QFont cf = heightFont("Arial", 13, true);
  int y = 130;
  auto row = [&](const QString& caption) {
    addLabel(this, caption, kLabelX, y + 2, lf, kYellow);
    const int at = y;
    y += 44;
    return at;
  };
  auto group = [&](QButtonGroup*& g, const QStringList& captions, int at, int step, int x0 = kControlX) {
    g = new QButtonGroup(this);
    int x = x0;
    for (int i = 0; i < captions.size(); ++i) {
      auto* r = new QRadioButton(captions[i], this);
      styleChoice(r, cf);
      // The last choice may run to the panel's edge.
      const int w = i + 1 == captions.size() ? kPanelRight - 8 - x : step - 6;
      r->setGeometry(x, at, w, 24);
      g->addButton(r, i);
      x += step;
    }
  };

  int at = row(Text::tr("SOUND"));
  sound_ = new QCheckBox(Text::tr("ON"), this);
  styleChoice(sound_, cf);
  sound_->setGeometry(kControlX, at, 120, 24);

  at = row(Text::tr("VOLUME"));
  volume_ = new QSlider(Qt::Horizontal, this);
  volume_->setRange(0, 100);
  volume_->setSingleStep(5);
  volume_->setPageStep(10);
  volume_->setFocusPolicy(Qt::StrongFocus);
  volume_->setGeometry(kControlX, at, 180, 24);
  volumeText_ = addLabel(this, "100 %", kControlX + 190, at + 2, cf, kYellow, 60, 22);
  connect(volume_, &QSlider::valueChanged, this, [this](int v) { volumeText_->setText(QString::number(v) + " %"); });
  connect(sound_, &QCheckBox::toggled, volume_, &QWidget::setEnabled);

  at = row(Text::tr("PAUSE SPEED"));
  QStringList speeds;
  for (double s : kSpeedChoices) speeds << speedCaption(s);
  // Six choices: the row starts left of the others so INSTANT has its room.
  group(speed_, speeds, at, 55, 276);

  at = row(Text::tr("DISPLAY"));
  group(display_, {Text::tr("FULL SCREEN"), Text::tr("WINDOW")}, at, 130);

  at = row(Text::tr("SCALING"));
  group(scaling_, {Text::tr("FIT"), Text::tr("WHOLE MULTIPLES")}, at, 130);

  at = row(Text::tr("GAME"));
  group(look_, {Text::tr("CLASSIC"), Text::tr("ENHANCED")}, at, 130);
  lookText_ = addLabel(this, lookLine(false), kLabelX, 424, heightFont("Arial", 12, true), kSilver,
                       kPanelRight - 8 - kLabelX, 20);
  connect(look_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) lookText_->setText(lookLine(id == 1));
  });

  at = row(Text::tr("AUTOSAVE"));
  autosave_ = new QCheckBox(Text::tr("ON"), this);
  styleChoice(autosave_, cf);
  autosave_->setGeometry(kControlX, at, 120, 24);

  // The language and the colour-safe markings: shown with ENHANCED, or in
  // another language than English, so that CLASSIC in English keeps its rows.
  languageRow_ = addLabel(this, Text::tr("LANGUAGE"), kLabelX, kExtraY + 2, lf, kYellow);
  language_ = new QButtonGroup(this);
  {
    const QFont sf = heightFont("Arial", 11, true);
    // The names stand in their own language, whatever the one in force.
    const QStringList names = {Text::tr("AUTO"), "ENGLISH", "DEUTSCH", QString::fromUtf8("FRANÇAIS")};
    const int xs[] = {270, 350, 450, 550, kPanelRight - 8};
    for (int i = 0; i < names.size(); ++i) {
      auto* r = new QRadioButton(names[i], this);
      styleChoice(r, sf);
      r->setGeometry(xs[i], kExtraY, xs[i + 1] - xs[i] - 4, 24);
      language_->addButton(r, i);
    }
  }
  markingsRow_ = addLabel(this, Text::tr("MARKINGS"), kLabelX, kExtraY + 46, lf, kYellow);
  colourSafe_ = new QCheckBox(Text::tr("COLOUR-SAFE"), this);
  styleChoice(colourSafe_, cf);
  colourSafe_->setGeometry(kControlX, kExtraY + 44, kPanelRight - 8 - kControlX, 24);

  QPushButton* ok = addFlatButton(this, Text::tr("OK"), 230, 470, 150, 33, lf, kYellow);
  ok->setObjectName("btOK");
  connect(ok, &QPushButton::clicked, this, &OptionsScreen::OKClick);
  QPushButton* cancel = addFlatButton(this, Text::tr("CANCEL"), 420, 470, 150, 33, lf, kRed);
  cancel->setObjectName("btCANCEL");
  connect(cancel, &QPushButton::clicked, this, &OptionsScreen::CANCELClick);
  setEscapeButton(this, cancel);
  connect(look_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) showExtraRows(look_->checkedId() == 1 || currentLanguage() != "en");
  });
  showExtraRows(false);
}

void OptionsScreen::showExtraRows(bool on) {
  extraRows_ = on;
  for (QWidget* w : std::initializer_list<QWidget*>{languageRow_, markingsRow_, colourSafe_}) w->setVisible(on);
  for (QAbstractButton* b : language_->buttons()) b->setVisible(on);
  // The buttons make room for the two rows below the panel's usual end.
  const int buttonsY = on ? kExtraY + 92 : 470;
  for (const char* name : {"btOK", "btCANCEL"})
    if (QPushButton* b = button(name)) b->move(b->x(), buttonsY);
  update();
}

QPushButton* OptionsScreen::button(const char* name) const { return findChild<QPushButton*>(name); }

void OptionsScreen::setChosen(const AppSettings& s) {
  sound_->setChecked(s.sound);
  volume_->setValue(s.volume);
  volume_->setEnabled(s.sound);
  // A speed from the command line that is not offered leaves all five unchecked.
  speed_->setExclusive(false);
  for (QAbstractButton* b : speed_->buttons()) b->setChecked(false);
  speed_->setExclusive(true);
  for (int i = 0; i < static_cast<int>(std::size(kSpeedChoices)); ++i)
    if (kSpeedChoices[i] == s.speed) speed_->button(i)->setChecked(true);
  display_->button(s.fullscreen ? 0 : 1)->setChecked(true);
  scaling_->button(s.pixelExact ? 1 : 0)->setChecked(true);
  look_->button(s.enhanced ? 1 : 0)->setChecked(true);
  const int lang = static_cast<int>(languageCodes().indexOf(s.language));
  language_->button(lang < 0 ? 0 : lang + 1)->setChecked(true);
  colourSafe_->setChecked(s.colourSafe);
  lookText_->setText(lookLine(s.enhanced));
  autosave_->setChecked(s.autosave);
}

AppSettings OptionsScreen::chosen() const {
  AppSettings s = before_;
  s.sound = sound_->isChecked();
  s.volume = volume_->value();
  if (int i = speed_->checkedId(); i >= 0) s.speed = kSpeedChoices[i];
  s.fullscreen = display_->checkedId() == 0;
  s.pixelExact = scaling_->checkedId() == 1;
  s.enhanced = look_->checkedId() == 1;
  s.autosave = autosave_->isChecked();
  if (extraRows_) {
    const int lang = language_->checkedId();
    s.language = lang <= 0 ? QString() : languageCodes().at(lang - 1);
    s.colourSafe = colourSafe_->isChecked();
  }
  return s;
}

void OptionsScreen::open(std::function<void()> back) {
  back_ = std::move(back);
  before_ = currentSettings();
  setChosen(before_);
  showExtraRows(before_.enhanced || currentLanguage() != "en");
}

void OptionsScreen::OKClick() {
  clickSound();
  const AppSettings after = chosen();
  // Current and stored settings can differ, for instance by a speed from the command line, so the
  // settings at opening go along with the stored and the chosen ones.
  const AppSettings store = settingsToStore(storedSettings(), before_, after);
  // The file is written only when something differs. The copy in memory is updated too, so the
  // next OK compares with what was saved last.
  if (!(store == storedSettings())) {
    saveSettings(store);
    storedSettings() = store;
  }
  // Applies the full choice, not the stored version, and does so even when nothing had to be
  // saved.
  applySettings(after);
  if (back_) back_();
}

void OptionsScreen::CANCELClick() {
  clickSound();
  if (back_) back_();
}

void OptionsScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kSilver);
  QImage back = tryPicture(gs_.paths, "\\BMP\\MENI\\uvod.bmp");
  if (!back.isNull()) p.drawImage(0, 0, back);
  // A dark panel keeps the yellow captions readable over the sea.
  const QRect panel(130, 110, kPanelRight - 130, extraRows_ ? kExtraY + 84 - 110 : 344);
  p.fillRect(panel, QColor(0, 0, 40, 215));
  p.setPen(QColor(255, 255, 255, 90));
  p.drawRect(panel);
}

QString lookLine(bool enhanced) {
  return enhanced ? Text::tr("ENHANCED: progress lines, your own hits, the shooter shown, reasons and more help")
                  : Text::tr("CLASSIC: every screen exactly as the game's rules draw it");
}

LookChoiceScreen::LookChoiceScreen(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  addLabel(this, Text::tr("CLASSIC OR ENHANCED?"), 0, 60, heightFont("Courier New", 36, true), kRed, 800, 44,
           Qt::AlignHCenter | Qt::AlignTop);
  const QFont bf = heightFont("Arial", 22, true);
  const QFont lf = heightFont("Arial", 14, true);
  struct Choice {
    const char* name;
    const char* caption;
    bool enhanced;
    int y;
  };
  for (const Choice& c : {Choice{"btCLASSIC", QT_TRANSLATE_NOOP("Text", "CLASSIC"), false, 180},
                          Choice{"btENHANCED", QT_TRANSLATE_NOOP("Text", "ENHANCED"), true, 300}}) {
    QPushButton* b = addFlatButton(this, Text::tr(c.caption), 250, c.y, 300, 40, bf, kYellow);
    b->setObjectName(c.name);
    const bool e = c.enhanced;
    connect(b, &QPushButton::clicked, this, [this, e] {
      clickSound();
      choose(e);
    });
    addLabel(this, lookLine(c.enhanced), 130, c.y + 48, lf, kYellow, 540, 40, Qt::AlignHCenter | Qt::AlignTop)
        ->setWordWrap(true);
  }
  addLabel(this, Text::tr("OPTIONS changes this at any time."), 0, 420, lf, kSilver, 800, 22,
           Qt::AlignHCenter | Qt::AlignTop);
}

QPushButton* LookChoiceScreen::button(const char* name) const { return findChild<QPushButton*>(name); }

void LookChoiceScreen::open(std::function<void()> then) {
  then_ = std::move(then);
  if (QPushButton* b = button("btCLASSIC")) b->setFocus();
}

void LookChoiceScreen::choose(bool enhanced) {
  AppSettings store = storedSettings();
  store.enhanced = enhanced;
  saveSettings(store);
  storedSettings() = store;
  AppSettings now = currentSettings();
  now.enhanced = enhanced;
  applySettings(now);
  if (then_) {
    auto then = std::move(then_);
    then_ = nullptr;
    then();
  }
}

void LookChoiceScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kSilver);
  QImage back = tryPicture(gs_.paths, "\\BMP\\MENI\\uvod.bmp");
  if (!back.isNull()) p.drawImage(0, 0, back);
  const QRect panel(110, 150, 580, 300);
  p.fillRect(panel, QColor(0, 0, 40, 215));
  p.setPen(QColor(255, 255, 255, 90));
  p.drawRect(panel);
}

}  // namespace ui
