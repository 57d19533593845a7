#include "game/home/HomeLinks.h"

#include "engine/platform/Device.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"

namespace {

constexpr const char* kFeedbackMail = "mailto://%s?subject=Error";
constexpr const char* kStoreApp = "market://details?id=%s";
constexpr const char* kStoreWeb = "https://play.google.com/store/apps/details?id=%s";

std::string linkOrEmpty(const char* form, const std::string& address) {
    return address.empty() ? "" : formatText(form, {address});
}

}  // namespace

HomeLinkAddresses HomeLinkAddresses::built() {
    return {USER_DATA::GROUP_VK, USER_DATA::GROUP_FB, USER_DATA::ERROR_REPORT_EMAIL,
            USER_DATA::PRIVACY_POLICY_URL, USER_DATA::ANDROID_APP_PACKAGE};
}

std::vector<ActionType> homeFeedbackActions(const HomeLinkAddresses& addresses) {
    std::vector<ActionType> actions;
    if (!addresses.storePackage.empty())
        actions.push_back(ActionType::rateApp);
    if (!addresses.supportMail.empty())
        actions.push_back(ActionType::errorReport);
    if (!addresses.firstCommunity.empty())
        actions.push_back(ActionType::vkGroup);
    if (!addresses.secondCommunity.empty())
        actions.push_back(ActionType::fbGroup);
    return actions;
}

std::string homeLinkFeedbackMail(const std::string& address) {
    return linkOrEmpty(kFeedbackMail, address);
}

std::string homeLinkStoreApp(const std::string& package) {
    return linkOrEmpty(kStoreApp, package);
}

std::string homeLinkStoreWeb(const std::string& package) {
    return linkOrEmpty(kStoreWeb, package);
}

bool homeLinkOpen(const std::string& link) {
    return !link.empty() && engine::Device::instance().openUrl(link);
}

bool homeLinkOpenStorePage(const std::string& package) {
    return homeLinkOpen(homeLinkStoreApp(package)) || homeLinkOpen(homeLinkStoreWeb(package));
}
