/*
 * Settles an advert request by running one action of its pair, after emptying both so that the
 * action may store a new pair itself.
 */
#include "flow/ads/VMediation_Adapter.h"

CO_REGISTER(VMediation_Adapter, Behaviour) {}
CO_RESET_STATICS(VMediation_Adapter) { bannerBackgroundColor = AdColor{}; }

void VMediation_Adapter::Finish(Action& success, Action& fail, bool succeeded) {
  Action run = succeeded ? std::move(success) : std::move(fail);
  success = nullptr;
  fail = nullptr;
  if (run) run();
}
