#pragma once

#include <string>

// The home screen's outward links, made from the addresses the game was built with. A link whose address
// is not set is not offered: it is empty, and opening it does nothing, so a menu can leave its entry out.

// The mail to the support address; empty without an address.
std::string homeLinkFeedbackMail(const std::string& address);
// The store app's page and the store's web page of the package; empty without a package.
std::string homeLinkStoreApp(const std::string& package);
std::string homeLinkStoreWeb(const std::string& package);
// Opens the link; false, opening nothing, for an empty link.
bool homeLinkOpen(const std::string& link);
// The store app's page of the package, else its web page when nothing opened; false when neither did.
bool homeLinkOpenStorePage(const std::string& package);
