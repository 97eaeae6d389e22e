// The one advertising service of the scene, reached from anywhere by AdvertisingService::Get().
// It holds the service the scene chose (OfflineAdvertising, or NoAdvertising for --ads none);
// without one in the scene, Get() answers as a service without ads.
#pragma once

#include <memory>
#include <utility>

#include "core/SingletonComponent.h"
#include "gameflow/IAdvertisingService.h"

namespace quadrille {

class AdvertisingService : public SingletonComponent<AdvertisingService> {
 public:
  // The scene's service, or one without ads when the scene has none.
  static IAdvertisingService& Get();

  void SetService(std::unique_ptr<IAdvertisingService> service) { service_ = std::move(service); }
  IAdvertisingService* GetService() const { return service_.get(); }

 private:
  std::unique_ptr<IAdvertisingService> service_;
};

}  // namespace quadrille
