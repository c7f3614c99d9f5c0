#include "platform/local/LocalDevice.h"

#include "platform/async/Log.h"
#include "platform/local/notifications/LocalNotificationCentre.h"
#include "platform/text/Strings.h"

namespace Platform {

namespace {

constexpr const char* DeviceFact = "deviceId";
constexpr size_t DeviceIdLength = 32;

bool IsForDesktop(const std::string& address) {
    return Strings::IsWebAddress(address) || address.starts_with("mailto:");
}

} // namespace

std::string LocalDevice::UniqueId() const {
    if (database.Fact(DeviceFact).empty()) {
        database.SetFact(DeviceFact, database.NewId(DeviceIdLength));
    }
    return database.Fact(DeviceFact);
}

void LocalDevice::OpenAddress(const std::string& address) {
    Record("OpenAddress", {{"address", address}});
    if (address.starts_with("market://")) {
        context.Notify("Test store: on a phone, the store page would open now.");
    } else if (!IsForDesktop(address)) {
        Log::Error("Refused to open an address that is no web page, mail or store page");
    } else if (context.desktop == nullptr || !context.desktop->OpenAddress(address)) {
        context.Notify("There is nothing here to open " + address);
    }
}

void LocalDevice::OpenApplicationSettings() {
    Record("OpenApplicationSettings");
    centre.OpenSettings().Forget();
}

void LocalDevice::Share(const ShareRequest& request) {
    Record("Share", {{"subject", request.subject}, {"title", request.title}, {"text", request.text}});
    const bool copied = context.desktop != nullptr && context.desktop->CopyToClipboard(request.text);
    context
        .Ask({.title = copied ? "Copied to the clipboard" : "Test share: there is no clipboard",
              .text = request.text,
              .choices = {{"Close", "Close"}}})
        .Forget();
}

} // namespace Platform
