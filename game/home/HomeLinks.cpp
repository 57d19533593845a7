/*
 * Puts an address or package name into a fixed link form and hands the result to the device. An
 * empty address gives an empty link, which the opener refuses, so callers need no check of their
 * own.
 */
#include "game/home/HomeLinks.h"

#include "engine/platform/Device.h"
#include "game/app/TextFormat.h"

namespace {

constexpr const char* kFeedbackMail = "mailto://%s?subject=Error";
constexpr const char* kStoreApp = "market://details?id=%s";
constexpr const char* kStoreWeb = "https://play.google.com/store/apps/details?id=%s";

std::string linkOrEmpty(const char* form, const std::string& address) {
    return address.empty() ? "" : formatText(form, {address});
}

}  // namespace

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
    // The web page is tried only when the app link did not open; an empty package makes both links
    // empty and gives false.
    return homeLinkOpen(homeLinkStoreApp(package)) || homeLinkOpen(homeLinkStoreWeb(package));
}
