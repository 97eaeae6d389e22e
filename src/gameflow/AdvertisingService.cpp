#include "gameflow/AdvertisingService.h"

#include "gameflow/NoAdvertising.h"

namespace quadrille {

IAdvertisingService& AdvertisingService::Get() {
  // Stateless, so one for the whole process does not tie tests together.
  static NoAdvertising none;
  if (!Exists()) return none;
  IAdvertisingService* service = Instance()->GetService();
  return service != nullptr ? *service : none;
}

}  // namespace quadrille
