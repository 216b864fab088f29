// The one seam between the rules and the screen: everything the player sees or
// hears goes through here. The Qt window implements it; NullFrontend does nothing.
#pragma once
#include <string>

namespace game {

class Frontend {
 public:
  virtual ~Frontend() = default;
  // A modal notice with an OK button ("FATAL ERROR LOADING FILE" and the like).
  virtual void showMessageBox(const std::string& text) = 0;
};

class NullFrontend : public Frontend {
 public:
  void showMessageBox(const std::string&) override {}
};

// A process-wide NullFrontend for states that have no screen attached.
NullFrontend& nullFrontend();

}  // namespace game
