/*
 * Turns an installer's package name into a store name, and that name into the address of the
 * application's page in the store. The two steps are tied by the name's exact text: what StoreName
 * returns is what LinkFor looks up, so a store added to one table needs its entry in the other.
 * Choose then lets a configured link win over the computed one.
 */
#include "shell/StoreLinks.h"

#include <map>

#include "platform/Log.h"

namespace shell {

std::string StoreLinks::StoreName(const std::string& installer) {
  static const std::map<std::string, std::string> kStores{
      {"com.amazon.venezia", "Amazon Appstore"},   {"com.sec.android.app.samsungapps", "Samsung Galaxy Apps"},
      {"com.asus.appmarket", "Asus"},              {"com.microsoft.windowsstore", "Windows Store"},
      {"com.nvidia.nvgamestore", "Nvidia"},        {"com.oppo.market", "Oppo"},
      {"com.lenovo.leos.appstore", "Lenovo"},      {"com.huawei.appmarket", "Huawei"},
      {"com.xiaomi.market", "Xiaomi"},             {"com.zing.zalo", "Zalo"},
      {"com.apple.appstore", "Apple App Store"},
  };
  const auto found = kStores.find(installer);
  // An empty or unlisted installer ends here as well, so the result is a name that LinkFor has an
  // address for.
  return found != kStores.end() ? found->second : "Google Play";
}

std::string StoreLinks::LinkFor(const std::string& storeName, const std::string& applicationId,
                                const std::string& appleStoreId) {
  static const std::map<std::string, std::string> kSchemes{
      {"Huawei", "appmarket://details?id="},
      {"Oppo", "oppomarket://details?id="},
      {"Lenovo", "lenovoappstore://details?id="},
      {"Amazon Appstore", "amzn://apps/android?p="},
      {"Asus", "asusappstore://details?id="},
      {"Google Play", "market://details?id="},
      {"Xiaomi", "miui://details?id="},
      {"Zalo", "zalo://store/apps/details?id="},
      {"Nvidia", "nvidiashield://details?id="},
      {"Samsung Galaxy Apps", "samsungapps://ProductDetail/"},
      {"Windows Store", "ms-windows-store://pdp/?ProductId="},
  };
  // Kept out of the table because the id stands in the middle of the address and comes from
  // appleStoreId: 123 gives id123 followed by the review action.
  if (storeName == "Apple App Store") {
    return "itms-apps://itunes.apple.com/app/id" + appleStoreId + "?action=write-review";
  }
  const auto found = kSchemes.find(storeName);
  if (found == kSchemes.end()) {
    platform::Log::Error("VekoGameManager", "Unknown store name: " + storeName);
    return "";
  }
  return found->second + applicationId;
}

std::string StoreLinks::Choose(const std::string& computed, const std::string& configured, const std::string& what) {
  // An empty configured link means that none is set, and that case logs nothing.
  if (configured.empty()) return computed;
  if (configured != computed) {
    // The desktop configures its software centre's link: no fault, but worth a line in the file.
    platform::Log::Info("VekoGameManager", what + computed + " which is different than hardcoded " + configured +
                                                ". Returning hardcoded " + configured + " instead.");
  }
  return configured;
}

}  // namespace shell
