#include "ui/menu/network_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "game/game_state.h"
#include "game/scenario.h"
#include "game/text_encoding.h"
#include "net/protocol.h"
#include "ui/app/keyboard.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

NetworkScreen::NetworkScreen(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  const QFont head = heightFont("Arial", 27, true), bold = heightFont("Arial", 15, true);
  addLabel(this, Text::tr("TWO PLAYERS: NETWORK"), 0, 30, head, kNavy, 800, 40, Qt::AlignHCenter | Qt::AlignVCenter);

  addLabel(this, Text::tr("HOST A GAME"), 80, 110, bold, kRed);
  addLabel(this, Text::tr("MISSION"), 80, 150, bold, kNavy);
  record_ = new QSpinBox(this);
  record_->setObjectName("sbRECORD");
  record_->setRange(1, 255);
  record_->setGeometry(230, 146, 70, 26);
  title_ = addLabel(this, QString(), 310, 150, bold, kNavy, 420, 22);
  title_->setObjectName("lbTITLE");
  connect(record_, &QSpinBox::valueChanged, this, [this] { showTitle(); });
  addLabel(this, Text::tr("DIFFICULTY"), 80, 190, bold, kNavy);
  difficulty_ = new QComboBox(this);
  difficulty_->setObjectName("cbDIFFICULTY");
  difficulty_->addItems({Text::tr("CADET"), Text::tr("CAPTAIN"), Text::tr("ADMIRAL")});
  difficulty_->setCurrentIndex(1);
  difficulty_->setGeometry(230, 186, 150, 26);
  addLabel(this, Text::tr("PORT"), 80, 230, bold, kNavy);
  port_ = new QSpinBox(this);
  port_->setObjectName("sbPORT");
  port_->setRange(0, 65535);
  port_->setSpecialValueText(Text::tr("ANY"));
  port_->setValue(net::kDefaultPort);
  port_->setGeometry(230, 226, 90, 26);
  local_ = new QCheckBox(Text::tr("THIS MACHINE ONLY"), this);
  local_->setObjectName("cbLOCAL");
  local_->setFont(bold);
  local_->setGeometry(340, 226, 260, 26);
  host_ = addFlatButton(this, Text::tr("HOST"), 600, 226, 120, 30, bold, kRed);
  host_->setObjectName("SBtHOST");
  connect(host_, &QPushButton::clicked, this, &NetworkScreen::hostClick);

  addLabel(this, Text::tr("JOIN A GAME"), 80, 310, bold, kRed);
  addLabel(this, Text::tr("HOST[:PORT]"), 80, 350, bold, kNavy);
  address_ = new QLineEdit(this);
  address_->setObjectName("edADDRESS");
  address_->setMaxLength(270);
  address_->setGeometry(230, 346, 300, 26);
  join_ = addFlatButton(this, Text::tr("JOIN"), 600, 346, 120, 30, bold, kRed);
  join_->setObjectName("SBtJOIN");
  connect(join_, &QPushButton::clicked, this, &NetworkScreen::joinClick);
  connect(address_, &QLineEdit::returnPressed, this, &NetworkScreen::joinClick);

  QPushButton* saved = addFlatButton(this, Text::tr("SAVED GAME"), 80, 395, 150, 26, bold, kRed);
  saved->setObjectName("SBtSAVED");
  connect(saved, &QPushButton::clicked, this, &NetworkScreen::savedClick);
  savedLabel_ = addLabel(this, Text::tr("A NEW MISSION"), 240, 399, bold, kNavy, 480, 22);
  savedLabel_->setObjectName("lbSAVED");

  status_ = addLabel(this, QString(), 40, 430, bold, kNavy, 720, 60, Qt::AlignHCenter | Qt::AlignVCenter);
  status_->setObjectName("lbSTATUS");
  status_->setWordWrap(true);
  QPushButton* back = addFlatButton(this, Text::tr("BACK"), 315, 530, 170, 33, bold, kYellow);
  setEscapeButton(this, back);
  back->setObjectName("SBtBACK");
  connect(back, &QPushButton::clicked, this, [this] {
    clickSound();
    if (this->back) this->back();
  });
}

void NetworkScreen::showTitle() {
  try {
    title_->setText(QString::fromStdString(game::latin1ToUtf8(game::ScenarioTitle(gs_, record_->value()))));
    host_->setEnabled(host_->property("waiting").toBool() == false);
  } catch (const game::DataFileError&) {
    title_->setText(Text::tr("NO SUCH MISSION"));
    host_->setEnabled(false);
  }
}

void NetworkScreen::open() {
  setWaiting(false);
  setStatus(QString());
  showTitle();
}

void NetworkScreen::savedClick() {
  clickSound();
  // Cancelled: a new mission again.
  saved_.clear();
  if (chooseSavedGame)
    if (auto file = chooseSavedGame()) saved_ = *file;
  savedLabel_->setText(saved_.empty() ? Text::tr("A NEW MISSION")
                                      : Text::tr("RESUME %1").arg(QString::fromStdString(saved_.filename().string())));
}

void NetworkScreen::setStatus(const QString& text) { status_->setText(text); }

void NetworkScreen::setWaiting(bool on) {
  host_->setProperty("waiting", on);
  host_->setEnabled(!on);
  join_->setEnabled(!on);
  if (!on) showTitle();
}

void NetworkScreen::setRecord(int record) { record_->setValue(record); }
void NetworkScreen::setPort(int port) { port_->setValue(port); }
void NetworkScreen::setLocal(bool on) { local_->setChecked(on); }
void NetworkScreen::setAddress(const QString& address) { address_->setText(address); }

void NetworkScreen::hostClick() {
  clickSound();
  if (host) host(record_->value(), difficulty_->currentIndex() + 1, port_->value(), local_->isChecked());
}

void NetworkScreen::joinClick() {
  clickSound();
  const std::string text = address_->text().trimmed().toStdString();
  if (!net::parseHostPort(text, nullptr, nullptr)) {
    setStatus(Text::tr("THAT IS NOT AN ADDRESS: TYPE HOST OR HOST:PORT"));
    return;
  }
  if (join) join(text);
}

}  // namespace ui
