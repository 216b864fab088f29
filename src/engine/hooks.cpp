/*
 * Keeps one pointer to the installed rules and falls back to a shared do-nothing instance while it
 * is null.
 */
#include "engine/hooks.h"

namespace engine {

namespace {
SharedRules& doNothingRules() {
  static SharedRules instance;
  return instance;
}
SharedRules* installed = nullptr;
}  // namespace

void setSharedRules(SharedRules* rules) { installed = rules; }

SharedRules& sharedRules() { return installed ? *installed : doNothingRules(); }

}  // namespace engine
